/*
 * Checks the one-line text that stands for the last message of a chat, built from a whole message,
 * from a bare text and kind, or from the details of a recall. Data functions describe messages as
 * KernelMessageSpec values, receive() delivers them through the kernel driver as buddy, group or
 * account messages, and the IChatMsg that comes back goes to the function being checked. init()
 * rebuilds the same small store and default settings before each row, so a row may load an edition
 * or clear a flag without disturbing the next. Expected texts are largely bare translation keys,
 * because the one translator installed answers a single key.
 */
#include "conversation/lastmessagetext.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <functional>

#include "kernel/kerneldriver.h"
#include "settings/settings.h"

using kz::KernelDriver;
using kz::KernelMessageSpec;

namespace {

// The host's translations fill the formats that carry a name.
class HostTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself as empty. This one keeps its text in
    // translate(), so it has to say otherwise to count as a working translator when it is
    // installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *lpContext, const char *lpSource, const char *, int) const override
    {
        // Both context and key must match, so a lookup of the same key from another context stays
        // untranslated.
        if (qstrcmp(lpContext, "QObject") == 0
            && qstrcmp(lpSource, "WelcomeNewTgroupMemberHint") == 0)
            return QStringLiteral("Welcome %1!");
        // A null string means "no translation here", and Qt then falls back to the source text.
        // That is why rows expect keys such as "Tgroup_BeginClassHintText" word for word.
        return QString();
    }
};

// Me (1, shown as "Me"), my friends Bob (5) and "50%1 off" (6), a group
// (100) with a channel and its members Carl (7) and Ann (8, "Ann T." in the
// group), and a group without a channel (101).
const char kStore[] = R"({
    "self": {"id": 1, "name": "me", "nick": "Me"},
    "buddies": [{"id": 5, "name": "bob", "nick": "Bob"}, {"id": 6, "nick": "50%1 off"}],
    "groups": [
        {"id": 100, "name": "Physics", "available": true, "unreadAtMe": true,
         "members": [{"id": 1, "name": "me"}, {"id": 7, "name": "carl"},
                     {"id": 8, "name": "ann", "extra": "Ann T."}],
         "channel": {"atText": "mentioned you"}},
        {"id": 101, "name": "Maths", "available": true}
    ]
})";

// Selects which driver call receive() uses, and with it which ids are filled in.
enum Chat { Buddy, Tgroup, OA };

// The default text "hello" works as a marker: a row that expects "hello" shows that the kind was
// not replaced by a label and the message's own text came through.
KernelMessageSpec spec(unsigned uKind, const char *lpText = "hello")
{
    KernelMessageSpec s;
    s.uContentType = uKind;
    s.strText = QString::fromUtf8(lpText);
    return s;
}

// Takes and returns the spec by value, so calls can be nested and the caller's spec stays as it
// was. The QVariant keeps the type it is given: live record states go in as strings, posts kinds
// and broadcast states as ints.
KernelMessageSpec withExtra(KernelMessageSpec s, int iKey, const QVariant &value)
{
    s.extras.insert(iKey, value);
    return s;
}

// Sets the content apart from the text, so that a row can tell which of the two a summary reads.
KernelMessageSpec withContent(KernelMessageSpec s, const char *lpContent)
{
    s.strContent = QString::fromUtf8(lpContent);
    return s;
}

// Names left out become empty strings, which lets a row exercise the fallback from name to nick to
// id.
KernelMessageSpec withSender(
    KernelMessageSpec s, unsigned uSender, const char *lpName = "", const char *lpNick = "")
{
    s.uSenderId = uSender;
    s.strSenderName = QString::fromUtf8(lpName);
    s.strSenderNick = QString::fromUtf8(lpNick);
    return s;
}

// Marks the message as recalled. Whether uSender equals uRecaller decides the wording in a group:
// 7 and 7 gives "a message", 7 and 8 gives "a group member's message".
KernelMessageSpec recalled(
    KernelMessageSpec s, unsigned uSender, unsigned uRecaller, const char *lpRecallerName = "")
{
    s.uSenderId = uSender;
    s.iRecallMark = 1;
    s.uRecallerId = uRecaller;
    s.strRecallerName = QString::fromUtf8(lpRecallerName);
    return s;
}

// Fills in whatever ids the row left at 0 and hands the message to the driver. The spec is a copy,
// so the defaults never reach the row's own data. An id of 0 therefore cannot be tested through
// this helper.
IChatMsg *receive(Chat chat, KernelMessageSpec s)
{
    switch (chat) {
    case Buddy:
        // Only a missing sender is replaced. A recall by the stranger 9 keeps sender 9 while the
        // peer still becomes 5.
        if (s.uSenderId == 0)
            s.uSenderId = 5;
        // What I sent from another device belongs to a peer's conversation.
        if (s.uPeerId == 0)
            s.uPeerId = 5;
        return KernelDriver::receiveBuddyMessage(s);
    case Tgroup:
        if (s.uSenderId == 0)
            s.uSenderId = 7;
        if (s.uObjectId == 0)
            s.uObjectId = 100;
        return KernelDriver::receiveTgroupMessage(s);
    case OA:
        // Account 300 does not appear in kStore; the row that uses it needs only the account kind
        // of message.
        if (s.uObjectId == 0)
            s.uObjectId = 300;
        return KernelDriver::receiveOAMessage(s);
    }
    // Reached only by a value outside the enum, since each case returns.
    return nullptr;
}

// Settings that a row loads on top of the defaults. The third combines the first two, to show that
// their effects add up.
const QByteArray kAppStore = R"({"appStore": true})";
const QByteArray kAppType16 = R"({"appType": 16})";
const QByteArray kAppStoreType16 = R"({"appStore": true, "appType": 16})";

// The created hint is a prefix followed by up to two parts, joined without spaces, so the expected
// texts are built by plain concatenation.
const QString kCreatedPrefix = QStringLiteral("chat_item_syshint_tgroupCreated_prefix");
const QString kCreatedShare = QStringLiteral("chat_item_syshint_tgroupCreated_shareTgroup");
// Two keys run together, the joining "or" and the invitation, because they appear and disappear as
// one.
const QString kCreatedInvite = QStringLiteral(
    "chat_item_syshint_tgroupCreated_orchat_item_syshint_tgroupCreated_inviteUser");

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace and before
// the first addColumn() or QFETCH that uses the type.
Q_DECLARE_METATYPE(KernelMessageSpec)
Q_DECLARE_METATYPE(Chat)
using TextOf = std::function<QString()>;
// Lets a data row carry code instead of a value, which recallTexts_data() needs.
Q_DECLARE_METATYPE(TextOf)

class tst_LastMessageText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // QtTest pairs a slot with the one of the same name ending in _data. The data function runs
    // once, before init() is called for its first row, so it must not depend on the store that
    // init() loads.
    void messageSummaries_data();
    void messageSummaries();
    void pairSummaries_data();
    void pairSummaries();
    void recallTexts_data();
    void recallTexts();
    void recalledGroupMessageClearsAtMe();
    void nothingWithoutMessageOrDataCentre();
    void longTextsAreBounded_data();
    void longTextsAreBounded();
    void longMessageSummaries();

private:
    // installTranslator() keeps just the pointer, so the translator must outlive the tests; as a
    // member it lasts as long as the test object.
    HostTranslator m_translator;
};

void tst_LastMessageText::initTestCase()
{
    // Installed once for the whole run, as init() leaves translators alone.
    QCoreApplication::installTranslator(&m_translator);
}

// Runs before each test function and again before each data row. The edition rows and the at-me
// test change shared state and rely on this to undo it.
void tst_LastMessageText::init()
{
    // nothingWithoutMessageOrDataCentre() leaves the data centre switched off, and the tests after
    // it need it back, so the state must be rebuilt here rather than at the end of a test.
    KernelDriver::reset();
    QString error;
    // When this fails, QtTest skips the test function, and the loader's own message tells what was
    // wrong with the store.
    QVERIFY2(KernelDriver::loadJson(kStore, &error), qPrintable(error));
    Settings::instance()->resetToDefaults();
}

void tst_LastMessageText::messageSummaries_data()
{
    QTest::addColumn<Chat>("chat");
    QTest::addColumn<KernelMessageSpec>("message");
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QString>("expected");

    // An omitted edition is an empty array, which messageSummaries() takes as "leave the settings
    // at their defaults".
    auto row = [](const char *name, Chat chat, const KernelMessageSpec &s, const QString &expected,
                   const QByteArray &edition = QByteArray()) {
        // Values must be streamed in the order of the addColumn() calls, which is not the order of
        // this lambda's parameters. The name goes through "%s" because addRow() treats its first
        // argument as a printf format.
        QTest::addRow("%s", name) << chat << s << edition << expected;
    };

    // Kinds 1, 2, 19, 105 and 123 behave like plain text, kind 0.
    row("0 text", Buddy, spec(0), "hello");
    row("1 as text", Buddy, spec(1), "hello");
    row("2 as text", Tgroup, spec(2), "hello");
    row("19 as text", Tgroup, spec(19), "hello");
    row("105 as text", Tgroup, spec(105), "hello");
    row("123 as text", Tgroup, spec(123), "hello");
    // From here on a fixed label in brackets replaces the text, so "hello" must not show.
    row("3 group file", Tgroup, spec(3), "[Tgroup_VFile_File]");
    row("4 file", Buddy, spec(4), "[ChatItem_RecvFileSuccess]");
    row("6 card", Buddy, spec(6), "[FlockSetting_FlockCard]");
    row("8 voice", Buddy, spec(8), "[ChatItem_VoiceMsg]");
    row("12 homework", Tgroup, spec(12), "[Hand in assignment]");
    row("16 exercise", Tgroup, spec(16), "[Exercise]");

    // The state is compared as a string: "0" announces a lesson, while "00", although equal as a
    // number, counts as a finished record, and so does a missing state.
    row("7 foreshow", Tgroup, withExtra(spec(7), ChatMsgExtraLiveRecordState, "0"),
        "[Live Foreshow]");
    row("7 record 1", Tgroup, withExtra(spec(7), ChatMsgExtraLiveRecordState, "1"),
        "[Record Over]");
    row("7 record other", Tgroup, withExtra(spec(7), ChatMsgExtraLiveRecordState, "00"),
        "[Record Over]");
    row("7 record absent", Tgroup, spec(7), "[Record Over]");
    // The app store edition shows nothing for kind 7, even with the state that would otherwise
    // give the foreshow label.
    row("7 app store", Tgroup, withExtra(spec(7), ChatMsgExtraLiveRecordState, "0"), "", kAppStore);

    // A known code after "[x]" gives the emotion's name and an unknown one the general label. A
    // text without "[x]" is shown as it is, here "e0001", and the differing content "raw" does not
    // appear.
    row("10 known emotion", Buddy, spec(10, "[x]e0001"), "[Smile]");
    row("10 unknown emotion", Buddy, spec(10, "[x]e9999"), "[Emotion icons]");
    row("10 text differs from content", Buddy, withContent(spec(10, "e0001"), "raw"), "e0001");

    // Only posts kind 2 means assignments; 1 and a missing value both read as posts.
    row("11 assignments", Tgroup, withExtra(spec(11), ChatMsgExtraPostsKind, 2), "[Assignments]");
    row("11 posts", Tgroup, withExtra(spec(11), ChatMsgExtraPostsKind, 1), "[Posts]");
    row("11 posts absent", Tgroup, spec(11), "[Posts]");
    row("11 app store", Tgroup, spec(11), "", kAppStore);
    row("14 share card", Buddy, spec(14), "[ShareCard_LastMsgHint]");
    row("14 app store", Buddy, spec(14), "", kAppStore);

    // States 1 and 2 have sentences of their own. State 3 or none at all falls back to the
    // message's text.
    row("15 on air", Tgroup, withExtra(spec(15), ChatMsgExtraBroadcastState, 1),
        "The broadcast is on! Come and join it!");
    row("15 over", Tgroup, withExtra(spec(15), ChatMsgExtraBroadcastState, 2),
        "The broadcast is over! Follow me to attend the next class!");
    row("15 other state", Tgroup, withExtra(spec(15), ChatMsgExtraBroadcastState, 3), "hello");
    row("15 no state", Tgroup, spec(15), "hello");

    // The wording follows the ranking text in the extras, not the message text. The last-week and
    // this-week rows share one sentence, "总排行" gives the total one, and "排行榜" matches neither and
    // leaves "hello".
    row("18 last week", Tgroup, withExtra(spec(18), ChatMsgExtraRankingText, "上周排行"),
        "[ranking]Last week's ranking came out!");
    row("18 this week", Tgroup, withExtra(spec(18), ChatMsgExtraRankingText, "本周之星"),
        "[ranking]Last week's ranking came out!");
    row("18 total", Tgroup, withExtra(spec(18), ChatMsgExtraRankingText, "总排行"),
        "[ranking]Total ranking came out!");
    row("18 neither", Tgroup, withExtra(spec(18), ChatMsgExtraRankingText, "排行榜"), "hello");
    row("18 no ranking", Tgroup, spec(18), "hello");
    row("18 app store", Tgroup, withExtra(spec(18), ChatMsgExtraRankingText, "总排行"), "",
        kAppStore);

    // One spec is changed step by step. Streaming a row copies the spec, so a later change of
    // iSubType does not reach rows already added, but the subtype must be set before its row()
    // call.
    KernelMessageSpec hint = spec(101);
    row("101/0 new friend", Buddy, hint, "Chat_Hint7_NewFriend");
    hint.iSubType = 7;
    row("101/7 prompt", Tgroup, hint, "Tgroup_ChatMsg_SystemPrompt");
    hint.iSubType = 9;
    row("101/9 prompt", Tgroup, hint, "Tgroup_ChatMsg_SystemPrompt");
    hint.iSubType = 11;
    // The notice names its sender as the message does, "Ann", although the group knows member 8 as
    // "Ann T.".
    row("101/11 notice", Tgroup, withSender(hint, 8, "Ann"), "Ann issued a notice");
    hint.iSubType = 3;
    row("101/3 as text", Tgroup, hint, "hello");

    row("102 class begins", Tgroup, spec(102), "Tgroup_BeginClassHintText");
    row("103 class ends", Tgroup, spec(103), "Tgroup_EndClassHintText");
    row("104 group file", Tgroup, spec(104), "[Group File]");
    // The app store edition drops the share part and type 16 drops the invitation. With both, only
    // the prefix is left.
    row("106 created", Tgroup, spec(106), kCreatedPrefix + kCreatedShare + kCreatedInvite);
    row("106 created, app store", Tgroup, spec(106), kCreatedPrefix + kCreatedInvite, kAppStore);
    row("106 created, type 16", Tgroup, spec(106), kCreatedPrefix + kCreatedShare, kAppType16);
    row("106 created, app store and type 16", Tgroup, spec(106), kCreatedPrefix, kAppStoreType16);
    row("107 indexable", Tgroup, spec(107), "IndexableTgroupHint Setting");
    row("108 membership", Tgroup, spec(108), "RequestTgroupMembershipSuccessHint");
    row("109 membership", Tgroup, spec(109), "RequestTgroupMembershipSuccessHint");
    // User 42 is not in the store, so the name has to come from the message: "Dan" wins over
    // "Danny", the nick serves when the name is empty, and the id when both are.
    row("110 welcome by name", Tgroup, withSender(spec(110), 42, "Dan", "Danny"), "Welcome Dan!");
    row("110 welcome by nick", Tgroup, withSender(spec(110), 42, "", "Danny"), "Welcome Danny!");
    row("110 welcome by id", Tgroup, withSender(spec(110), 42), "Welcome 42!");
    row("111 not indexable", Tgroup, spec(111), "CantNotIndexableTgroupHint Setting");
    row("114 established", Tgroup, spec(114),
        "FinishEstablishTgroupHint EditTgroupProfile Or ShareTgroup");
    row("115 no bother", Tgroup, spec(115),
        "Tgroup_Msg_No_Bother_Chat_Tips1 Tgroup_Msg_No_Bother_Chat_Setting "
        "Tgroup_Msg_No_Bother_Chat_Tips2");
    row("116 no bother set", Tgroup, spec(116),
        "Tgroup_Msg_No_Bother_Auto_Set_Tips Tgroup_Msg_No_Bother_Auto_Set_Modify");

    // The relation flag chooses between friends and following, and only in a buddy chat. In a
    // group the same message keeps its own text.
    KernelMessageSpec relation = spec(121);
    relation.bFriendRelation = true;
    row("121 friends", Buddy, relation, "[You are friends now]");
    row("121 following", Buddy, spec(121), "[Following now]");
    row("121 in a group", Tgroup, relation, "hello");

    // Put together from the store: "@", my nick "Me", a space, and the atText "mentioned you" of
    // group 100's channel.
    row("122 at me", Tgroup, spec(122), "@Me mentioned you");
    row("122 in a buddy chat", Buddy, spec(122), "hello");
    // Group 101 has no channel and so no atText, which leaves the message's own text.
    KernelMessageSpec noChannel = spec(122);
    noChannel.uObjectId = 101;
    row("122 without the group's channel", Tgroup, noChannel, "hello");

    // A recalled message never shows its content, whatever its kind.
    row("recalled by a friend", Buddy, recalled(spec(4), 5, 5), "Bob has recalled a message");
    // User 9 is not a friend and the message carries no name, so the id stands in for it.
    row("recalled by a stranger", Buddy, recalled(spec(0), 9, 9), "9 has recalled a message");
    row("recalled by me", Buddy, recalled(spec(121), 1, 1), "You've recalled a message");
    // The name itself contains "%1". Filling the sentence with one arg() call after another would
    // let a later value land inside the name, so it must come out unchanged.
    row("recalled by a friend named with a marker", Buddy, recalled(spec(0), 6, 6),
        "50%1 off has recalled a message");
    row("group message recalled by its sender", Tgroup, recalled(spec(0), 7, 7, "carl"),
        "carl has recalled a message");
    // Recaller 8 differs from sender 7, hence the manager's wording. The group's "Ann T." takes
    // precedence over the "ann" in the message.
    row("group message recalled by a manager", Tgroup, recalled(spec(3), 7, 8, "ann"),
        "Ann T. has recalled a group member's message");
    // User 9 is not a member of the group, so the name that came with the recall is used.
    row("group message recalled by someone unknown", Tgroup, recalled(spec(0), 9, 9, "Zed"),
        "Zed has recalled a message");
    row("own group message recalled by me", Tgroup, recalled(spec(7), 1, 1),
        "You've recalled a message");
    row("member's message recalled by me", Tgroup, recalled(spec(122), 7, 1),
        "You've recalled a group member's message");
    // An account message has no recall sentence, and its text "hello" must not show either.
    row("recalled account message", OA, recalled(spec(0), 300, 300), "");
}

void tst_LastMessageText::messageSummaries()
{
    QFETCH(Chat, chat);
    QFETCH(KernelMessageSpec, message);
    QFETCH(QByteArray, edition);
    QFETCH(QString, expected);

    // The edition goes on top of the defaults set by init(), and has to be in place before the
    // summary is asked for.
    if (!edition.isEmpty())
        QVERIFY(Settings::instance()->loadJson(edition));
    IChatMsg *pMessage = receive(chat, message);
    // A null message also yields an empty summary, and QCOMPARE treats null and empty strings as
    // equal. Without this check the rows that expect "" would pass even if nothing had been
    // received.
    QVERIFY(pMessage);
    QCOMPARE(conversationLastMessageText(pMessage), expected);
}

// This function sees a text and a kind but no sender, subtype or extras, so kinds that depend on
// those have less to show than in messageSummaries_data().
void tst_LastMessageText::pairSummaries_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QString>("expected");

    auto row = [](int kind, const QString &expected, const QByteArray &edition = QByteArray(),
                   const QByteArray &text = "hello") {
        // Rows are named after their kind, for example "7" and "7 app store", so a kind can appear
        // once with and once without an edition.
        QTest::addRow("%d%s", kind, edition.isEmpty() ? "" : " app store")
            << text << kind << edition << expected;
    };
    // Added by hand because row() would name it "0", like the row after it.
    QTest::addRow("null text") << QByteArray() << 0 << QByteArray() << QString();
    row(0, "hello");
    row(3, "[Tgroup_VFile_File]");
    row(4, "[ChatItem_RecvFileSuccess]");
    row(6, "[FlockSetting_FlockCard]");
    row(8, "[ChatItem_VoiceMsg]");
    row(16, "[Exercise]");
    // Kinds 7, 11 and 12 use other keys here than for a whole message: "[Tgroup_Live_RecordOver]"
    // against "[Record Over]". The two sets of expectations have to be kept apart.
    row(7, "[Tgroup_Live_RecordOver]");
    row(7, "", kAppStore);
    row(11, "[Main7.0_Posts]");
    row(11, "", kAppStore);
    row(12, "[Main7.0_Homework]");
    row(14, "[ShareCard_LastMsgHint]");
    row(14, "", kAppStore);
    row(102, "Tgroup_BeginClassHintText");
    row(104, "[Group File]");
    row(106, kCreatedPrefix + kCreatedInvite, kAppStore);
    row(109, "RequestTgroupMembershipSuccessHint");
    // For kind 110 the text is the newcomer's name, so "Eve" becomes "Welcome Eve!".
    row(110, "Welcome Eve!", QByteArray(), "Eve");
    row(114, "FinishEstablishTgroupHint EditTgroupProfile Or ShareTgroup");
    row(116, "Tgroup_Msg_No_Bother_Auto_Set_Tips Tgroup_Msg_No_Bother_Auto_Set_Modify");
    // With no relation flag to read, kind 121 comes out as following.
    row(121, "[Following now]");
    // These give nothing rather than "hello", including kinds 1 and 2, which a whole message shows
    // as text.
    for (int kind : {1, 2, 10, 15, 18, 99, 101, 122})
        row(kind, "");
}

void tst_LastMessageText::pairSummaries()
{
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(QByteArray, edition);
    QFETCH(QString, expected);

    if (!edition.isEmpty())
        QVERIFY(Settings::instance()->loadJson(edition));
    // constData() never returns null, not even for a null QByteArray, so the null case has to be
    // passed on explicitly.
    QCOMPARE(groupLastMessageText(
                 text.isNull() ? nullptr : text.constData(), static_cast<eChatMsgType>(kind)),
        expected);
}

// Rows hold lambdas because names are looked up in the store, which init() loads only after this
// function has run.
void tst_LastMessageText::recallTexts_data()
{
    QTest::addColumn<TextOf>("textOf");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, TextOf textOf, const QString &expected) {
        QTest::addRow("%s", name) << textOf << expected;
    };
    // A mark of 0 means not recalled and returns the text. Both 1 and 2 appear below as recalled.
    row(
        "buddy, not recalled", [] { return recallText(5, "hi", 0); }, "hi");
    row(
        "buddy, by me", [] { return recallText(1, "hi", 1); }, "You've recalled a message");
    row(
        "buddy, by a friend", [] { return recallText(5, "hi", 2); }, "Bob has recalled a message");
    // Here an unknown recaller gives back the original text, or an empty one for null, whereas the
    // summary of a whole message falls back to the id.
    row(
        "buddy, by a stranger", [] { return recallText(9, "hi", 1); }, "hi");
    row(
        "buddy, by a stranger, no text", [] { return recallText(9, nullptr, 1); }, "");
    row(
        "group, not recalled", [] { return groupRecallText(100, "hi", 7, 8, "Ann", 0); }, "hi");
    row(
        "group, own message by me", [] { return groupRecallText(100, "hi", 1, 1, "me", 1); },
        "You've recalled a message");
    row(
        "group, member's message by me", [] { return groupRecallText(100, "hi", 7, 1, "me", 1); },
        "You've recalled a group member's message");
    row(
        "group, by its sender", [] { return groupRecallText(100, "hi", 8, 8, "Ann", 1); },
        "Ann has recalled a message");
    // The name passed in is used as it stands: "Ann", not the group's "Ann T.".
    row(
        "group, by a manager", [] { return groupRecallText(100, "hi", 7, 8, "Ann", 1); },
        "Ann has recalled a group member's message");
    row(
        "recaller not in the group",
        [] { return recallerDisplayName(receive(Tgroup, recalled(spec(0), 7, 9, "Zed"))); }, "Zed");
    row(
        "recaller named by the group",
        [] { return recallerDisplayName(receive(Tgroup, recalled(spec(0), 7, 8, "ann"))); },
        "Ann T.");
}

void tst_LastMessageText::recallTexts()
{
    QFETCH(TextOf, textOf);
    QFETCH(QString, expected);
    // The lambda runs only now, with the store freshly loaded.
    QCOMPARE(textOf(), expected);
}

void tst_LastMessageText::recalledGroupMessageClearsAtMe()
{
    // Asked for once and read three times: the object follows later changes, so the last check
    // sees the flag cleared.
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(100);
    QVERIFY(pInfo);
    QVERIFY(pInfo->HasUnreadAtMe());
    // The returned text is ignored, as only the effect on the flag matters. The ordinary message
    // has to come first, because the recalled one clears the flag for good.
    conversationLastMessageText(receive(Tgroup, spec(0)));
    QVERIFY(pInfo->HasUnreadAtMe());
    conversationLastMessageText(receive(Tgroup, recalled(spec(0), 7, 8)));
    QVERIFY(!pInfo->HasUnreadAtMe());
}

void tst_LastMessageText::nothingWithoutMessageOrDataCentre()
{
    QCOMPARE(conversationLastMessageText(nullptr), QString());
    QCOMPARE(recallTextOfMessage(nullptr), QString());
    QCOMPARE(recallerDisplayName(nullptr), QString());

    // Received while the data centre is still on, so that only the summary meets its absence. Kind
    // 0 would otherwise give "hello".
    IChatMsg *pMessage = receive(Buddy, spec(0));
    QVERIFY(pMessage);
    KernelDriver::setServiceEnabled(kz::KernelService::DataCenter, false);
    QCOMPARE(conversationLastMessageText(pMessage), QString());
}

void tst_LastMessageText::longTextsAreBounded_data()
{
    // The limit counts UTF-16 units, the unit of QString::size(), and the ellipsis comes on top: a
    // cut text may have n + 1 units.
    const int n = kSummaryChars;
    const QString ellipsis(QChar(0x2026));
    // Three bytes each in UTF-8, one UTF-16 unit each.
    const QString han(QChar(0x4E0A));
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("summary");

    QTest::addRow("short") << "hello"
                           << "hello";
    QTest::addRow("just fits") << QString(n, 'a') << QString(n, 'a');
    QTest::addRow("one more") << QString(n + 1, 'a') << QString(n, 'a') + ellipsis;
    QTest::addRow("ten megabytes") << QString(10 * 1024 * 1024, 'a') << QString(n, 'a') + ellipsis;
    // After a leading "a", n - 1 of these characters take 3n - 2 bytes, so a cut at 3n bytes would
    // leave two bytes of the next one.
    QTest::addRow("three bytes a character") << han.repeated(n + 1) << han.repeated(n) + ellipsis;
    // The byte bound falls inside a character: it is left out whole.
    QTest::addRow("cut inside a character")
        << "a" + han.repeated(n + 1) << "a" + han.repeated(n - 1) + ellipsis;
    // The emoji would fill units n and n + 1. Keeping half of it would leave a lone surrogate, so
    // the result stops at n - 1 units.
    QTest::addRow("pair across the bound")
        << QString(n - 1, 'a') + emoji + "b" << QString(n - 1, 'a') + ellipsis;
    // Two units each, so n / 2 of them fit. Integer division also covers an odd n, where the last
    // unit stays unused.
    QTest::addRow("pairs all along") << emoji.repeated(n) << emoji.repeated(n / 2) + ellipsis;
}

// A peer decides how long a message is: a summary reads and keeps only the
// start of it.
void tst_LastMessageText::longTextsAreBounded()
{
    QFETCH(QString, text);
    QFETCH(QString, summary);
    const QByteArray utf8 = text.toUtf8();
    // The same text goes in as UTF-8 and as a QString, and both ways must cut at the same place.
    QCOMPARE(summaryFromUtf8(utf8.constData()), summary);
    QCOMPARE(boundedSummary(text), summary);
    // Checked with isNull() because QCOMPARE would accept an empty string as well.
    QVERIFY(summaryFromUtf8(nullptr).isNull());
}

// Applies the bound through the public functions, with a text eight times the limit, so that none
// of them passes a long text on whole.
void tst_LastMessageText::longMessageSummaries()
{
    const QString strLong(kSummaryChars * 8, QLatin1Char('a'));
    const QString strBounded = QString(kSummaryChars, QLatin1Char('a')) + QChar(0x2026);
    QCOMPARE(conversationLastMessageText(receive(Buddy, spec(0, qPrintable(strLong)))), strBounded);
    QCOMPARE(groupLastMessageText(qPrintable(strLong), eChatMsgType(0)), strBounded);
    QCOMPARE(recallText(5, qPrintable(strLong), 0), strBounded);
    // Here the long part is the sender's name, which is placed inside a sentence. The words around
    // it come on top of the name's own bound, hence the looser limit of twice kSummaryChars; an
    // uncut name would exceed it four times over.
    KernelMessageSpec notice = withSender(spec(101), 7, qPrintable(strLong));
    notice.iSubType = 11;
    QVERIFY(conversationLastMessageText(receive(Tgroup, notice)).size() <= 2 * kSummaryChars);
}

// No widgets are involved, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_LastMessageText)
#include "tst_lastmessagetext.moc"
