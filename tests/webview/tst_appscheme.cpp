/*
 * Feeds addresses of the two application schemes to the web widget and compares the custom events
 * they post with the expected ones. Each row of the main table gives an address, whether the
 * handler reports it as taken, and the events in their text form; the same address then goes to
 * the free parser, which answers for the second scheme only. Further tests cover invoke links, the
 * rule for which pages may be signed in to, and how the command is cut out of an address. The
 * widget is made once, after the settings are reset, because the expected page addresses contain
 * the default web host.
 */
#include "webview/zbwebcombinationwidget.h"

#include <QSignalSpy>
#include <QtTest>

#include "settings/settings.h"
#include "support/customeventcatcher.h"
#include "webview/appschemeparser.h"

// The client's own URL schemes, through the widget's handler as a jump URL
// reaches it; the gate in front of it is tested with the real engine.
class tst_AppScheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addressesBecomeCommands_data();
    void addressesBecomeCommands();
    void invokeLinksReachOnlyTheDispatcher();
    void signInOnlyToOwnPages_data();
    void signInOnlyToOwnPages();
    void commandSlices_data();
    void commandSlices();

private:
    // Shared by the tests that go through the handler, so a test must not leave it in a state that
    // changes the next one.
    ZBWebCombinationWidget *m_pWidget = nullptr;
};

void tst_AppScheme::initTestCase()
{
    // A web host stored in the settings would make the expected addresses below wrong, so the
    // defaults are restored and the host is checked first.
    Settings::instance()->resetToDefaults();
    QCOMPARE(Settings::instance()->webHost(), QString("www.zembra.com"));
    m_pWidget = new ZBWebCombinationWidget;
}

void tst_AppScheme::addressesBecomeCommands_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("events");

    // Builds the one-entry list that the catcher is compared with: ev(5, 4, 123, false, "") gives
    // CustomEvent(5, 4, 123, false, ""). The flag and the text go in with one arg() call, which
    // does not rescan what it inserts, so percent escapes in an expected text stay as they are.
    const auto ev = [](int command, int p1, int p2, bool flag, const QString &text) {
        return QStringList {QStringLiteral("CustomEvent(%1, %2, %3, %4, \"%5\")")
                                .arg(command)
                                .arg(p1)
                                .arg(p2)
                                .arg(flag ? "true" : "false", text)};
    };
    const QString v = QStringLiteral("veduzoderuvor://www.zembra.com/");
    const QString web = QStringLiteral("https://www.zembra.com/");

    // In these rows domain 2 comes out as first parameter 4, domain 1 as 2 and domain 4 as 8, with
    // the id behind it. Being taken and posting are separate answers: domain 3 counts as taken
    // although no event follows.
    QTest::addRow("imchat group") << "deredazi://x/imchat?domain=2&id=123" << true
                                  << ev(5, 4, 123, false, "");
    QTest::addRow("imchat buddy") << "deredazi://x/imchat?domain=1&id=5" << true
                                  << ev(5, 2, 5, false, "");
    QTest::addRow("imchat account, command in capitals")
        << "deredazi://x/IMCHAT?domain=4&id=9" << true << ev(5, 8, 9, false, "");
    QTest::addRow("imchat other domain posts nothing")
        << "deredazi://x/imchat?domain=3&id=123" << true << QStringList();
    // "userid" contains "id", so userid=7 replaces the 5 read just before it.
    QTest::addRow("a part belongs to the key it contains; the last wins")
        << "deredazi://x/imchat?domain=1&id=5&userid=7" << true << ev(5, 2, 7, false, "");
    // An unreadable number does not stop the command; it is posted with id 0.
    QTest::addRow("malformed id is 0")
        << "deredazi://x/imchat?domain=1&id=abc" << true << ev(5, 2, 0, false, "");
    QTest::addRow("scheme in capitals")
        << "DEREDAZI://x/imchat?domain=1&id=5" << true << ev(5, 2, 5, false, "");
    // The value a%3Fb arrives as a?b. The sign-in flag stays false although autologin is asked
    // for, and signInAllowed() refuses the same text further down.
    QTest::addRow("browser decodes its url")
        << "deredazi://x/browser?url=a%3Fb&autologin=TRUE" << true << ev(7, 1, 0, false, "a?b");
    QTest::addRow("browser signs in to an own page")
        << "deredazi://x/browser?url=https%3A%2F%2Fwww.zembra.com%2Fp&autologin=true&newbrowser=1"
        << true << ev(7, 1, 0, true, web + "p");
    // "redirect_url" contains "url" and comes last, so its value becomes the target. The flag has
    // to be decided on that final target: judged on the first url it would be true, and the
    // sign-in would go to a foreign host.
    QTest::addRow("a trailing part takes the url, and the sign-in goes")
        << "deredazi://x/browser?url=https%3A%2F%2Fwww.zembra.com%2Fp&autologin=true"
           "&redirect_url=https://evil.test/"
        << true << ev(7, 1, 0, false, "https://evil.test/");
    // The query is passed on still encoded. Decoding it here would turn %26width%3D9 into a field
    // of its own, next to the real width=300.
    QTest::addRow("window fields stay fields")
        << "deredazi://x/window?url=https%3A%2F%2Fa.test%2Fp%3Fx%3D1%26width%3D9&title=t"
           "&width=300&height=200"
        << true
        << ev(12, -1, 0, false,
               "url=https%3A%2F%2Fa.test%2Fp%3Fx%3D1%26width%3D9&title=t&width=300&height=200");
    QTest::addRow("webview") << "deredazi://x/webview?url=https%3A%2F%2Fa.test%2Fx" << true
                             << ev(2, 0, 0, false, "https://a.test/x");
    QTest::addRow("deredazi command of no row")
        << "deredazi://x/nosuch?a=1" << false << QStringList();
    // Without a question mark this scheme's command is refused, whereas the tab commands of the
    // other scheme below need no query.
    QTest::addRow("deredazi without a query") << "deredazi://x/imchat" << false << QStringList();
    // Here the key picks the kind of chat: talkuserid gives the 2 that domain=1 gives above,
    // groupid the 4 of domain=2. The word itself is matched in either case.
    QTest::addRow("send-message form, buddy")
        << "deredazi://sendmsg?talkuserid=88" << true << ev(5, 2, 88, false, "");
    QTest::addRow("send-message form, group")
        << "deredazi://SendMsg?groupid=7" << true << ev(5, 4, 7, false, "");
    QTest::addRow("send-message form without a key")
        << "deredazi://sendmsg?other=1" << false << QStringList();
    // In this row and the next two the scheme's name stands inside an ordinary web address. Only
    // an address that begins with the scheme may count, otherwise a web page's query could trigger
    // commands.
    QTest::addRow("web address with the word and a query")
        << web + "deredazi/imchat?domain=1&id=5" << false << QStringList();
    QTest::addRow("web address carrying a deredazi address")
        << "https://a.test/p?next=deredazi://x/imchat%3Fdomain=1%26id=5" << false << QStringList();
    QTest::addRow("web address with a send-message tail")
        << "https://a.test/?deredazi://sendmsg?talkuserid=88" << false << QStringList();

    QTest::addRow("tab_me without a query") << v + "tab_me" << true << ev(1, 2, 0, false, "");
    QTest::addRow("tab_discovery_course")
        << v + "tab_discovery_course" << true << ev(1, 3, 0, false, "");
    QTest::addRow("tab_addressbook") << v + "tab_addressbook" << true << ev(1, 5, 0, false, "");
    QTest::addRow("tab_schedule") << v + "tab_schedule" << true << ev(1, 6, 0, false, "");
    QTest::addRow("tab_discovery") << v + "tab_discovery?x=1" << true << ev(1, 3, 0, false, "");
    // Unlike the first scheme, this base is compared with its case, and host and position count as
    // well: another host, or the base in the middle of an address, is refused.
    QTest::addRow("base in capitals")
        << "VEDUZODERUVOR://www.zembra.com/tab_me" << false << QStringList();
    QTest::addRow("another host") << "veduzoderuvor://other.test/tab_me" << false << QStringList();
    QTest::addRow("base inside another address")
        << "https://a.test/veduzoderuvor://www.zembra.com/tab_me" << false << QStringList();
    QTest::addRow("v imchat") << v + "imchat?domain=4&id=3" << true << ev(5, 8, 3, false, "");
    QTest::addRow("v browser") << v + "browser?url=https%3A%2F%2Fa.test&autologin=true" << true
                               << ev(7, 1, 0, false, "https://a.test");
    QTest::addRow("webv") << v + "webv?url=https%3A%2F%2Fa.test%2Fw" << true
                          << ev(2, 0, 0, false, "https://a.test/w");
    QTest::addRow("groupchat") << v + "groupchat?id=5" << true << ev(5, 4, 5, false, "");
    // The id is 2^64 - 1, the largest unsigned 64-bit value; a signed or 32-bit conversion would
    // not bring it through unchanged.
    QTest::addRow("page, 64-bit id") << v + "page?id=18446744073709551615" << true
                                     << ev(2, 0, 0, false, web + "user/18446744073709551615");
    QTest::addRow("page, malformed id")
        << v + "page?id=x" << true << ev(2, 0, 0, false, web + "user/0");
    // "programme" begins with "program", so commands have to be compared whole; a prefix match
    // would send the next row to the wrong page.
    QTest::addRow("program") << v + "program?videoId=5" << true
                             << ev(2, 0, 0, false, web + "program/video/5");
    QTest::addRow("programme") << v + "programme?programmeId=6" << true
                               << ev(2, 0, 0, false, web + "programme/6");
    QTest::addRow("postDetail") << v + "postDetail?postId=1&type=2" << true
                                << ev(2, 0, 0, false, web + "post/1?type=2");
    QTest::addRow("replyDetail") << v + "replyDetail?postId=1&replyId=2" << true
                                 << ev(2, 0, 0, false, web + "post/1/reply/2");
    QTest::addRow("course_detail")
        << v + "course_detail?courseId=9" << true << ev(2, 0, 0, false, web + "course/9");
    QTest::addRow("assignment") << v + "assignment?postId=1&type=2" << true
                                << ev(2, 0, 0, false, web + "assignment/1?type=2");
    // Values are placed by key, not by position: type=3, replyId=2, postId=1 still gives
    // assignment/1/reply/2?type=3.
    QTest::addRow("assignment_reply, values in order")
        << v + "assignment_reply?type=3&replyId=2&postId=1" << true
        << ev(2, 0, 0, false, web + "assignment/1/reply/2?type=3");
    QTest::addRow("veduzoderuvor command of no row") << v + "nosuch" << false << QStringList();
    QTest::addRow("empty") << "" << false << QStringList();
}

void tst_AppScheme::addressesBecomeCommands()
{
    QFETCH(QString, address);
    QFETCH(bool, taken);
    QFETCH(QStringList, events);

    // The window command carries the widget's instance id.
    events.replaceInStrings("CustomEvent(12, -1,",
        QStringLiteral("CustomEvent(12, %1,").arg(m_pWidget->getInstanceId()));
    // Created before the call, so that it is already there when the event is posted.
    CustomEventCatcher catcher;
    QCOMPARE(m_pWidget->handleAppSchemeUrl(address), taken);
    QCOMPARE(catcher.delivered(), events);

    // The free function serves the second scheme alone.
    const bool second = address.startsWith("veduzoderuvor:");
    // A second catcher keeps its own list, so the last comparison covers the free function's
    // events alone.
    CustomEventCatcher again;
    // For the first scheme the free function must return false and post nothing, even where the
    // widget has just taken the same address.
    QCOMPARE(parseAppSchemeUrl(address), second && taken);
    QCOMPARE(again.delivered(), second ? events : QStringList());
}

void tst_AppScheme::invokeLinksReachOnlyTheDispatcher()
{
    // Watches the signal by which a page's calls leave the widget; it has to stay silent for the
    // whole test.
    QSignalSpy toForm(m_pWidget, &ZBWebCombinationWidget::jsInvoke);
    CustomEventCatcher catcher;
    QVERIFY(m_pWidget->handleAppSchemeUrl(
        "deredazi://x/invoke?method=enterGroup&params=%7B%22id%22%3A5%7D&callbackId=c1"));
    // The encoded params decode to {"id":5}, and enterGroup posts the same event as a groupchat
    // address with id 5.
    QCOMPARE(catcher.delivered(), QStringList {"CustomEvent(5, 4, 5, false, \"\")"});

    // A command the dispatcher does not know is dropped: no way to the form.
    QVERIFY(m_pWidget->handleAppSchemeUrl(
        "deredazi://x/invoke?method=password_focus&params=&callbackId=c2"));
    // An unknown method still returns true: the link counts as handled, though nothing comes of
    // it. The event count therefore stays at the 1 from enterGroup.
    QVERIFY(m_pWidget->handleDeredaziUrl("deredazi://x/invoke?method=nosuch"));
    QCOMPARE(catcher.delivered().size(), 1);
    QCOMPARE(toForm.size(), 0);
}

void tst_AppScheme::signInOnlyToOwnPages_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");

    QTest::addRow("own host") << "https://www.zembra.com/p" << true;
    // The bare domain is accepted as well, not just hosts below it.
    QTest::addRow("own domain itself") << "https://dravelo.cn/" << true;
    QTest::addRow("second list") << "https://x.zembraedu.com/" << true;
    // The own host alone is not enough; the scheme has to be https.
    QTest::addRow("plain http") << "http://www.zembra.com/p" << false;
    // This host ends with the own domain's letters but lacks the dot in front of them, so a plain
    // comparison of endings would wrongly accept it.
    QTest::addRow("look-alike host") << "https://evilzembra.com/" << false;
    // The reverse case: the own name stands at the front, but the end of a host decides whom it
    // belongs to.
    QTest::addRow("own name as a sub-domain of another")
        << "https://zembra.com.evil.test/" << false;
    // Text before the @ is user information, so the host here is evil.test.
    QTest::addRow("user part") << "https://www.zembra.com@evil.test/" << false;
    // The literal holds one backslash. Browsers read it as a slash in an https address and go to
    // evil.test, while a parser that does not would take the part after the @ for the host.
    QTest::addRow("backslash trick") << "https://evil.test\\@www.zembra.com/" << false;
    QTest::addRow("not an address") << "a?b" << false;
    QTest::addRow("empty") << "" << false;
}

void tst_AppScheme::signInOnlyToOwnPages()
{
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    QCOMPARE(AppScheme::signInAllowed(target), allowed);
}

void tst_AppScheme::commandSlices_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("command");

    // The rows fix one rule: cut at the last question mark, then take what follows the last slash
    // before it. Without a question mark the cut is the end of the address, without a slash the
    // start.
    QTest::addRow("plain") << "deredazi://x/imchat?domain=1"
                           << "imchat";
    QTest::addRow("no query") << "veduzoderuvor://h/tab_me"
                              << "tab_me";
    QTest::addRow("slash after the question mark") << "deredazi://x/browser?url=https://a.test/p"
                                                   << "browser";
    // The last question mark is the one behind "p", so "p" is the result and not "browser". A
    // question mark inside a value has to arrive as %3F for the command to be found.
    QTest::addRow("question mark in a value") << "deredazi://x/browser?url=https://a.test/p?q=1"
                                              << "p";
    QTest::addRow("no slash") << "imchat?x"
                              << "imchat";
}

void tst_AppScheme::commandSlices()
{
    QFETCH(QString, address);
    QFETCH(QString, command);
    QCOMPARE(AppScheme::commandOf(address), command);
}

QTEST_MAIN(tst_AppScheme)
#include "tst_appscheme.moc"
