/*
 * Tests the popup list of unread messages that the tray shows: its rows, their reuse, its clicks,
 * its delayed hiding and its place on the screen. Unread counts go into the shared SysTrayHelper
 * through addAll(), the popup builds its rows from them when it is shown, and shownRows() reads
 * the rows back from the tree view. The tray owns the popup under test, so init() creates the tray
 * and logs in before fetching it, and cleanup() destroys it again. Placement is tested apart from
 * this, through a static function that takes the cursor and the screen as arguments.
 */
#include "shell/formtraymessagebox.h"

#include <QtTest>

#include <QCursor>
#include <QDir>

#include "kernel/kerneldriver.h"
#include "shell/formtraymsgitem.h"
#include "shell/formtraymsgitemdata.h"
#include "shell/systrayhelper.h"
#include "shell/winsystrayhelper.h"
#include "toolkit/commonroundheader.h"
#include "toolkit/commontreeview.h"
#include "toolkit/platformelidedlabel.h"
#include "toolkit/platformlabel.h"

using kz::KernelDriver;

namespace {

struct Add
{
    // Cast to MessageType in addAll(). The rows use 0 for a buddy, 6 for a group and 8 for an
    // official account; 4, 7 and 11 are notices, which end up in one row of kind 7.
    int kind;
    unsigned id;
    unsigned count;
};
using Adds = QVector<Add>;

// One row as the list shows it: kind, id, title (null: the kernel's display
// name of the sender), count text, at-me mark.
struct Row
{
    int kind;
    unsigned id;
    QString title;
    QString count;
    bool atMe;
};
using Rows = QVector<Row>;

} // namespace

Q_DECLARE_METATYPE(Adds)
Q_DECLARE_METATYPE(MessageType)
Q_DECLARE_METATYPE(Rows)

class tst_FormTrayMessagebox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rows_data();
    void rows();
    void rowsAreRebuiltOnlyWhenShown();
    void rowsKeepTheirWidgetsAcrossShowings();
    void clicksAndIgnore();
    void hideCheck();
    void placement_data();
    void placement();
    void looksLikeAList();

private:
    void addAll(const Adds &adds);
    Rows shownRows() const;

    // Owned by the tray. It is invalid after cleanup() and is fetched again by the next init().
    FormTrayMessagebox *m_pPopup = nullptr;
};

void tst_FormTrayMessagebox::initTestCase()
{
    qRegisterMetaType<MessageType>("MessageType");
}

void tst_FormTrayMessagebox::init()
{
    // The sample data supplies the names, the faces and the mention in group 30006 that the rows
    // are compared with.
    KernelDriver::reset();
    QString error;
    QVERIFY2(KernelDriver::loadJsonFile(KernelDriver::samplePath(), &error), qPrintable(error));
    SysTrayHelper::getInstance()->createSysTray();
    SysTrayHelper::getInstance()->setLoggedIn(true);
    m_pPopup = SysTrayHelper::getInstance()->platformTray()->popup();
    QVERIFY(m_pPopup);
}

void tst_FormTrayMessagebox::cleanup()
{
    SysTrayHelper::getInstance()->destroySysTray();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_FormTrayMessagebox::addAll(const Adds &adds)
{
    // The order matters: what is added later counts as newer and is listed higher. Counts for the
    // same sender add up.
    for (const Add &add : adds)
        SysTrayHelper::getInstance()->addUnread(MessageType(add.kind), add.id, add.count);
}

Rows tst_FormTrayMessagebox::shownRows() const
{
    Rows rows;
    CommonTreeView *pView = m_pPopup->treeView();
    for (CommonTreeViewItem *pItem = pView->getFirstChildItem(CommonTreeViewItem::kRootHandle);
         pItem; pItem = pView->getNextItem(pItem, false, false)) {
        auto *pData = dynamic_cast<FormTrayMsgItemData *>(pItem);
        auto *pWidget = qobject_cast<FormTrayMsgItem *>(pItem->getItemWidget());
        if (!pData || !pWidget) {
            // An item of an unexpected type becomes a row of kind -1, which no expected row has,
            // so the comparison fails in place of a null pointer being used.
            rows.append({-1, 0, QString(), QString(), false});
            continue;
        }
        // isHidden() tells whether the mark itself was hidden, whether or not the popup around it
        // is visible.
        rows.append({pData->kind(), pData->id(), pWidget->titleLabel()->text(),
            pWidget->countLabel()->text(), !pWidget->atMeLabel()->isHidden()});
    }
    return rows;
}

void tst_FormTrayMessagebox::rows_data()
{
    QTest::addColumn<Adds>("adds");
    QTest::addColumn<Rows>("expected");

    Adds twelve;
    Rows ten;
    // Senders 20001 to 20012, the last being the newest. The expected rows run from 20012 down to
    // 20003, and the two oldest are left out.
    for (unsigned i = 0; i < 12; ++i)
        twelve.append({0, 20001 + i, 1});
    for (unsigned i = 0; i < 10; ++i)
        ten.append({0, 20012 - i, QString(), "(1)", false});
    QTest::addRow("twelve buddies show the ten newest") << twelve << ten;
    QTest::addRow("a group notice alone")
        << Adds {{7, kNotifyChatId, 3}} << Rows {{7, 0, "Group Notification", "(3)", false}};
    // The three notices add up to 2 + 5 + 4 = 11 and take the id 0, whatever their own ids were.
    QTest::addRow("notices sum into one last row")
        << Adds {{4, 1, 2}, {0, 20001, 1}, {7, kNotifyChatId, 5}, {11, 9, 4}}
        << Rows {{0, 20001, QString(), "(1)", false}, {7, 0, "Group Notification", "(11)", false}};
    // In 32 bits this sum would wrap round to 4 and show as "(4)"; the row must still say 99+.
    QTest::addRow("notices past any count") << Adds {{7, kNotifyChatId, 4294967295u}, {4, 1, 5}}
                                            << Rows {{7, 0, "Group Notification", "(99+)", false}};
    QTest::addRow("a hundred is 99+")
        << Adds {{0, 20001, 100}} << Rows {{0, 20001, QString(), "(99+)", false}};
    QTest::addRow("ninety-nine is shown")
        << Adds {{6, 30001, 99}} << Rows {{6, 30001, QString(), "(99)", false}};
    QTest::addRow("a group that mentions the user")
        << Adds {{6, 30006, 2}, {6, 30001, 1}}
        << Rows {{6, 30001, QString(), "(1)", false}, {6, 30006, QString(), "(2)", true}};
    QTest::addRow("an official account")
        << Adds {{8, 40001, 4}} << Rows {{8, 40001, QString(), "(4)", false}};
    QTest::addRow("an unknown buddy by number")
        << Adds {{0, 29999, 1}} << Rows {{0, 29999, "29999", "(1)", false}};
    Adds manyNotices = twelve;
    // Put in front, the notice is the oldest entry, yet it keeps its row: the limit of ten applies
    // to the senders, so eleven rows are shown.
    manyNotices.prepend({4, 1, 150});
    Rows tenAndNotices = ten;
    tenAndNotices.append({7, 0, "Group Notification", "(99+)", false});
    QTest::addRow("ten senders and plenty of notices") << manyNotices << tenAndNotices;
}

void tst_FormTrayMessagebox::rows()
{
    QFETCH(Adds, adds);
    QFETCH(Rows, expected);

    addAll(adds);
    m_pPopup->showPopup();
    QVERIFY(m_pPopup->isVisible());
    const Rows actual = shownRows();
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].kind, expected[i].kind);
        QCOMPARE(actual[i].id, expected[i].id);
        QString title = expected[i].title;
        // A null title, unlike an empty one, means that the name is looked up by kind; the unknown
        // buddy gives "29999" outright.
        if (title.isNull() && expected[i].kind == MessageTypeBuddy)
            title = Util::Form::GetUniformUserDisplayName(expected[i].id);
        else if (title.isNull() && expected[i].kind == MessageTypeTgroup)
            title = Util::Form::getTgroupDisplayName(expected[i].id);
        else if (title.isNull())
            title = Util::Form::getOfficialDisplayName(expected[i].id);
        // Without this, two empty names would compare as equal.
        QVERIFY(!title.isEmpty());
        QCOMPARE(actual[i].title, title);
        QCOMPARE(actual[i].count, expected[i].count);
        QCOMPARE(actual[i].atMe, expected[i].atMe);
    }
    // Each row takes 36 pixels and the rest of the popup 83, so one row gives 119 and eleven give
    // 479.
    QCOMPARE(m_pPopup->height(), expected.size() * 36 + 83);
    QCOMPARE(m_pPopup->width(), 280);
}

void tst_FormTrayMessagebox::rowsAreRebuiltOnlyWhenShown()
{
    addAll({{0, 20001, 1}});
    m_pPopup->showPopup();
    const QPoint placed = m_pPopup->pos();
    QCOMPARE(m_pPopup->treeView()->getItemCount(), 1);

    // While it shows, a new sender does not change it, nor does the cursor.
    addAll({{0, 20002, 1}});
    QCursor::setPos(QCursor::pos() + QPoint(200, 0));
    // Showing a visible popup again neither rebuilds nor moves it, so rows do not shift under the
    // cursor. The second sender appears after the popup was hidden.
    m_pPopup->showPopup();
    QCOMPARE(m_pPopup->treeView()->getItemCount(), 1);
    QCOMPARE(m_pPopup->pos(), placed);

    m_pPopup->hidePopup(true);
    m_pPopup->showPopup();
    QCOMPARE(m_pPopup->treeView()->getItemCount(), 2);
    // The avatars of the kind's default picture and of a known face.
    const auto *pRow = qobject_cast<FormTrayMsgItem *>(
        m_pPopup->treeView()->getFirstChildItem(CommonTreeViewItem::kRootHandle)->getItemWidget());
    QVERIFY(pRow);
    // The newest sender comes first, so the first row is 20002.
    QCOMPARE(pRow->avatar()->imagePath(), UtilAvatar::userFaceLocalPath(20002, 200));
}

void tst_FormTrayMessagebox::rowsKeepTheirWidgetsAcrossShowings()
{
    addAll({{0, 20001, 1}, {0, 20002, 1}, {6, 30001, 2}, {8, 40001, 1}});
    auto widgetsBySender = [this] {
        QMap<unsigned, QWidget *> widgets;
        CommonTreeView *pView = m_pPopup->treeView();
        for (CommonTreeViewItem *pItem = pView->getFirstChildItem(CommonTreeViewItem::kRootHandle);
             pItem; pItem = pView->getNextItem(pItem, false, false))
            widgets.insert(static_cast<FormTrayMsgItemData *>(pItem)->id(), pItem->getItemWidget());
        return widgets;
    };
    m_pPopup->showPopup();
    const QMap<unsigned, QWidget *> first = widgetsBySender();
    QCOMPARE(first.size(), 4);
    m_pPopup->hidePopup(true);

    // Shown again with one more message: each sender keeps its row widget,
    // so its avatar is not loaded again.
    addAll({{0, 20002, 1}});
    m_pPopup->showPopup();
    // Compares widget pointers: equal maps mean that the same widgets were used again, with the
    // count updated in place.
    QCOMPARE(widgetsBySender(), first);
    const auto *pRow = qobject_cast<FormTrayMsgItem *>(first.value(20002));
    QCOMPARE(pRow->countLabel()->text(), QStringLiteral("(2)"));
}

void tst_FormTrayMessagebox::clicksAndIgnore()
{
    addAll({{0, 20001, 1}, {7, kNotifyChatId, 2}});
    // A list of its own, not the tray's: it only reports what was chosen.
    FormTrayMessagebox popup;
    QSignalSpy clicked(&popup, &FormTrayMessagebox::notifyClickItem);
    QSignalSpy ignored(&popup, &FormTrayMessagebox::notifyIgnore);
    popup.showPopup();
    CommonTreeView *pView = popup.treeView();
    CommonTreeViewItem *pFirst = pView->getFirstChildItem(CommonTreeViewItem::kRootHandle);
    QVERIFY(pFirst);
    // Selecting a row from code takes the same way as a click and ends in notifyClickItem.
    pView->setSelectedItem(pFirst, true);
    pView->setSelectedItem(pView->getNextItem(pFirst, false, false), true);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).value<MessageType>(), MessageTypeBuddy);
    QCOMPARE(clicked.at(0).at(1).toUInt(), 20001u);
    // The notices' row.
    QCOMPARE(clicked.at(1).at(0).value<MessageType>(), MessageTypeTgroupNotify);
    QCOMPARE(clicked.at(1).at(1).toUInt(), 0u);
    // A selection that was cleared arrives as null and must not be reported as a click.
    popup.onTreeViewItemSelected(nullptr);
    QCOMPARE(clicked.count(), 2);

    QCursor::setPos(popup.ignoreLabel()->mapToGlobal(popup.ignoreLabel()->rect().center()));
    QTest::mouseClick(popup.ignoreLabel(), Qt::LeftButton);
    QCOMPARE(ignored.count(), 1);
}

void tst_FormTrayMessagebox::hideCheck()
{
    addAll({{0, 20001, 1}});
    m_pPopup->showPopup();
    QCursor::setPos(m_pPopup->geometry().center());
    // Without force the popup stays and starts a timer that checks the cursor. A second call must
    // keep the running timer and not start another.
    m_pPopup->hidePopup(false);
    const int nTimer = m_pPopup->hideCheckTimerId();
    QVERIFY(nTimer != 0);
    m_pPopup->hidePopup(false);
    QCOMPARE(m_pPopup->hideCheckTimerId(), nTimer);
    // The tick is sent by hand, so the test needs no waiting. With the cursor inside the popup
    // stays, with the cursor outside it hides and the timer id returns to 0.
    QTimerEvent tick(nTimer);
    QCoreApplication::sendEvent(m_pPopup, &tick);
    QVERIFY(m_pPopup->isVisible());

    QCursor::setPos(m_pPopup->geometry().topLeft() - QPoint(5, 5));
    QCoreApplication::sendEvent(m_pPopup, &tick);
    QVERIFY(!m_pPopup->isVisible());
    QCOMPARE(m_pPopup->hideCheckTimerId(), 0);

    // At once, whatever the cursor.
    m_pPopup->showPopup();
    QCursor::setPos(m_pPopup->geometry().center());
    m_pPopup->hidePopup(false);
    // A forced hide also has to end the check that is still pending.
    m_pPopup->hidePopup(true);
    QVERIFY(!m_pPopup->isVisible());
    QCOMPARE(m_pPopup->hideCheckTimerId(), 0);
}

void tst_FormTrayMessagebox::placement_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<int>("h");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");

    // The expected points are written as the panel's corner less 20 across and plus 8 down, the
    // offset between window and panel. In the first row the panel is at 1599, 920 and the window
    // at 1579, 928.
    const QRect hd(0, 0, 1920, 1080);
    // w is 279 throughout: the width 280 less one.
    QTest::addRow("bottom-right corner: left of and above the cursor")
        << QPoint(1910, 1075) << 155 << hd << QPoint(1910 - 279 - 32 - 20, 1075 - 155 + 8);
    QTest::addRow("top-left corner: clamped, then below the cursor")
        << QPoint(5, 5) << 155 << hd << QPoint(3 - 20, 5 + 15 + 8);
    QTest::addRow("middle: centred across, then below the cursor")
        << QPoint(960, 500) << 155 << hd << QPoint(960 - 139 - 20, 500 + 15 + 8);
    // Clamped to the bottom, the panel would begin at 1079 - 3 - 155 = 921 and cover a cursor at
    // 1000, so it goes above, to 825. With the cursor at 919 the same 921 lies just below it and
    // is kept.
    QTest::addRow("near the bottom, over the cursor: above it")
        << QPoint(960, 1000) << 155 << hd << QPoint(960 - 139 - 20, 1000 - 155 - 20 + 8);
    // Below the cursor would pass the bottom edge: clamped again.
    QTest::addRow("just above the bottom: kept on the screen")
        << QPoint(960, 919) << 155 << hd << QPoint(960 - 139 - 20, 1079 - 3 - 155 + 8);
    // Above the cursor the panel would begin at 200 - 263 - 20, which is negative. It stops at 3
    // and covers the cursor, since staying on the screen comes first.
    QTest::addRow("a short screen: kept on it above")
        << QPoint(600, 200) << 263 << QRect(0, 0, 1280, 300) << QPoint(600 - 139 - 20, 3 + 8);
    // The left limit counts from the screen's own edge, -1920 + 3, and not from 0.
    QTest::addRow("a screen left of the primary")
        << QPoint(-1910, 1075) << 155 << QRect(-1920, 0, 1920, 1080)
        << QPoint(-1920 + 3 - 20, 1075 - 155 + 8);
}

void tst_FormTrayMessagebox::placement()
{
    QFETCH(QPoint, cursor);
    QFETCH(int, h);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);

    const QPoint pos = FormTrayMessagebox::popupPosition(cursor, 279, h, screen);
    QCOMPARE(pos, expected);
    // The panel, between the shadow's edges, never leaves the screen.
    const QRect panel(pos + QPoint(20, -8), QSize(279, h));
    // The panel is clamped 3 pixels inside the edge, so a margin of 2 holds in every row.
    QVERIFY(screen.adjusted(2, 2, -2, -2).contains(panel));
}

void tst_FormTrayMessagebox::looksLikeAList()
{
    addAll({{8, 40001, 3}, {6, 30006, 12}, {0, 20002, 2}, {0, 20001, 120}, {7, kNotifyChatId, 1}});
    QCursor::setPos(900, 500);
    m_pPopup->showPopup();
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage shot = m_pPopup->grab().toImage();
    shot.save(QDir(qEnvironmentVariable("ZEMBRA_SHOT_DIR", QDir::tempPath()))
                  .filePath(QStringLiteral("tray_popup_offscreen.png")));
    // A white panel inside the shadow, rows on it.
    QCOMPARE(shot.size(), QSize(280, 5 * 36 + 83));
    QCOMPARE(QColor(shot.pixel(15, 150)).lightness(), 255);
    // The outermost corner belongs to the shadow and must stay nearly transparent, which an opaque
    // window background would spoil.
    QVERIFY(qAlpha(shot.pixel(1, 1)) < 40);
}

QTEST_MAIN(tst_FormTrayMessagebox)
#include "tst_formtraymessagebox.moc"
