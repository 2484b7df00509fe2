// The hub's join failures as real message boxes over the main window.

#include "conversation/toolkitconversationshell.h"

#include <QPointer>
#include <QtTest>

#include "conversation/conversationmessage.h"
#include "kernel/kerneldriver.h"
#include "kernel/observers_tgroup.h"
#include "settings/settings.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/platformcheckbox.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

using kz::KernelDriver;

namespace {

// A facade that has a main window and otherwise keeps the toolkit's shell.
class MainWindowShell : public ToolkitConversationShell
{
public:
    // Becomes the shell that ConversationShell::instance() hands out, so it must exist before a
    // join failure arrives. servesWithoutAFacade() expects the fallback again once this object is
    // gone.
    MainWindowShell() { install(this); }
    QWidget *getMainForm() override { return &mainForm; }

    // Declared before mainForm, which takes it as parent. Members are destroyed in reverse, so the
    // child leaves its parent before the parent goes.
    QWidget window;
    QWidget mainForm {&window};
};

// What a box shows, copied out so that the checks don't depend on the box staying alive.
struct BoxTexts
{
    QString title;
    QString content;
    QString yes;
    bool noShown = false;
    // Starts at AutoText, under which Qt may take a text for rich text, so a PlainText result must
    // come from the box itself.
    Qt::TextFormat contentFormat = Qt::AutoText;
};

// Finds the parts by object name and uses them unchecked: renaming a child of the box crashes here
// instead of failing a comparison.
BoxTexts textsOf(CommonMessageBox *pBox)
{
    BoxTexts texts;
    texts.title = pBox->findChild<PlatformCheckBoxCustom *>("title")->text();
    auto *pContent = pBox->findChild<PlatformLabelBig *>("contentText");
    texts.content = pContent->text();
    texts.contentFormat = pContent->textFormat();
    texts.yes = pBox->findChild<PlatformPushButtonBig *>("btnYes")->text();
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false
    // whenever the window around it is not shown.
    texts.noShown = !pBox->findChild<PlatformPushButtonBig *>("btnNo")->isHidden();
    return texts;
}

} // namespace

class tst_ToolkitConversationShell : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        KernelDriver::reset();
        QVERIFY(KernelDriver::loadJsonFile(KernelDriver::samplePath()));
        Settings::instance()->resetToDefaults();
    }

    void joinFailureShowsARealBox_data();
    void joinFailureShowsARealBox();
    void servesWithoutAFacade();
};

void tst_ToolkitConversationShell::joinFailureShowsARealBox_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("appType32");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");

    const QString caption = QString::fromUtf8("系统提示");
    // Code 7 puts its message in the title and leaves the content empty. Codes 8 and 11 run with
    // app type 32 and use the general caption with an English content.
    QTest::addRow("guests forbidden") << 7 << false << "Tgroup_ForbidGuest"
                                      << "";
    QTest::addRow("group full") << 8 << true << caption << "the group is full.";
    QTest::addRow("invitation needed") << 11 << true << caption << "need adminstrator invite.";
}

void tst_ToolkitConversationShell::joinFailureShowsARealBox()
{
    QFETCH(int, result);
    QFETCH(bool, appType32);
    QFETCH(QString, title);
    QFETCH(QString, content);

    if (appType32)
        QVERIFY(Settings::instance()->loadJson(R"({"appType": 32})"));
    // The shell comes before the hub, so it is in place when the hub reports and is destroyed
    // after it.
    MainWindowShell shell;
    shell.window.setGeometry(100, 100, 800, 600);
    ConversationMessage hub;
    // Plays the kernel's answer to a join request, which reaches the hub as an observer. The code
    // is an unsigned short there and an int in the data table.
    KernelDriver::fire<IMessageTgroupJoinObserver>([=](IMessageTgroupJoinObserver *p) {
        p->OnTgroupJoinByIDResponse(30001, static_cast<unsigned short>(result), "", 0, "", 0);
    });

    // Shown without waiting for an answer, modal over the main window only.
    const auto boxes = shell.window.findChildren<CommonMessageBox *>();
    // The box is already there when fire() returns, so showing it did not block.
    QCOMPARE(boxes.size(), 1);
    QPointer<CommonMessageBox> pBox = boxes.first();
    QWidget *pBoxWindow = pBox->boxWindow();
    QVERIFY(pBoxWindow && pBoxWindow->isVisible());
    // The parent is the top-level window, although getMainForm() returned a child of it.
    QCOMPARE(pBoxWindow->parentWidget(), &shell.window);
    QCOMPARE(pBoxWindow->windowModality(), Qt::WindowModal);

    const BoxTexts texts = textsOf(pBox);
    QCOMPARE(texts.title, title);
    QCOMPARE(texts.content, content);
    QCOMPARE(texts.contentFormat, Qt::PlainText);
    QCOMPARE(texts.yes, QStringLiteral("I known"));
    QVERIFY(!texts.noShown);

    // Answered through its signal; the box goes with its window.
    QSignalSpy yes(pBox.data(), &CommonMessageBox::onEndByClickedYes);
    pBox->findChild<PlatformPushButtonBig *>("btnYes")->click();
    QCOMPARE(yes.count(), 1);
    // Deletion may wait for the event loop, so the QPointer is polled until it clears.
    QTRY_VERIFY(!pBox);
}

void tst_ToolkitConversationShell::servesWithoutAFacade()
{
    ConversationShell *pShell = ConversationShell::instance();
    // With no MainWindowShell alive, instance() falls back to the toolkit's own shell, which has
    // no main form.
    QCOMPARE(pShell, ToolkitConversationShell::fallback());
    QCOMPARE(pShell->getMainForm(), nullptr);

    QWidget owner;
    // Looks like markup on purpose: title and content must come back character for character, as
    // plain text.
    const QString outside = QStringLiteral("<img src=x> <a href=\"https://x.example\">x</a>");
    pShell->showMessageBox(&owner, 2, outside, outside);
    const auto boxes = owner.findChildren<CommonMessageBox *>();
    QCOMPARE(boxes.size(), 1);
    const BoxTexts texts = textsOf(boxes.first());
    QCOMPARE(texts.title, outside);
    QCOMPARE(texts.content, outside);
    QCOMPARE(texts.contentFormat, Qt::PlainText);
    // Unlike the join failure box, this one, asked for with 2, has a No button.
    QVERIFY(texts.noShown);

    // A join failure without a main window shows nothing and breaks nothing.
    ConversationMessage hub;
    KernelDriver::fire<IMessageTgroupJoinObserver>(
        [](IMessageTgroupJoinObserver *p) { p->OnTgroupJoinByIDResponse(30001, 7, "", 0, "", 0); });
    // Still the one box opened above.
    QCOMPARE(owner.findChildren<CommonMessageBox *>().size(), 1);
}

// Real widgets need a full QApplication.
QTEST_MAIN(tst_ToolkitConversationShell)
#include "tst_toolkitconversationshell.moc"
