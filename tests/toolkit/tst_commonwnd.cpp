#include "toolkit/commonwnd.h"

#include "toolkit/clipedwindowforwin.h"
#include "toolkit/commonwndcontainer.h"
#include "toolkit/commonwndlife.h"
#include "toolkit/customtitlebarwin.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QtTest>

#include <memory>

// A form whose size the next construction takes.
class SizedForm : public QWidget
{
    Q_OBJECT

public:
    static QSize s_nextSize;
    static QSize s_nextMinimum;

    explicit SizedForm(QWidget *parent)
        : QWidget(parent)
    {
        setMinimumSize(s_nextMinimum);
        resize(s_nextSize);
    }

    CommonWndDelegate *m_pWndDelegate = nullptr;
};

QSize SizedForm::s_nextSize(400, 300);
QSize SizedForm::s_nextMinimum(0, 0);

class CountingContainer : public CommonWndContainer
{
public:
    void onWindowDestroyed() override { ++notices; }
    int notices = 0;
};

class tst_CommonWnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsFitsAndCentres_data();
    void showsFitsAndCentres();
    void hostsTheFormUnderTheMask();
    void resizableRule_data();
    void resizableRule();
    void clientSize();
    void windowClosedFirst();
    void containerDeletedFirst();
    void lifeKeepsOneEntryPerWindow();
    void showRestores_data();
    void showRestores();
};

using Wnd = CommonWnd<SizedForm>;

void tst_CommonWnd::init()
{
    SizedForm::s_nextSize = QSize(400, 300);
    SizedForm::s_nextMinimum = QSize(0, 0);
}

void tst_CommonWnd::showsFitsAndCentres_data()
{
    QTest::addColumn<QSize>("formSize");
    QTest::addColumn<QSize>("formMinimum");

    QTest::addRow("smaller than the screen") << QSize(400, 300) << QSize(200, 100);
    QTest::addRow("larger than the screen") << QSize(3000, 2000) << QSize(2500, 150);
}

void tst_CommonWnd::showsFitsAndCentres()
{
    QFETCH(QSize, formSize);
    QFETCH(QSize, formMinimum);
    SizedForm::s_nextSize = formSize;
    SizedForm::s_nextMinimum = formMinimum;

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize expected = formSize.boundedTo(available.size());
    Wnd wnd(1, 0, false);
    ClipedWindowForWin *window = wnd.window();
    QVERIFY(window->isVisible());
    QCOMPARE(window->size(), expected);
    QCOMPARE(wnd.client()->size(), expected);
    QCOMPARE(window->minimumSize(), formMinimum.boundedTo(available.size()));
    QCOMPARE(window->pos(),
        QPoint(available.x() + (available.width() - expected.width()) / 2,
            available.y() + (available.height() - expected.height()) / 2));
    QCOMPARE(wnd.getClientWidth(), expected.width());
    QCOMPARE(wnd.getClientHeight(), expected.height());
    QCOMPARE(wnd.getWindowPos(), window->pos());
}

void tst_CommonWnd::hostsTheFormUnderTheMask()
{
    qputenv("GLOABLE_MASK_STYLE", "background: rgba(0, 0, 0, 40);");
    Wnd wnd(1, 0, false);
    qunsetenv("GLOABLE_MASK_STYLE");

    SizedForm *form = wnd.client();
    QCOMPARE(form->m_pWndDelegate, static_cast<CommonWndDelegate *>(&wnd));
    auto *frame = qobject_cast<QFrame *>(form->parentWidget());
    QVERIFY(frame);
    QCOMPARE(wnd.window()->clientWidget(), frame);
    auto *mask = frame->findChild<QFrame *>("GLOABLE_MASK_STYLE");
    QVERIFY(mask);
    QCOMPARE(mask->styleSheet(), QStringLiteral("background: rgba(0, 0, 0, 40);"));
    QVERIFY(mask->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto *stack = qobject_cast<QStackedLayout *>(frame->layout());
    QCOMPARE(stack->stackingMode(), QStackedLayout::StackAll);
    QCOMPARE(stack->currentWidget(), mask);
    QVERIFY(form->isVisible());
    // The mask lies over the form.
    QVERIFY(frame->children().indexOf(mask) > frame->children().indexOf(form));
}

void tst_CommonWnd::resizableRule_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<bool>("fromFlags");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<bool>("expected");

    QTest::addRow("maximise button") << 14u << true << false << true;
    QTest::addRow("close only") << 2u << true << true << false;
    QTest::addRow("told resizable") << 2u << false << true << true;
    QTest::addRow("told fixed") << 14u << false << false << false;
}

void tst_CommonWnd::resizableRule()
{
    QFETCH(uint, flags);
    QFETCH(bool, fromFlags);
    QFETCH(bool, resizable);
    QFETCH(bool, expected);

    Wnd wnd(1, 0, false);
    ClipedWindowForWin *window = wnd.window();
    window->setFixedSize(420, 320);
    wnd.setButtonFlags(flags, fromFlags, resizable);

    QCOMPARE(wnd.isResizable(), expected);
    QCOMPARE(window->isResizable(), expected);
    QCOMPARE(window->getTitleBar()->buttonFlags(), flags);
    QCOMPARE(window->size(), QSize(420, 320));
    if (expected) {
        QCOMPARE(window->minimumSize(), QSize(100, 100));
        QCOMPARE(window->maximumSize(), QSize(99999, 99999));
    } else {
        QCOMPARE(window->minimumSize(), QSize(420, 320));
        QCOMPARE(window->maximumSize(), QSize(420, 320));
    }

    // A window that was not fixed keeps its limits.
    Wnd loose(1, 0, false);
    loose.window()->setMinimumSize(150, 120);
    loose.setButtonFlags(14, true, false);
    QCOMPARE(loose.window()->minimumSize(), QSize(150, 120));

    // Without a title bar there is nothing to set.
    Wnd bare(1, 2, false);
    bare.setButtonFlags(2, true, false);
    QVERIFY(bare.window()->isResizable());
    QVERIFY(bare.window()->minimumSize() != bare.window()->maximumSize());
}

void tst_CommonWnd::clientSize()
{
    Wnd fixed(1, 0, false);
    fixed.setButtonFlags(2, true, false);
    fixed.setClientSize(500, 400);
    QCOMPARE(fixed.window()->size(), QSize(500, 400));
    QCOMPARE(fixed.window()->maximumSize(), QSize(500, 400));

    Wnd resizable(1, 0, false);
    resizable.setButtonFlags(14, true, false);
    const QSize minimum = resizable.window()->minimumSize();
    const QSize maximum = resizable.window()->maximumSize();
    resizable.setClientSize(500, 400);
    QCOMPARE(resizable.window()->size(), QSize(500, 400));
    QCOMPARE(resizable.window()->minimumSize(), minimum);
    QCOMPARE(resizable.window()->maximumSize(), maximum);
}

void tst_CommonWnd::windowClosedFirst()
{
    auto wnd = std::make_unique<Wnd>(1, 0, false);
    QPointer<ClipedWindowForWin> window = wnd->window();
    QPointer<SizedForm> form = wnd->client();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->findChild<QPushButton *>("closeButton")->click();
    QTRY_VERIFY(!window);
    QVERIFY(!form);

    QVERIFY(!wnd->window());
    QVERIFY(!wnd->client());
    QCOMPARE(wnd->getClientWidth(), 0);
    QCOMPARE(wnd->getClientHeight(), 0);
    QCOMPARE(wnd->getWindowPos(), QPoint(0, 0));
    wnd->show();
    wnd->setClientSize(10, 10);
    wnd.reset(); // deletes nothing twice
}

void tst_CommonWnd::containerDeletedFirst()
{
    auto wnd = std::make_unique<Wnd>(1, 0, false);
    QPointer<ClipedWindowForWin> window = wnd->window();
    QVERIFY(CommonWndLife::instance()->contains(window));
    wnd.reset();
    QVERIFY(!window);
}

void tst_CommonWnd::lifeKeepsOneEntryPerWindow()
{
    CountingContainer first;
    CountingContainer second;
    auto window = std::make_unique<QObject>();
    CommonWndLife::instance()->add(&first, window.get());
    CommonWndLife::instance()->add(&first, window.get());
    CommonWndLife::instance()->add(&second, window.get());
    CommonWndLife::instance()->add(nullptr, window.get());
    window.reset();
    QCOMPARE(first.notices, 0);
    QCOMPARE(second.notices, 1);

    // A removed container hears nothing more.
    auto other = std::make_unique<QObject>();
    CommonWndLife::instance()->add(&first, other.get());
    CommonWndLife::instance()->remove(&first);
    QVERIFY(!CommonWndLife::instance()->contains(other.get()));
    other.reset();
    QCOMPARE(first.notices, 0);
}

void tst_CommonWnd::showRestores_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("maximised");

    QTest::addRow("minimised") << "min" << false;
    QTest::addRow("minimised from maximised") << "maxmin" << true;
    QTest::addRow("maximised") << "max" << true;
    QTest::addRow("hidden") << "hidden" << false;
}

void tst_CommonWnd::showRestores()
{
    QFETCH(QString, before);
    QFETCH(bool, maximised);

    Wnd wnd(1, 0, false);
    ClipedWindowForWin *window = wnd.window();
    if (before.startsWith("max"))
        window->showMaximized();
    if (before.endsWith("min"))
        window->showMinimized();
    if (before == "hidden")
        wnd.hide();
    QTRY_COMPARE(window->isMinimized(), before.endsWith("min"));

    wnd.show();
    QTRY_VERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    QCOMPARE(window->isMaximized(), maximised);
}

QTEST_MAIN(tst_CommonWnd)
#include "tst_commonwnd.moc"
