#pragma once

#include <QString>

#include "toolkit/commontreeviewitem.h"
#include "toolkit/commontreeviewitemwidgetpool.h"

// What a row of the contact tree is; the value ContactBaseItem::getKind gives.
enum ContactItemKind : int {
    ContactKindGroupHeader = 0,
    ContactKindGroup = 1,
    ContactKindOfficialHeader = 2,
    ContactKindOfficial = 3,
    // Drawn grey, without an expand icon.
    ContactKindGreyHeader = 4,
    // Also what a header is before its kind is set.
    ContactKindFriendGroup = 5,
    ContactKindFriend = 6,
};

// The base of every row of the contact tree: section headers, groups,
// official accounts, friend groups and friends. It holds the kernel id the
// row stands for (0 for headers); what the row shows comes from the kernel
// whenever its widget is filled. Owned by the tree.
class ContactBaseItem : public CommonTreeViewItem
{
public:
    ContactBaseItem();
    ~ContactBaseItem() override;

    uint getId() const { return m_uId; }
    void setId(uint uId) { m_uId = uId; }

    virtual int getKind() = 0;
    virtual QString getDisplayName() = 0;

private:
    uint m_uId = 0;
};

// What the row classes share: one pool of their row widget for every view,
// the row height, and the pool's bookkeeping as rows come and go.
template<class Widget, int RowHeight> class PooledContactItem : public ContactBaseItem
{
public:
    static CommonTreeViewItemWidgetPool &widgetPool()
    {
        static CommonTreeViewItemWidgetPool s_pool;
        return s_pool;
    }

    // CommonTreeViewItem
    int getItemHeight() override { return RowHeight; }
    void releaseItemWidget(QWidget *widget) override
    {
        if (widget)
            widgetPool().putWidget(getViewWidget(), widget);
    }
    void onAttached() override
    {
        if (QWidget *pView = getViewWidget())
            widgetPool().addRef(pView);
    }
    void onDetached() override
    {
        if (QWidget *pView = getViewWidget())
            widgetPool().release(pView);
    }

protected:
    // A row widget of this class from the pool, or a new one. A widget of
    // another class found in the pool is not ours to reuse: it is deleted.
    Widget *takeWidget()
    {
        QWidget *pView = getViewWidget();
        while (QWidget *pPooled = widgetPool().takeWidget(pView)) {
            if (auto *pWidget = qobject_cast<Widget *>(pPooled))
                return pWidget;
            pPooled->setParent(nullptr);
            delete pPooled;
        }
        return new Widget(pView);
    }
};
