#pragma once

#include <QPoint>
#include <QWidget>

#include "shell/kinds.h"

class CommonTreeView;
class CommonTreeViewItem;
class PlatformLabelNormal;
class QRect;

// The tray's pop-up list of unread senders: at most ten sender rows, newest
// first, one row summing the notices, and a link that ignores them all. The
// tray shows it while the cursor rests on the icon; it hides itself once the
// cursor has left both.
class FormTrayMessagebox : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormTrayMessagebox)

public:
    static constexpr int kMaxSenderRows = 10;
    static constexpr int kHideCheckMs = 300;

    explicit FormTrayMessagebox(QWidget *parent = nullptr);
    ~FormTrayMessagebox() override;

    // Rows are rebuilt and the list placed only when it was hidden.
    void showPopup();
    void hidePopup(bool immediately);

    CommonTreeView *treeView() const { return m_pTreeView; }
    PlatformLabelNormal *ignoreLabel() const { return m_pIgnore; }
    int hideCheckTimerId() const { return m_nHideCheckTimerId; }

    // Where the list of that size goes for the cursor on that screen, its
    // 20-pixel shadow border lying outside the visible panel; w is the
    // geometry's right minus left.
    static QPoint popupPosition(const QPoint &cursor, int w, int h, const QRect &screen);

signals:
    void notifyClickItem(MessageType eType, unsigned id);
    void notifyIgnore();

public slots:
    void onTreeViewItemSelected(CommonTreeViewItem *itemSelected);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void refreshItems();
    void placeNearCursor();
    void stopHideCheck();

    CommonTreeView *m_pTreeView = nullptr;
    PlatformLabelNormal *m_pIgnore = nullptr;
    int m_nHideCheckTimerId = 0;
};
