/*
 * Turns kernel messages into the one-line texts under a conversation's name.
 * conversationLastMessageText() starts from a message object and sends a recalled one to
 * recallTextOfMessage() before it looks at the kind; groupLastMessageText() has only a text and a
 * kind. Both hand the kinds with fixed wording to sharedSummary(). recallText() and
 * groupRecallText() word a recall from loose values, the functions taking an IChatMsg from the
 * object. Text converted from UTF-8 here goes through summaryFromUtf8(), so its length is bounded.
 */
#include "conversation/lastmessagetext.h"

#include <QObject>

#include "features/uichatemotionconfig.h"
#include "kernel/kernel.h"
#include "settings/settings.h"

QString boundedSummary(const QString &text)
{
    // Sizes are in UTF-16 units and the ellipsis comes on top: 1024 units return unchanged, while
    // 1025 become 1024 plus the ellipsis.
    if (text.size() <= kSummaryChars)
        return text;
    int nCut = kSummaryChars;
    // A cut right after a high surrogate would leave half a character, so the whole pair is
    // dropped and 1023 units remain.
    if (text.at(nCut - 1).isHighSurrogate())
        --nCut;
    return text.left(nCut) + QChar(0x2026);
}

QString summaryFromUtf8(const char *lpText)
{
    if (!lpText)
        return QString();
    // A UTF-16 unit takes at most three bytes (a pair of them four).
    constexpr uint kMaxBytes = 3 * kSummaryChars;
    // Looks at no more than 3 * 1024 + 1 = 3073 bytes, just enough to tell a text that fits from a
    // longer one without scanning all of it.
    uint nBytes = qstrnlen(lpText, kMaxBytes + 1);
    if (nBytes > kMaxBytes) {
        nBytes = kMaxBytes;
        // Not into the middle of a character: back to where the cut one starts.
        while (nBytes > 0 && (uchar(lpText[nBytes]) & 0xC0) == 0x80)
            --nBytes;
        // The ellipsis is added before bounding because the shortened text may fit the bound. Take
        // 1023 three-byte characters followed by a four-byte one: the cut moves back from byte
        // 3072 to 3069, 1023 units remain, and boundedSummary() alone would return them as if the
        // text ended there. If the bound does cut, this ellipsis is cut off and a new one takes
        // its place.
        return boundedSummary(QString::fromUtf8(lpText, int(nBytes)) + QChar(0x2026));
    }
    return boundedSummary(QString::fromUtf8(lpText, int(nBytes)));
}

namespace {

QString utf8(const char *lpText)
{
    return summaryFromUtf8(lpText);
}

QString bracketed(const QString &label)
{
    return QStringLiteral("[%1]").arg(label);
}

bool isMyself(unsigned uUserId)
{
    return uUserId == Util::Data::getMyselfID();
}

QString youRecalled(bool bOwnMessage)
{
    return bOwnMessage ? QObject::tr("You've recalled a message")
                       : QObject::tr("You've recalled a group member's message");
}

// The summaries the message path and the pair path share; false for a kind
// that is not one of them.
bool sharedSummary(eChatMsgType kind, QString *pText)
{
    QString &text = *pText;
    switch (kind) {
    case ChatMsgTgroupFile:
        text = bracketed(QObject::tr("Tgroup_VFile_File"));
        break;
    case ChatMsgFile:
        text = bracketed(QObject::tr("ChatItem_RecvFileSuccess"));
        break;
    case ChatMsgCard:
        text = bracketed(QObject::tr("FlockSetting_FlockCard"));
        break;
    case ChatMsgVoice:
        text = bracketed(QObject::tr("ChatItem_VoiceMsg"));
        break;
    case ChatMsgExercise:
        text = bracketed(QObject::tr("Exercise"));
        break;
    case ChatMsgShareCard:
        // In app-store mode the text stays empty but the function still returns true, so
        // conversationLastMessageText() shows an empty summary and does not fall back to the
        // message's own text.
        if (!Settings::forAppStore())
            text = bracketed(QObject::tr("ShareCard_LastMsgHint"));
        break;
    case ChatMsgBeginClass:
        text = QObject::tr("Tgroup_BeginClassHintText");
        break;
    case ChatMsgEndClass:
        text = QObject::tr("Tgroup_EndClassHintText");
        break;
    case ChatMsgGroupFile:
        text = QObject::tr("[Group File]");
        break;
    case ChatMsgTgroupCreated:
        text = QObject::tr("chat_item_syshint_tgroupCreated_prefix");
        // The two conditions are independent, so the hint consists of one to four pieces.
        if (!Settings::forAppStore())
            text += QObject::tr("chat_item_syshint_tgroupCreated_shareTgroup");
        if (!Settings::checkApptype(16)) {
            text += QObject::tr("chat_item_syshint_tgroupCreated_or");
            text += QObject::tr("chat_item_syshint_tgroupCreated_inviteUser");
        }
        break;
    case ChatMsgTgroupIndexable:
        text = QStringLiteral("%1 %2").arg(
            QObject::tr("IndexableTgroupHint"), QObject::tr("Setting"));
        break;
    case ChatMsgMembershipHint:
    case ChatMsgMembershipHint2:
        text = QObject::tr("RequestTgroupMembershipSuccessHint");
        break;
    case ChatMsgTgroupNotIndexable:
        text = QStringLiteral("%1 %2").arg(
            QObject::tr("CantNotIndexableTgroupHint"), QObject::tr("Setting"));
        break;
    case ChatMsgTgroupEstablished:
        text = QStringLiteral("%1 %2 %3 %4")
                   .arg(QObject::tr("FinishEstablishTgroupHint"), QObject::tr("EditTgroupProfile"),
                       QObject::tr("Or"), QObject::tr("ShareTgroup"));
        break;
    case ChatMsgNoBotherTips:
        text = QStringLiteral("%1 %2 %3")
                   .arg(QObject::tr("Tgroup_Msg_No_Bother_Chat_Tips1"),
                       QObject::tr("Tgroup_Msg_No_Bother_Chat_Setting"),
                       QObject::tr("Tgroup_Msg_No_Bother_Chat_Tips2"));
        break;
    case ChatMsgNoBotherAutoSet:
        text = QStringLiteral("%1 %2").arg(QObject::tr("Tgroup_Msg_No_Bother_Auto_Set_Tips"),
            QObject::tr("Tgroup_Msg_No_Bother_Auto_Set_Modify"));
        break;
    default:
        // Leaves the fallback to the caller: the message path then shows the message's own text,
        // the pair path nothing.
        return false;
    }
    return true;
}

QString welcomeText(const QString &memberName)
{
    return QObject::tr("WelcomeNewTgroupMemberHint").arg(memberName);
}

QString extraText(IChatMsg *pMessage, int iKey)
{
    auto *pExtra = dynamic_cast<IChatMsgExtra *>(pMessage);
    return pExtra ? utf8(pExtra->GetString(iKey)) : QString();
}

int extraInt(IChatMsg *pMessage, int iKey)
{
    // Zero is also the answer for a message without extras. The callers test for 1 or 2, so such a
    // message gets the general "Posts" label, or for a broadcast its own text.
    int iValue = 0;
    if (auto *pExtra = dynamic_cast<IChatMsgExtra *>(pMessage))
        pExtra->GetInt(iKey, &iValue);
    return iValue;
}

QString emotionSummary(IChatMsg *pMessage, const QString &text)
{
    // Only a text equal to the raw content is looked up as an emotion; a differing text is used as
    // it is. Both sides are bounded, so long ones are compared by their beginning.
    if (text != utf8(pMessage->GetContent()))
        return text;
    UIChatEmotionConfig *pConfig = UIChatEmotionConfig::instance();
    // The last five characters serve as the lookup key; a shorter text is passed whole.
    const QString desc = pConfig ? pConfig->getEmotionDesc(text.right(5)) : QString();
    if (desc.isEmpty())
        return QObject::tr("[Emotion icons]");
    return QStringLiteral("[%1]").arg(desc);
}

// The ranking text's week and total markers were read as code-page bytes on
// the systems first served; the characters themselves say the same without
// matching across character boundaries.
QString rankingSummary(IChatMsg *pMessage, const QString &text)
{
    const QString ranking = extraText(pMessage, ChatMsgExtraRankingText);
    // The weekly markers are tested first, so a text holding both a weekly and the total marker
    // counts as weekly.
    if (ranking.contains(QChar(0x4E0A)) || ranking.contains(QChar(0x5468))) // 上, 周
        return QObject::tr("[ranking]Last week's ranking came out!");
    if (ranking.contains(QChar(0x603B))) // 总
        return QObject::tr("[ranking]Total ranking came out!");
    return text;
}

QString sysHintSummary(IChatMsg *pMessage, const QString &text)
{
    switch (pMessage->GetSubType()) {
    case 0:
        return QObject::tr("Chat_Hint7_NewFriend");
    case 7:
    case 8:
    case 9:
        return QObject::tr("Tgroup_ChatMsg_SystemPrompt");
    case 11:
        return QObject::tr("%1 issued a notice").arg(utf8(pMessage->GetSenderName()));
    default:
        return text;
    }
}

QString newMemberName(IChatMsg *pMessage)
{
    // Tries the name, then the nickname, then the numeric ID, so the result is never empty: sender
    // 42 with neither name is shown as "42".
    QString name = utf8(pMessage->GetSenderName());
    if (name.isEmpty())
        name = utf8(pMessage->GetSenderNick());
    if (name.isEmpty())
        name = QString::number(pMessage->GetSenderID());
    return name;
}

QString atSummary(IChatMsg *pMessage, const QString &text)
{
    if (!dynamic_cast<ITgroupMsg *>(pMessage))
        return text;
    IMyselfUser *pMyself = Util::Data::getMySelfUser();
    ITgroupChannel *pChannel = Util::Data::getTgroupChannel(pMessage->GetObjectID());
    if (!pMyself || !pChannel)
        return text;
    // The name shown is that of the signed-in user, not of the sender, and the words after it come
    // from the channel. The message's own text serves only as the fallback above.
    const QString myName = Util::Form::getFriendUserDisplayName(Util::Data::getMyselfID(),
        pMyself->GetUserName(), pMyself->GetNickName(), pMyself->GetExtraName());
    return QStringLiteral("@%1 %2").arg(myName, utf8(pChannel->GetAtText()));
}

} // namespace

QString conversationLastMessageText(IChatMsg *pMessage)
{
    if (!pMessage || !kz::UtilKzBase::getDataCenter())
        return QString();
    const QString text = utf8(pMessage->GetText());
    // Tested ahead of the kind, so that no branch below can show the content of a recalled
    // message.
    if (pMessage->GetRecallMark() != 0)
        return recallTextOfMessage(pMessage);

    const bool bAppStore = Settings::forAppStore();
    const eChatMsgType kind = pMessage->GetContentType();
    switch (kind) {
    case ChatMsgLive:
        if (bAppStore)
            return QString();
        // Only the exact text "0" announces a coming broadcast. A message without this extra
        // yields an empty text and so reads as over.
        return extraText(pMessage, ChatMsgExtraLiveRecordState) == QLatin1String("0")
            ? bracketed(QObject::tr("Live Foreshow"))
            : bracketed(QObject::tr("Record Over"));
    case ChatMsgEmotion:
        return emotionSummary(pMessage, text);
    case ChatMsgPosts:
        if (bAppStore)
            return QString();
        return extraInt(pMessage, ChatMsgExtraPostsKind) == 2
            ? bracketed(QObject::tr("Assignments"))
            : bracketed(QObject::tr("Posts"));
    case ChatMsgHomework:
        return bracketed(QObject::tr("Hand in assignment"));
    case ChatMsgBroadcast:
        switch (extraInt(pMessage, ChatMsgExtraBroadcastState)) {
        case 1:
            return QObject::tr("The broadcast is on! Come and join it!");
        case 2:
            return QObject::tr("The broadcast is over! Follow me to attend the next class!");
        default:
            return text;
        }
    case ChatMsgRanking:
        return bAppStore ? QString() : rankingSummary(pMessage, text);
    case ChatMsgSysHint:
        return sysHintSummary(pMessage, text);
    case ChatMsgWelcomeMember:
        return welcomeText(newMemberName(pMessage));
    case ChatMsgRelationBuilt:
        // A message that is not an ISingleMsg cannot be asked about the relation and keeps its own
        // text.
        if (auto *pSingle = dynamic_cast<ISingleMsg *>(pMessage))
            return pSingle->IsFriendRelation() ? QObject::tr("[You are friends now]")
                                               : QObject::tr("[Following now]");
        return text;
    case ChatMsgAt:
        return atSummary(pMessage, text);
    default: {
        QString shared;
        return sharedSummary(kind, &shared) ? shared : text;
    }
    }
}

QString groupLastMessageText(const char *lpText, eChatMsgType kind)
{
    if (!lpText)
        return QString();
    const bool bAppStore = Settings::forAppStore();
    switch (kind) {
    case ChatMsgText:
        return utf8(lpText);
    case ChatMsgLive:
        return bAppStore ? QString() : bracketed(QObject::tr("Tgroup_Live_RecordOver"));
    case ChatMsgPosts:
        return bAppStore ? QString() : bracketed(QObject::tr("Main7.0_Posts"));
    case ChatMsgHomework:
        return bracketed(QObject::tr("Main7.0_Homework"));
    case ChatMsgWelcomeMember:
        // In the pair form the text itself is taken as the new member's name, whereas the message
        // path takes the name from the sender.
        return welcomeText(utf8(lpText));
    case ChatMsgRelationBuilt:
        // There is no object to ask whether the two are friends, so the follow wording is used for
        // both cases.
        return QObject::tr("[Following now]");
    default: {
        // Kinds whose summary needs the message object (emotions, broadcasts,
        // rankings, hints, @ messages) have none here.
        QString shared;
        // The result can be ignored: for a kind that is not shared the string stays empty, and
        // empty is the intended answer.
        sharedSummary(kind, &shared);
        return shared;
    }
    }
}

QString recallText(unsigned uPeerId, const char *lpText, int iRecallMark)
{
    if (iRecallMark == 0)
        return utf8(lpText);
    if (isMyself(uPeerId))
        return QObject::tr("You've recalled a message");
    if (Util::Data::getFriendUser(uPeerId))
        return QObject::tr("%1 has recalled a message")
            .arg(Util::Form::GetUniformUserDisplayName(uPeerId));
    return utf8(lpText);
}

QString groupRecallText(unsigned /*uGroupId*/, const char *lpText, unsigned uSenderId,
    unsigned uRecallerId, const char *lpRecallerName, int iRecallMark)
{
    if (iRecallMark == 0)
        return utf8(lpText);
    if (isMyself(uRecallerId))
        return youRecalled(uSenderId == uRecallerId);
    const QString name = utf8(lpRecallerName);
    return uSenderId == uRecallerId
        ? QObject::tr("%1 has recalled a message").arg(name)
        : QObject::tr("%1 has recalled a group member's message").arg(name);
}

QString recallTextOfMessage(IChatMsg *pMessage)
{
    if (!pMessage)
        return QString();
    switch (pMessage->GetMsgType()) {
    case MessageTypeTgroup:
        // This happens while the text is being made, so a caller that only wants the wording,
        // conversationLastMessageText() included, also resets the mark.
        // ItemFormTGroup::updateGroupDecorate() reads the unread @-me state from the same kind of
        // object. An unknown group is skipped and still gets its text.
        if (ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(pMessage->GetObjectID()))
            pInfo->SetUnreadAtMe(false);
        return groupMessageRecallText(pMessage);
    case MessageTypeBuddy:
        return messageRecallText(pMessage);
    default:
        return QString();
    }
}

// The name and the phrase go in one pass, so that a marker inside a user's
// name stays part of the name.
QString messageRecallText(IChatMsg *pMessage)
{
    if (!pMessage)
        return QString();
    // In a buddy conversation the sender is taken as the one who recalled; the recaller ID is not
    // read.
    const unsigned uSender = pMessage->GetSenderID();
    if (isMyself(uSender))
        return QObject::tr("You've recalled a message");
    return QStringLiteral("%1 %2").arg(
        Util::Form::GetUniformUserDisplayName(uSender), QObject::tr("has recalled a message"));
}

QString groupMessageRecallText(IChatMsg *pMessage)
{
    if (!pMessage)
        return QString();
    const unsigned uRecaller = pMessage->GetRecallerID();
    const unsigned uSender = pMessage->GetSenderID();
    // Same four cases as groupRecallText(), with the IDs read from the message.
    if (isMyself(uRecaller))
        return youRecalled(uSender == uRecaller);
    const QString phrase = uSender == uRecaller
        ? QObject::tr("has recalled a message")
        : QObject::tr("has recalled a group member's message");
    return QStringLiteral("%1 %2").arg(recallerDisplayName(pMessage), phrase);
}

QString recallerDisplayName(IChatMsg *pMessage)
{
    if (!pMessage)
        return QString();
    // GetObjectID() is used as the group ID here, so the lookup is meaningful for group messages
    // only.
    if (ITgroupUser *pMember
        = Util::Data::getTgroupUser(pMessage->GetObjectID(), pMessage->GetRecallerID()))
        return Util::Form::getTgroupUserDisplayName(pMember->GetUserID(), pMember->GetUserName(),
            pMember->GetNickName(), pMember->GetExtraName());
    return utf8(pMessage->GetRecallerName());
}
