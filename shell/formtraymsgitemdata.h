#pragma once

#include "shell/kinds.h"
#include "toolkit/commontreeviewitem.h"

class CommonTreeViewItemWidgetPool;

// One row of the tray's pop-up list in its tree view: a sender, or the one
// row that sums the notices. Row widgets come from one pool per view.
class FormTrayMsgItemData : public CommonTreeViewItem
{
public:
    static constexpr int kRowHeight = 36;

    FormTrayMsgItemData() = default;
    ~FormTrayMsgItemData() override;

    void setData(MessageType kind, unsigned id, unsigned count, bool atMe);
    MessageType kind() const { return m_eKind; }
    unsigned id() const { return m_uId; }
    unsigned count() const { return m_uCount; }
    bool atMe() const { return m_bAtMe; }

    // "(99+)" above 99, else the count in parentheses.
    static QString countText(unsigned count);
    static CommonTreeViewItemWidgetPool &widgetPool();

    int getItemHeight() override;
    QWidget *createItemWidget() override;
    void releaseItemWidget(QWidget *widget) override;
    void onAttached() override;
    void onDetached() override;

private:
    MessageType m_eKind = MessageTypeBuddy;
    unsigned m_uId = 0;
    unsigned m_uCount = 0;
    bool m_bAtMe = false;
};
