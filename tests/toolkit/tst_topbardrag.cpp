// Boxes and dialogs are moved by dragging their top bar, also where the
// caption sits on it.

#include "toolkit/commondragmovebar.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/formcommondialog.h"
#include "toolkit/platformcheckbox.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

#include <QPointer>
#include <QtTest>

namespace {

// Presses over grip, through the window as the window system would deliver
// it (a child that lets the mouse through is skipped), drags by offset and
// returns how far the top-level window went.
QPoint dragBy(QWidget *grip, const QPoint &offset)
{
    // The window must already be shown when this runs: windowHandle() is null until the native
    // window exists, and the events below are sent to that handle.
    QWidget *window = grip->window();
    QWindow *handle = window->windowHandle();
    const QPoint start = window->pos();
    const QPoint at = grip->mapTo(window, grip->rect().center());
    // The real cursor moves along with the sent events, so that code reading QCursor::pos() and
    // code reading the event see the same place.
    QCursor::setPos(window->mapToGlobal(at));
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    QCursor::setPos(window->mapToGlobal(at + offset));
    QTest::mouseMove(handle, at + offset);
    // Measured before the release, so it is the distance covered during the drag itself.
    const QPoint moved = window->pos() - start;
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at + offset);
    return moved;
}

} // namespace

class tst_TopBarDrag : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxMovesByItsTopBar_data();
    void messageBoxMovesByItsTopBar();
    void dialogMovesByItsTopBar_data();
    void dialogMovesByItsTopBar();
    void controlsOfTheForms();
};

void tst_TopBarDrag::messageBoxMovesByItsTopBar_data()
{
    QTest::addColumn<QString>("grip");
    // The value is the object name that findChild() looks up, so renaming the child in the toolkit
    // breaks the row.
    QTest::addRow("bar") << "top";
    QTest::addRow("caption") << "title";
}

void tst_TopBarDrag::messageBoxMovesByItsTopBar()
{
    QFETCH(QString, grip);
    QWidget owner;
    owner.setGeometry(200, 200, 800, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The guarded pointer turns null if the box is destroyed on its own, and the delete at the end
    // then does nothing.
    QPointer<CommonMessageBox> box = new CommonMessageBox(&owner, 1);
    box->show();
    QWidget *window = box->boxWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    auto *pGrip = box->findChild<QWidget *>(grip);
    QVERIFY(pGrip);
    // The window has to follow the cursor one to one: from (200, 200) it must arrive at (240,
    // 225).
    QCOMPARE(dragBy(pGrip, QPoint(40, 25)), QPoint(40, 25));
    delete box;
}

void tst_TopBarDrag::dialogMovesByItsTopBar_data()
{
    QTest::addColumn<QString>("grip");
    QTest::addRow("bar") << "top";
    QTest::addRow("title") << "title";
    QTest::addRow("logo") << "logo";
}

void tst_TopBarDrag::dialogMovesByItsTopBar()
{
    QFETCH(QString, grip);
    auto *dialog = new FormCommonDialog(nullptr, true);
    dialog->setDialogSize(QSize(500, 400));
    dialog->setTitle(QStringLiteral("Notes"));
    dialog->showNoModal(2, false);
    // The window is guarded because the end of the test waits for its destruction.
    QPointer<QWidget> window = dialog->dialogWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    auto *pGrip = dialog->findChild<QWidget *>(grip);
    QVERIFY(pGrip);
    // A negative x with a positive y checks both signs: a window at (300, 200) must end at (270,
    // 215).
    QCOMPARE(dragBy(pGrip, QPoint(-30, 15)), QPoint(-30, 15));
    window->close();
    // Closing has to destroy the window too. The macro keeps the event loop running, so a deferred
    // deletion gets its turn.
    QTRY_VERIFY(!window);
}

void tst_TopBarDrag::controlsOfTheForms()
{
    QWidget owner;
    // Neither form is shown here, so the controls have to exist right after construction.
    // findChild() matches class and name together: a child with the right name but another class
    // gives null and fails the check.
    CommonMessageBox box(&owner, 2);
    QVERIFY(box.findChild<CommonDragMoveBar *>("top"));
    QVERIFY(box.findChild<PlatformCheckBoxCustom *>("title"));
    QVERIFY(box.findChild<PlatformLabelBig *>("contentText"));
    QVERIFY(box.findChild<PlatformPushButtonBig *>("btnYes"));
    QVERIFY(box.findChild<PlatformPushButtonBig *>("btnNo"));
    QVERIFY(box.findChild<PlatformCheckBoxNormal *>("check"));

    FormCommonDialog dialog(nullptr, false);
    QVERIFY(dialog.findChild<CommonDragMoveBar *>("top"));
    QVERIFY(dialog.findChild<PlatformPushButtonNormal *>("back"));
    QVERIFY(dialog.findChild<PlatformPushButtonNormal *>("close"));
    QVERIFY(dialog.findChild<PlatformCheckBoxBig *>("logo"));
    QVERIFY(dialog.findChild<PlatformLabelBig2 *>("title"));
    // With plain text, markup in a title is displayed as typed instead of being rendered.
    QCOMPARE(dialog.findChild<PlatformLabelBig2 *>("title")->textFormat(), Qt::PlainText);
}

QTEST_MAIN(tst_TopBarDrag)
#include "tst_topbardrag.moc"
