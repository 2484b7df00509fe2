/*
 * Checks a message box that answers through two signals, one for yes and one for no, and that
 * deletes itself once its window is closed or a button is clicked. The box is a widget placed
 * inside a separate window, reachable through boxWindow() after show(). Tests that show a box
 * therefore hold it and its window in QPointers, which turn null on deletion, while boxes that are
 * never shown are owned by a unique_ptr. A box that ends without a click sends the default answer
 * of its button set, if the set has one, so the tests count both signals to catch missing or
 * doubled answers.
 */
#include "toolkit/commonmessagebox.h"

#include "toolkit/clipedwindowforwin.h"
#include "toolkit/messageboxclient.h"
#include "toolkit/platformcheckbox.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Counts the times its window is blocked by a modal one.
class Owner : public QWidget
{
public:
    int blocked = 0;

protected:
    // Qt sends WindowBlocked to a window when a modal one starts to block it; the event is still
    // passed on to the base class.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            ++blocked;
        return QWidget::event(event);
    }
};

// Searches all descendants and returns null if none has both the name and the type T. T may be a
// base class, as with QPushButton for the box's own buttons.
template<class T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

class tst_CommonMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buttonSets_data();
    void buttonSets();
    void clickAnswersOnce_data();
    void clickAnswersOnce();
    void highlightAndOrder();
    void linksAreReportedNotOpened();
    void outsideTextStaysPlain();
    void modalOverTheOwner();
    void deletedByItsCreator();
    void answerSlotDeletes_data();
    void answerSlotDeletes();
};

// Runs once before the other tests. M_PERTURB comes from the glibc header, so elsewhere the body
// is empty and the tests run without this extra check.
void tst_CommonMessageBox::initTestCase()
{
#if defined(M_PERTURB)
    // Freed memory is scribbled over, so that a box touched after a slot
    // deleted it fails here instead of reading stale values.
    mallopt(M_PERTURB, 0xa5);
#endif
}

void tst_CommonMessageBox::buttonSets_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("yesText");
    QTest::addColumn<QString>("noText");
    // Names the signal expected when the box is closed without a click: "yes", "no", or "none"
    // when neither may be sent.
    QTest::addColumn<QString>("unanswered");

    QTest::addRow("ok, cancel") << 1 << "Ok"
                                << "Cancel"
                                << "no";
    QTest::addRow("yes, no") << 2 << "Yes"
                             << "No"
                             << "no";
    QTest::addRow("agree, disagree") << 3 << "Agree"
                                     << "Disagree"
                                     << "none";
    // A null text, as opposed to an empty one, marks a set without a second button; the test then
    // expects that button and its spacing to be hidden.
    QTest::addRow("I known alone") << 4 << "I known" << QString() << "yes";
    QTest::addRow("ok alone") << 5 << "Ok" << QString() << "none";
    // A set number with no texts of its own still gives a usable box with both buttons, but no
    // default answer.
    QTest::addRow("unknown set") << 7 << QString::fromUtf8("确定") << QString::fromUtf8("取消")
                                 << "none";
}

void tst_CommonMessageBox::buttonSets()
{
    QFETCH(int, set);
    QFETCH(QString, yesText);
    QFETCH(QString, noText);
    QFETCH(QString, unanswered);

    // The box deletes itself after closing, so a raw pointer would dangle; the spies keep their
    // records after the sender is gone.
    QPointer<CommonMessageBox> box = new CommonMessageBox(nullptr, set);
    QSignalSpy yes(box.data(), &CommonMessageBox::onEndByClickedYes);
    QSignalSpy no(box.data(), &CommonMessageBox::onEndByClickedNo);
    box->show();
    QCOMPARE(box->size(), QSize(360, 222));
    QPointer<QWidget> window = box->boxWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("CommonMessageBox"));
    QCOMPARE(window->size(), QSize(360, 222));
    // The cast is unchecked and relies on boxWindow() being a ClipedWindowForWin.
    QVERIFY(!static_cast<ClipedWindowForWin *>(window.data())->isResizable());
    box->show(); // a second show does nothing
    // A second window would orphan the first one and could lead to two answers, so the same
    // pointer has to come back.
    QCOMPARE(box->boxWindow(), window.data());

    auto *btnYes = child<PlatformPushButtonBig>(box, "btnYes");
    auto *btnNo = child<PlatformPushButtonBig>(box, "btnNo");
    QCOMPARE(btnYes->text(), yesText);
    QVERIFY(btnYes->isVisible());
    QCOMPARE(btnNo->isVisible(), !noText.isNull());
    if (!noText.isNull())
        QCOMPARE(btnNo->text(), noText);
    QCOMPARE(child<QWidget>(box, "button_spacing")->isVisible(), !noText.isNull());

    // Closed by the title bar's close button, without an answer.
    auto *close = child<QPushButton>(window, "closeButton");
    QVERIFY(close && close->isVisible());
    QVERIFY(!child<QPushButton>(window, "minButton")->isVisible());
    close->click();
    // The deletion may happen after click() has returned, hence the wait. By the time the box is
    // gone, its window must be gone too.
    QTRY_VERIFY(!box);
    QVERIFY(!window);
    QCOMPARE(yes.count(), unanswered == "yes" ? 1 : 0);
    QCOMPARE(no.count(), unanswered == "no" ? 1 : 0);
    // For "none" this picks the no spy, which the two counts above have already shown to be empty,
    // so the argument check is skipped.
    const QSignalSpy &answered = unanswered == "yes" ? yes : no;
    if (!answered.isEmpty())
        QCOMPARE(answered.first().first().toBool(), false);
}

void tst_CommonMessageBox::clickAnswersOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addRow("yes") << "btnYes";
    QTest::addRow("no") << "btnNo";
}

// Set 1 answers no by default when left unanswered. After a click that default must stay silent:
// otherwise a click on yes would also count one no, and a click on no would count two.
void tst_CommonMessageBox::clickAnswersOnce()
{
    QFETCH(QString, button);

    QPointer<CommonMessageBox> box = new CommonMessageBox(nullptr, 1);
    QSignalSpy yes(box.data(), &CommonMessageBox::onEndByClickedYes);
    QSignalSpy no(box.data(), &CommonMessageBox::onEndByClickedNo);
    box->show();
    child<QPushButton>(box, qPrintable(button))->click();
    QTRY_VERIFY(!box);
    QCOMPARE(yes.count(), button == "btnYes" ? 1 : 0);
    QCOMPARE(no.count(), button == "btnNo" ? 1 : 0);
}

void tst_CommonMessageBox::highlightAndOrder()
{
    // Never shown, so it does not delete itself and the unique_ptr is the sole owner.
    std::unique_ptr<CommonMessageBox> box(new CommonMessageBox(nullptr, 2));
    box->setHighlightButton(1);
    // Order 2 puts the no button on the left and yes on the right; order 1, below, puts yes on the
    // left. The buttons are moved between two area widgets, so the parent's name tells the side.
    box->setButtonOrder(2);
    auto *btnYes = child<PlatformPushButtonBig>(box.get(), "btnYes");
    auto *btnNo = child<PlatformPushButtonBig>(box.get(), "btnNo");
    QCOMPARE(btnNo->parentWidget()->objectName(), QStringLiteral("button_area_left"));
    QCOMPARE(btnYes->parentWidget()->objectName(), QStringLiteral("button_area_right"));
    QCOMPARE(btnNo->styleSheet(), MessageBoxClient::highlightedButtonStyle());
    QCOMPARE(btnYes->styleSheet(), MessageBoxClient::plainButtonStyle());

    box->setButtonOrder(1);
    // A number other than 1 also ends with the no button highlighted.
    box->setHighlightButton(5);
    QCOMPARE(btnYes->parentWidget()->objectName(), QStringLiteral("button_area_left"));
    QCOMPARE(btnNo->styleSheet(), MessageBoxClient::highlightedButtonStyle());

    box->setButtonTexts("Send", "Keep");
    QCOMPARE(btnYes->text(), QStringLiteral("Send"));
    QCOMPARE(btnNo->text(), QStringLiteral("Keep"));
}

void tst_CommonMessageBox::linksAreReportedNotOpened()
{
    std::unique_ptr<CommonMessageBox> box(new CommonMessageBox(nullptr, 5));
    QSignalSpy links(box.get(), &CommonMessageBox::onTextLinkActivated);
    box->setContent("See <a href=\"https://example.invalid/x\">this</a>", true);
    auto *label = child<PlatformLabelBig>(box.get(), "contentText");
    QCOMPARE(label->textFormat(), Qt::RichText);
    QVERIFY(!label->openExternalLinks());
    // Emitted directly instead of clicking, which would depend on where the text is laid out.
    emit label->linkActivated("https://example.invalid/x");
    QCOMPARE(links.count(), 1);
    QCOMPARE(links.first().first().toString(), QStringLiteral("https://example.invalid/x"));
}

void tst_CommonMessageBox::outsideTextStaysPlain()
{
    std::unique_ptr<CommonMessageBox> box(new CommonMessageBox(nullptr, 5));
    // Text from outside may look like markup. With false as second argument it has to show
    // literally, without loading an image or forming a link.
    const QString outside = QStringLiteral("<img src=x><a href=\"y\">Group</a>");
    box->setContent(outside, false);
    box->setTitle(outside);
    auto *label = child<PlatformLabelBig>(box.get(), "contentText");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), outside);
    QCOMPARE(child<PlatformCheckBoxCustom>(box.get(), "title")->text(), outside);
}

void tst_CommonMessageBox::modalOverTheOwner()
{
    Owner owner;
    owner.setGeometry(50, 40, 700, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    QPointer<CommonMessageBox> box = new CommonMessageBox(&owner, 3);
    QSignalSpy yes(box.data(), &CommonMessageBox::onEndByClickedYes);
    box->show(); // returns at once; the answer comes later
    QPointer<QWidget> window = box->boxWindow();
    QCOMPARE(window->parentWidget(), &owner);
    QCOMPARE(window->windowModality(), Qt::WindowModal);
    QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    // Centred on the owner: x = 50 + 170 = 220 and y = 40 + 139 = 179.
    QCOMPARE(window->geometry(), QRect(50 + (700 - 360) / 2, 40 + (500 - 222) / 2, 360, 222));
    QTRY_VERIFY(owner.blocked > 0);
    // The owner is blocked, yet no answer exists so far: show() does not wait for one.
    QVERIFY(yes.isEmpty());

    child<PlatformPushButtonBig>(box, "btnYes")->click();
    QTRY_VERIFY(!box);
    QCOMPARE(yes.count(), 1);
}

void tst_CommonMessageBox::deletedByItsCreator()
{
    auto *box = new CommonMessageBox(nullptr, 4);
    QSignalSpy yes(box, &CommonMessageBox::onEndByClickedYes);
    delete box; // never shown
    // The destructor itself sends the default answer, so a caller waiting for a signal gets one
    // even from a box that was never shown. Set 4 defaults to yes, set 2 below to no.
    QCOMPARE(yes.count(), 1);

    // Shown: the window goes with it, and nothing is deleted twice.
    box = new CommonMessageBox(nullptr, 2);
    QSignalSpy no(box, &CommonMessageBox::onEndByClickedNo);
    box->show();
    QPointer<QWidget> window = box->boxWindow();
    delete box;
    QVERIFY(!window);
    QCOMPARE(no.count(), 1);
}

void tst_CommonMessageBox::answerSlotDeletes_data()
{
    QTest::addColumn<bool>("deleteOwner");
    QTest::addRow("the box") << false;
    QTest::addRow("the owner, and so the box") << true;
}

// A caller commonly reacts to the answer by deleting what asked; the box must
// not touch itself or its window once the slot has returned.
void tst_CommonMessageBox::answerSlotDeletes()
{
    QFETCH(bool, deleteOwner);
    auto *owner = new QWidget;
    owner->setGeometry(50, 40, 700, 500);
    owner->show();
    QPointer<CommonMessageBox> box = new CommonMessageBox(owner, 2);
    box->show();
    QPointer<QWidget> window = box->boxWindow();
    QPointer<QWidget> guardOwner = owner;
    int answers = 0;
    // The slot runs inside click(), so the box, its window and the clicked button are destroyed
    // while their code is still on the call stack.
    connect(box.data(), &CommonMessageBox::onEndByClickedYes, this, [&] {
        ++answers;
        if (deleteOwner)
            delete guardOwner.data();
        else
            delete box.data();
    });
    child<PlatformPushButtonBig>(box, "btnYes")->click();
    // Checked without waiting, because the slot deletes directly and not through the event loop.
    QVERIFY(!box);
    QVERIFY(!window);
    QCOMPARE(answers, 1);
    // Frees the owner in the row that deleted just the box; in the other row the QPointer is
    // already null and the delete does nothing.
    delete guardOwner.data();
}

QTEST_MAIN(tst_CommonMessageBox)
#include "tst_commonmessagebox.moc"
