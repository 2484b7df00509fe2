/*
 * Turns an address of the client's own URL schemes into an AppSchemeAction that says what is asked
 * for, without acting on it. parse tries the "deredazi" commands, then "veduzoderuvor" for an
 * address of another scheme or without a "?", and last the send-message form. commandOf picks the
 * command name and SchemeQuery reads the parameters, both splitting at the last "?". A result of
 * kind NotTaken lets parse go on to the send-message form; other kinds end the search.
 */
#include "webview/appschemeparser.h"

#include <QHash>
#include <QStringList>
#include <QUrl>

#include "settings/urlentries.h"
#include "shell/kinds.h"
#include "toolkit/customevent.h"
#include "webview/fieldtext.h"
#include "webview/owndomains.h"

namespace {

const QLatin1String kDeredazi("deredazi");
const QLatin1String kVeduzoderuvor("veduzoderuvor");

AppSchemeAction event(
    int command, int param1 = 0, int param2 = 0, const QString &text = {}, bool flag = false)
{
    AppSchemeAction action;
    action.kind = AppSchemeAction::PostEvent;
    action.command = command;
    action.param1 = param1;
    action.param2 = param2;
    action.text = text;
    action.flag = flag;
    return action;
}

// Counts as taken, so parse stops here and does not try the send-message form.
AppSchemeAction nothing()
{
    AppSchemeAction action;
    action.kind = AppSchemeAction::Nothing;
    return action;
}

QString queryOf(const QString &address)
{
    const int question = address.lastIndexOf(QLatin1Char('?'));
    return question < 0 ? address : address.mid(question + 1);
}

// The values of a query by key. A part belongs to the first key it contains
// (without regard to case), and a later part overrides an earlier one: the
// rules the client's pages were written against.
class SchemeQuery
{
public:
    // The order of keys decides when a part contains several. With keys domain and id,
    // "domain=1&userid=5&id=7" stores id as 5 first and then as 7.
    SchemeQuery(const QString &address, const QStringList &keys)
    {
        const QStringList parts = queryOf(address).split(QLatin1Char('&'));
        for (const QString &part : parts) {
            for (const QString &key : keys) {
                if (!part.contains(key, Qt::CaseInsensitive))
                    continue;
                const int equals = part.indexOf(QLatin1Char('='));
                // Splits at the first "=", so a value may hold more of them. A part without one
                // becomes its own value: "id" alone reads as the text "id" and the number 0.
                m_values.insert(key, equals < 0 ? part : part.mid(equals + 1));
                break;
            }
        }
    }

    QString text(const QString &key) const
    {
        // Decoded only after the split at "&", so an encoded "%26" stays inside its value. A
        // missing key gives an empty string.
        return QUrl::fromPercentEncoding(m_values.value(key).toUtf8());
    }
    // Reads the value without percent-decoding it, and gives 0 for a missing key, for text that is
    // no number and for overflow: "4294967296" is 0 here, while u64 keeps it.
    uint u32(const QString &key) const { return m_values.value(key).toUInt(); }
    quint64 u64(const QString &key) const { return m_values.value(key).toULongLong(); }

private:
    QHash<QString, QString> m_values;
};

// The domain picks the frame passed as param1 and the id becomes param2: "domain=2&id=7" posts
// ChatFrameTgroup and 7. The domain is compared as text, so "02" is unknown.
AppSchemeAction imchat(const QString &address)
{
    const SchemeQuery query(address, {QStringLiteral("domain"), QStringLiteral("id")});
    const QString domain = query.text(QStringLiteral("domain"));
    const int id = int(query.u32(QStringLiteral("id")));
    if (domain == QLatin1String("1"))
        return event(CustomCmdOpenChat, ChatFrameBuddy, id);
    if (domain == QLatin1String("2"))
        return event(CustomCmdOpenChat, ChatFrameTgroup, id);
    if (domain == QLatin1String("4"))
        return event(CustomCmdOpenChat, ChatFrameOA, id);
    return nothing();
}

AppSchemeAction browser(const QString &address)
{
    const SchemeQuery query(address,
        {QStringLiteral("url"), QStringLiteral("autologin"), QStringLiteral("newbrowser")});
    const QString url = query.text(QStringLiteral("url"));
    const bool autoLogin = query.text(QStringLiteral("autologin"))
                               .compare(QLatin1String("true"), Qt::CaseInsensitive)
        == 0;
    // The sign-in flag needs both the page's request and an own address, tested on the same
    // decoded text that is posted.
    return event(CustomCmdOpenUrl, 1, 0, url, autoLogin && AppScheme::signInAllowed(url));
}

AppSchemeAction webview(const QString &address, const QString &key)
{
    const SchemeQuery query(address, {key});
    return event(CustomCmdOpenWebview, 0, 0, query.text(key));
}

AppSchemeAction window(const QString &address)
{
    // Re-encoded field by field: a decoded "&" inside a value would otherwise
    // become a field of its own in the application's parse.
    AppSchemeAction action;
    action.kind = AppSchemeAction::OpenWindow;
    action.command = CustomCmdOpenWindow;
    // A value "a%26b%3Dc" is decoded to "a&b=c" and encoded back, so it still arrives as one
    // value. Fields without a name are dropped.
    action.text = FieldText::encode(FieldText::decode(queryOf(address)));
    return action;
}

AppSchemeAction invoke(const QString &address)
{
    const SchemeQuery query(address,
        {QStringLiteral("method"), QStringLiteral("params"), QStringLiteral("callbackId")});
    AppSchemeAction action;
    action.kind = AppSchemeAction::PageCommand;
    action.method = query.text(QStringLiteral("method"));
    action.params = query.text(QStringLiteral("params"));
    action.callbackId = query.text(QStringLiteral("callbackId"));
    return action;
}

// Compares whole names, so "webv" does not match "webview" and the order of the tests does not
// matter.
bool isCommand(const QString &command, const char *name)
{
    return command.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// A page address from a template of the settings, filled in one pass.
AppSchemeAction page(const QString &address, QString (*entry)(), const QStringList &keys)
{
    const SchemeQuery query(address, keys);
    QStringList values;
    // The order of keys must be that of the template's placeholders. For
    // "postDetail?postId=5000000000&type=2" the values are "5000000000" and "2"; a missing or
    // unreadable one becomes "0".
    for (int i = 0; i < keys.size(); ++i) {
        // The first key of every templated row is a 64-bit id, the rest 32-bit.
        values << (i == 0 ? QString::number(query.u64(keys.at(i)))
                          : QString::number(query.u32(keys.at(i))));
    }
    QString url = entry();
    switch (values.size()) {
    case 1:
        url = url.arg(values.at(0));
        break;
    case 2:
        url = url.arg(values.at(0), values.at(1));
        break;
    // Reads three values, so a row must have one to three keys; an empty list would be read out of
    // range.
    default:
        url = url.arg(values.at(0), values.at(1), values.at(2));
        break;
    }
    return event(CustomCmdOpenWebview, 0, 0, url);
}

AppSchemeAction sendMessage(const QString &address)
{
    const QString rest = address.mid(kDeredazi.size() + 1);
    if (AppScheme::schemeOf(address) != kDeredazi
        || !rest.startsWith(QLatin1String("//sendmsg"), Qt::CaseInsensitive))
        return {};
    const int id = int(address.mid(address.lastIndexOf(QLatin1Char('=')) + 1).toUInt());
    if (address.contains(QLatin1String("talkuserid="), Qt::CaseInsensitive))
        return event(CustomCmdOpenChat, ChatFrameBuddy, id);
    if (address.contains(QLatin1String("groupid="), Qt::CaseInsensitive))
        return event(CustomCmdOpenChat, ChatFrameTgroup, id);
    return {};
}

} // namespace

namespace AppScheme {

QString schemeOf(const QString &address)
{
    const int colon = address.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return QString();
    for (int i = 0; i < colon; ++i) {
        const QChar c = address.at(i);
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        const bool other = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')
            || c == QLatin1Char('-') || c == QLatin1Char('.');
        // The first character must be a letter. Any other sign before the colon means there is no
        // scheme: "a/b:c" is refused at the "/".
        if (!letter && (i == 0 || !other))
            return QString();
    }
    return address.left(colon).toLower();
}

QString commandOf(const QString &address)
{
    const int question = address.lastIndexOf(QLatin1Char('?'));
    if (question < 0)
        return address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
    // With the "?" at 0 the search would start from -1, which Qt takes as the last character, and
    // could find a "/" behind the "?".
    const int slash = question == 0 ? -1 : address.lastIndexOf(QLatin1Char('/'), question - 1);
    return address.mid(slash + 1, question - slash - 1);
}

bool signInAllowed(const QString &target)
{
    return OwnDomains::isOwnAddress(target);
}

AppSchemeAction parseDeredazi(const QString &address)
{
    // A "deredazi" address without a "?" goes this way too; the prefix test there refuses it, and
    // parse can still try sendMessage.
    if (schemeOf(address) != kDeredazi || !address.contains(QLatin1Char('?')))
        return parseVeduzoderuvor(address);
    const QString command = commandOf(address);
    if (isCommand(command, "imchat"))
        return imchat(address);
    if (isCommand(command, "browser"))
        return browser(address);
    if (isCommand(command, "window"))
        return window(address);
    if (isCommand(command, "webview"))
        return webview(address, QStringLiteral("url"));
    if (isCommand(command, "invoke"))
        return invoke(address);
    return {};
}

AppSchemeAction parseVeduzoderuvor(const QString &address)
{
    const QString base
        = kVeduzoderuvor + QLatin1String("://") + UrlEntries::webHost() + QLatin1Char('/');
    // Case matters here, unlike in command names. The "/" closing the prefix keeps out a longer
    // host that merely begins with the own one.
    if (!address.startsWith(base))
        return {};
    const QString command = commandOf(address);
    if (isCommand(command, "imchat"))
        return imchat(address);
    if (isCommand(command, "browser"))
        return browser(address);
    if (isCommand(command, "webv"))
        return webview(address, QStringLiteral("url"));
    if (isCommand(command, "groupchat")) {
        const SchemeQuery query(address, {QStringLiteral("id")});
        return event(CustomCmdOpenChat, ChatFrameTgroup, int(query.u32(QStringLiteral("id"))));
    }
    if (isCommand(command, "tab_discovery_course"))
        return event(CustomCmdSwitchTab, FormMainTabFoundpage);
    if (isCommand(command, "tab_addressbook"))
        return event(CustomCmdSwitchTab, FormMainTabClasscharts);
    if (isCommand(command, "tab_me"))
        return event(CustomCmdSwitchTab, FormMainTabSelfcenter);
    if (isCommand(command, "tab_schedule"))
        return event(CustomCmdSwitchTab, FormMainTabLive);
    if (isCommand(command, "tab_discovery"))
        return event(CustomCmdSwitchTab, FormMainTabFoundpage);

    struct PageRow
    {
        const char *command;
        QString (*entry)();
        QStringList keys;
    };
    const PageRow rows[] = {
        {"page", &UrlEntries::userHome, {QStringLiteral("id")}},
        {"program", &UrlEntries::programDetailUrl, {QStringLiteral("videoId")}},
        {"programme", &UrlEntries::programUrl, {QStringLiteral("programmeId")}},
        {"postDetail", &UrlEntries::topicDetail,
            {QStringLiteral("postId"), QStringLiteral("type")}},
        {"replyDetail", &UrlEntries::topicReplyDetail,
            {QStringLiteral("postId"), QStringLiteral("replyId")}},
        {"course_detail", &UrlEntries::courseDetails, {QStringLiteral("courseId")}},
        {"assignment", &UrlEntries::assignmentDetail,
            {QStringLiteral("postId"), QStringLiteral("type")}},
        {"assignment_reply", &UrlEntries::assignmentReplyDetail,
            {QStringLiteral("postId"), QStringLiteral("replyId"), QStringLiteral("type")}},
    };
    for (const PageRow &row : rows) {
        if (isCommand(command, row.command))
            return page(address, row.entry, row.keys);
    }
    return {};
}

AppSchemeAction parse(const QString &address)
{
    if (address.isEmpty())
        return {};
    const AppSchemeAction action = parseDeredazi(address);
    if (action.taken())
        return action;
    return sendMessage(address);
}

} // namespace AppScheme
