/*
 * Takes FormCommonDialog through sizing, showing with and without modality, the ways of closing,
 * event forwarding and calls by slot name. A shown dialog sits in a separate window, which
 * dialogWindow() returns after a show call and in which the tests look up buttons by object name.
 * Dialogs that get shown are created with new and held in a QPointer, because closing deletes
 * them; those never shown live on the stack. The deletion is waited for with QTRY_VERIFY, which
 * keeps events running meanwhile.
 */
#include "toolkit/formcommondialog.h"

#include "toolkit/clipedwindowforwin.h"
#include "toolkit/platformlabel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Records the events of type 1011 it receives.
class Client : public QWidget
{
public:
    int forwarded = 0;
    // Starts as true, so the false expected later can only come from an event that arrived.
    bool spontaneous = true;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Type(FormCommonDialog::kForwardedEventType)) {
            ++forwarded;
            spontaneous = event->spontaneous();
        }
        return QWidget::event(event);
    }
};

// Finds the label by class and object name together. The result is null when either differs, and
// the tests use it without a check.
PlatformLabelBig2 *titleOf(FormCommonDialog *dialog)
{
    return dialog->findChild<PlatformLabelBig2 *>(QStringLiteral("title"));
}

} // namespace

class tst_FormCommonDialog : public QObject
{
    Q_OBJECT

private slots:
    void dialogSize_data();
    void dialogSize();
    void nonModalOverItsOwner();
    void closedWithItsOwner();
    void closingNotice_data();
    void closingNotice();
    void modalBlocksTheOwner();
    void forwardsToTheClient();
    void titleFromOutside();
};

void tst_FormCommonDialog::dialogSize_data()
{
    QTest::addColumn<bool>("topBar");
    QTest::addColumn<QSize>("expected");

    // The size passed to setDialogSize() is that of the content. A visible top bar adds 60 to the
    // height, 700 + 60 = 760, and a hidden one adds nothing.
    QTest::addRow("with the top bar") << true << QSize(1000, 760);
    QTest::addRow("without the top bar") << false << QSize(1000, 700);
}

void tst_FormCommonDialog::dialogSize()
{
    QFETCH(bool, topBar);
    QFETCH(QSize, expected);

    FormCommonDialog dialog(nullptr, true);
    dialog.setTopBarVisible(topBar);
    dialog.setDialogSize(QSize(1000, 700));
    QCOMPARE(dialog.size(), expected);
    QCOMPARE(dialog.maximumSize(), expected);
    // isHidden() tells whether the bar itself is hidden; isVisible() would be false in both rows
    // because the dialog is not shown.
    QCOMPARE(dialog.findChild<QWidget *>("top")->isHidden(), !topBar);
}

void tst_FormCommonDialog::nonModalOverItsOwner()
{
    QWidget owner(nullptr, Qt::FramelessWindowHint);
    owner.setGeometry(0, 0, 1600, 900);
    owner.show();

    QPointer<FormCommonDialog> dialog = new FormCommonDialog(&owner, true);
    dialog->setClientWidget(new QWidget);
    dialog->setDialogSize(QSize(1000, 700));
    dialog->setTitle("Custom Service");
    dialog->showNoModal(6, false);

    auto *window = static_cast<ClipedWindowForWin *>(dialog->dialogWindow());
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("NoModalFormCommonDialog"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Custom Service"));
    // Centred over the owner with the bar counted in: (1600 - 1000) / 2 = 300 and (900 - 760) / 2
    // = 70.
    QCOMPARE(window->geometry(), QRect(300, 70, 1000, 760));
    QVERIFY(!window->isResizable());
    // The window has no parent and blocks nothing, unlike the one showDialog() makes for an owner.
    QVERIFY(!window->parentWidget());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    // The bar keeps 2 * 47 * 2 + 40 = 228 pixels for itself, which leaves 772 for the title.
    QCOMPARE(titleOf(dialog)->maximumWidth(), 1000 - (2 * 47 * 2 + 40));
    QVERIFY(window->findChild<QPushButton *>("minButton")->isVisible());
    QVERIFY(!window->findChild<QPushButton *>("maxButton")->isVisible());

    // The window takes a new size through the dialog.
    dialog->setDialogSize(QSize(800, 500));
    QCOMPARE(window->size(), QSize(800, 560));
    dialog->closeCommonDialog();
    QTRY_VERIFY(!dialog);
}

// The non-modal window has no parent widget, so Qt's parent and child deletion does not reach it.
// It still has to go when its owner does, and the dialog must be gone by then too.
void tst_FormCommonDialog::closedWithItsOwner()
{
    auto owner = std::make_unique<QWidget>();
    owner->show();
    QPointer<FormCommonDialog> dialog = new FormCommonDialog(owner.get(), true);
    dialog->showNoModal(2, false);
    QPointer<QWidget> window = dialog->dialogWindow();
    QVERIFY(window);

    owner.reset();
    QTRY_VERIFY(!window);
    QVERIFY(!dialog);
}

// The signal reports a close that came from the window's button. A caller of closeCommonDialog()
// gets no notice of its own action.
void tst_FormCommonDialog::closingNotice_data()
{
    QTest::addColumn<bool>("byCloseCommonDialog");
    QTest::addColumn<int>("notices");

    QTest::addRow("window closed") << false << 1;
    QTest::addRow("closeCommonDialog") << true << 0;
}

void tst_FormCommonDialog::closingNotice()
{
    QFETCH(bool, byCloseCommonDialog);
    QFETCH(int, notices);

    QPointer<FormCommonDialog> dialog = new FormCommonDialog(nullptr, true);
    // The spy keeps its count after the dialog is deleted, so it can be read once the pointer is
    // null.
    QSignalSpy closed(dialog.data(), &FormCommonDialog::notifDialogClose);
    // Returns while the dialog is still open, so the test can go on to close it.
    dialog->showDialog(2, false);
    QWidget *window = dialog->dialogWindow();
    // Called by name, so closeCommonDialog has to stay invokable through the meta-object; the
    // compiler would not notice a rename here.
    if (byCloseCommonDialog)
        QMetaObject::invokeMethod(dialog, "closeCommonDialog");
    else
        window->findChild<QPushButton *>("closeButton")->click();
    QTRY_VERIFY(!dialog);
    QCOMPARE(closed.count(), notices);
}

void tst_FormCommonDialog::modalBlocksTheOwner()
{
    QWidget owner;
    owner.setGeometry(0, 0, 700, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QPointer<FormCommonDialog> dialog = new FormCommonDialog(&owner, true);
    dialog->setDialogSize(QSize(300, 200));
    dialog->showDialog(14, false);

    QWidget *window = dialog->dialogWindow();
    QCOMPARE(window->parentWidget(), &owner);
    QCOMPARE(window->windowModality(), Qt::WindowModal);
    QVERIFY(static_cast<ClipedWindowForWin *>(window)->isResizable());
    // Either of Qt's two records of the modal window is accepted.
    QTRY_VERIFY(QApplication::activeModalWidget() == window
        || QGuiApplication::modalWindow() == window->windowHandle());

    // Made a dialog of the owner after it was first shown, the window still
    // follows its own state in the title bar.
    window->showMaximized();
    QTRY_VERIFY(window->findChild<QPushButton *>("restoreButton")->isVisible());
    // A maximized window must carry no mask, or parts of it would be clipped away.
    QVERIFY(window->mask().isEmpty());
    dialog->closeCommonDialog();
    QTRY_VERIFY(!dialog);
}

void tst_FormCommonDialog::forwardsToTheClient()
{
    FormCommonDialog dialog(nullptr, true);
    QEvent early {QEvent::Type(FormCommonDialog::kForwardedEventType)};
    QCoreApplication::sendEvent(&dialog, &early); // no client yet: dropped

    // Setting it as client places it under the "client" widget, so the dialog deletes it.
    auto *client = new Client;
    dialog.setClientWidget(client);
    QCOMPARE(client->parentWidget(), dialog.findChild<QWidget *>("client"));
    QEvent event {QEvent::Type(FormCommonDialog::kForwardedEventType)};
    QCoreApplication::sendEvent(&dialog, &event);
    // A count of one also proves that the event sent before there was a client was not stored and
    // delivered later.
    QCOMPARE(client->forwarded, 1);
    QVERIFY(!client->spontaneous);
}

void tst_FormCommonDialog::titleFromOutside()
{
    FormCommonDialog dialog(nullptr, true);
    QCOMPARE(titleOf(&dialog)->text(), QStringLiteral("Zembra"));
    QCOMPARE(titleOf(&dialog)->textFormat(), Qt::PlainText);

    // The argument types must match the slot's signature, as they are resolved at run time. A
    // width of 0 discards the height of 500 as well, and the dialog takes 426 x 307.
    QMetaObject::invokeMethod(
        &dialog, "dialogSetWindow", Q_ARG(QString, "<b>Page</b>"), Q_ARG(int, 0), Q_ARG(int, 500));
    QCOMPARE(dialog.title(), QStringLiteral("<b>Page</b>"));
    QCOMPARE(dialog.size(), QSize(426, 307));
    // An empty title leaves the old one in place while the size still changes: 480 plus the bar's
    // 60 gives 540.
    QMetaObject::invokeMethod(
        &dialog, "dialogSetWindow", Q_ARG(QString, QString()), Q_ARG(int, 640), Q_ARG(int, 480));
    QCOMPARE(dialog.title(), QStringLiteral("<b>Page</b>"));
    QCOMPARE(dialog.size(), QSize(640, 540));
}

QTEST_MAIN(tst_FormCommonDialog)
#include "tst_formcommondialog.moc"
