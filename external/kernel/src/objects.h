/*
 * Answers the kernel interfaces' getters straight from member fields, so whoever fills an object
 * decides what a caller reads. Text is kept as QByteArray and handed out through constData(),
 * which makes a returned char pointer a borrowed one: it is good only while the object lives and
 * that field is left unmodified. One template serves buddy, group and official account messages,
 * and one user record serves three user interfaces. Larger objects hold their parts through Ref: a
 * group its members, channel and settings, a channel its board, a board its items. Nothing here
 * locks or notifies, so code that changes a field must tell observers itself.
 */
#pragma once

// The stand-in's data objects: plain records behind the kernel's interfaces.
// Fields are public to the store and the loader; callers only see the
// interfaces.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QVector>

#include "kernel/data.h"
#include "kernel/messages.h"
#include "kernelobject.h"

namespace kzstub {

// One flat record covers the three message kinds, and a field that a kind doesn't use keeps its
// default. uPeerId and bFriendRelation, for instance, are handed out only by SingleMsgObject.
struct MessageData
{
    int iMsgType = 0; // 0 buddy, 6 group, 8 official account
    quint64 uMsgId = 0;
    unsigned uSenderId = 0;
    QByteArray senderName;
    QByteArray senderNick;
    // Kept as a plain number and cast to eChatMsgType on reading without a check, so whoever fills
    // the record must store a value that the enum can hold.
    unsigned uContentType = 0;
    QByteArray content;
    QByteArray text;
    int iSubType = 0;
    int iRecallMark = 0;
    unsigned uRecallerId = 0;
    QByteArray recallerName;
    unsigned uObjectId = 0;
    unsigned uOAId = 0;
    unsigned uPeerId = 0;
    int iAudioFlag = 0;
    bool bMarkA = false;
    bool bMarkB = false;
    bool bNotice = false;
    bool bFriendRelation = false;
    // No getter in ChatMsgObject returns this; it is reached through the record itself.
    unsigned uTime = 0;
    // Side values looked up by number through GetString and GetInt. An absent key and an empty or
    // zero value are different answers there, so don't store an empty text to mean "not set".
    QMap<int, QByteArray> extraTexts;
    QMap<int, int> extraInts;
};

// Kind is the interface the message is presented as. Because the getters are marked override, each
// of them must match a virtual method of Kind or of the other bases, or the instantiation doesn't
// compile.
template<class Kind> class ChatMsgObject : public KernelObject<Kind, IChatMsgExtra>
{
public:
    // Takes its own copy of the record, so later edits to the source aren't seen here. The byte
    // arrays are implicitly shared, which keeps the copy cheap.
    explicit ChatMsgObject(const MessageData &data)
        : m(data)
    {
    }

    int GetMsgType() override { return m.iMsgType; }
    quint64 GetMsgID() override { return m.uMsgId; }
    unsigned GetSenderID() override { return m.uSenderId; }
    // A QByteArray that was never set still yields a pointer to an empty string, so the plain text
    // getters don't return null.
    const char *GetSenderName() override { return m.senderName.constData(); }
    const char *GetSenderNick() override { return m.senderNick.constData(); }
    eChatMsgType GetContentType() override { return static_cast<eChatMsgType>(m.uContentType); }
    const char *GetContent() override { return m.content.constData(); }
    const char *GetText() override { return m.text.constData(); }
    int GetSubType() override { return m.iSubType; }
    int GetRecallMark() override { return m.iRecallMark; }
    unsigned GetRecallerID() override { return m.uRecallerId; }
    const char *GetRecallerName() override { return m.recallerName.constData(); }
    unsigned GetObjectID() override { return m.uObjectId; }
    unsigned GetOAID() override { return m.uOAId; }
    int GetAudioFlag() override { return m.iAudioFlag; }
    bool GetMarkA() override { return m.bMarkA; }
    bool GetMarkB() override { return m.bMarkB; }
    bool IsNotice() override { return m.bNotice; }

    const char *GetString(int iKey) override
    {
        // constFind neither inserts the key nor detaches the map, and the result points into the
        // stored entry. A missing key gives nullptr, while a stored empty text gives a valid
        // pointer to "".
        const auto it = m.extraTexts.constFind(iKey);
        return it == m.extraTexts.constEnd() ? nullptr : it->constData();
    }
    // Tells a missing key from a stored zero. With extraInts holding 7 -> 0, key 7 returns true
    // and writes 0, while key 8 returns false and leaves *pValue as it was.
    bool GetInt(int iKey, int *pValue) override
    {
        const auto it = m.extraInts.constFind(iKey);
        if (it == m.extraInts.constEnd())
            return false;
        // A null pValue is allowed and turns the call into a plain test for the key.
        if (pValue)
            *pValue = *it;
        return true;
    }

    // Public and not const: code that holds the object can edit the message in place, and the next
    // getter call shows the change. Text pointers handed out before an edit of the same field must
    // not be used after it.
    MessageData m;
};

// Adds the two getters that belong to one-to-one chats and takes over the template's constructor,
// so it too is built from a MessageData.
class SingleMsgObject final : public ChatMsgObject<ISingleMsg>
{
public:
    using ChatMsgObject<ISingleMsg>::ChatMsgObject;
    unsigned GetPeerID() override { return m.uPeerId; }
    bool IsFriendRelation() override { return m.bFriendRelation; }
};

using TgroupMsgObject = ChatMsgObject<ITgroupMsg>;
using OAMsgObject = ChatMsgObject<IOAMsg>;

class VerifyNoticeObject final : public KernelObject<ITgroupVerifyNotice>
{
public:
    int GetKind() override { return iKind; }
    unsigned GetSenderID() override { return uSenderId; }
    int GetState() override { return iState; }
    unsigned GetTargetID() override { return uTargetId; }
    quint64 GetNoticeID() override { return uNoticeId; }
    unsigned GetTgroupID() override { return uGroupId; }

    int iKind = 0;
    unsigned uSenderId = 0;
    int iState = 0;
    unsigned uTargetId = 0;
    quint64 uNoticeId = 0;
    unsigned uGroupId = 0;
};

class WatchedInfoObject final : public KernelObject<IWatchingOrWatchedInfo>
{
public:
    bool GetChangeFlag() override { return bChanged; }
    // Starts as true, so a fresh object reports a change unless someone clears the flag.
    bool bChanged = true;
};

class RecentChatObject final : public KernelObject<IRecentChat>
{
public:
    quint64 GetChatKey() override { return uKey; }
    unsigned char GetKind() override { return ucKind; }
    unsigned GetObjectID() override { return uObjectId; }
    quint32 GetTimeValue() override { return uTime; }
    unsigned GetStickyValue() override { return uSticky; }

    // Stored, not computed from ucKind and uObjectId. Whoever fills the object must keep the three
    // consistent.
    quint64 uKey = 0;
    unsigned char ucKind = 0;
    unsigned uObjectId = 0;
    quint32 uTime = 0;
    unsigned uSticky = 0;
};

// Carries no data; it only gives the interface a concrete class that can be created.
class ChatCreateParamObject final : public KernelObject<IChatCreateParam>
{
};

// Shared by the three user classes below, each of which exposes a part of it: iKind is read only
// through the user's own object, remark, signature and friend group only through a friend, iRole
// only through a group member. The avatar path has no getter in any of them.
struct UserData
{
    unsigned uId = 0;
    QByteArray name;
    QByteArray nick;
    QByteArray extra;
    QByteArray remark;
    QByteArray signature;
    QByteArray avatar; // absolute path of the avatar image, if any
    unsigned uFriendGroupId = 0;
    int iRole = 0;
    int iKind = 0;
};

class MyselfUserObject final : public KernelObject<IMyselfUser>
{
public:
    unsigned GetUserID() override { return u.uId; }
    const char *GetUserName() override { return u.name.constData(); }
    const char *GetNickName() override { return u.nick.constData(); }
    const char *GetExtraName() override { return u.extra.constData(); }
    int GetUserKind() override { return u.iKind; }
    UserData u;
};

class FriendUserObject final : public KernelObject<IFriendUser>
{
public:
    unsigned GetUserID() override { return u.uId; }
    const char *GetUserName() override { return u.name.constData(); }
    const char *GetNickName() override { return u.nick.constData(); }
    const char *GetExtraName() override { return u.extra.constData(); }
    const char *GetRemarkName() override { return u.remark.constData(); }
    const char *GetSignature() override { return u.signature.constData(); }
    unsigned GetFriendGroupID() override { return u.uFriendGroupId; }
    UserData u;
};

// The role is part of the record, so a person who is in two groups with different roles needs one
// object for each group.
class TgroupUserObject final : public KernelObject<ITgroupUser>
{
public:
    unsigned GetUserID() override { return u.uId; }
    const char *GetUserName() override { return u.name.constData(); }
    const char *GetNickName() override { return u.nick.constData(); }
    const char *GetExtraName() override { return u.extra.constData(); }
    int GetRole() override { return u.iRole; }
    UserData u;
};

class BoardItemObject final : public KernelObject<IBoardContentItem>
{
public:
    int GetType() override { return iType; }
    quint64 GetItemID() override { return uItemId; }
    int iType = 0;
    quint64 uItemId = 0;
};

class BoardContentObject final : public KernelObject<IBoardContent>
{
public:
    int GetCount() override { return items.size(); }
    // Fills the caller's array with at most iCount pointers and returns how many were written.
    // With 3 items, iCount 2 writes 2, and iCount 5 writes 3 and leaves the last two slots
    // untouched.
    int GetItems(IBoardContentItem **ppItems, int iCount) override
    {
        if (!ppItems || iCount <= 0)
            return 0;
        const int iWritten = qMin(iCount, items.size());
        // These are raw pointers for which no reference is taken here, so they last only as long
        // as something still holds the items.
        for (int i = 0; i < iWritten; ++i)
            ppItems[i] = items[i].get();
        return iWritten;
    }
    QVector<Ref<BoardItemObject>> items;
};

class TgroupChannelObject final : public KernelObject<ITgroupChannel>
{
public:
    unsigned GetTgroupID() override { return uGroupId; }
    unsigned GetHostID() override { return uHostId; }
    unsigned GetSelfID() override { return uSelfId; }
    int GetSessionState() override { return iSessionState; }
    bool GetStateA() override { return bStateA; }
    bool IsLiving() override { return bLiving; }
    bool IsRecovering() override { return bRecovering; }
    int GetRecoverState() override { return iRecoverState; }
    const char *GetAtText() override { return atText.constData(); }
    // The board starts unset, so callers must be ready for a null pointer.
    IBoardContent *GetBoardContent() override { return board.get(); }

    unsigned uGroupId = 0;
    unsigned uHostId = 0;
    unsigned uSelfId = 0;
    // Joining sets this to 1 if the channel is live and to 0 if not; leaving the channel or its
    // session puts it back to 0.
    int iSessionState = 0;
    bool bStateA = false;
    bool bLiving = false;
    bool bRecovering = false;
    int iRecoverState = 0;
    bool bActive = false; // the user is in this channel's live session
    QByteArray atText;
    Ref<BoardContentObject> board;
};

class TgroupChannelRecordObject final : public KernelObject<ITgroupChannelRecord>
{
public:
    // Copies the text, so the caller's buffer may go away afterwards; null is stored as an empty
    // name. A pointer got earlier from GetTgroupName is no longer good after this call.
    void SetTgroupName(const char *lpName) override { name = QByteArray(lpName ? lpName : ""); }
    void SetTgroupValue(unsigned uValue) override { uTgroupValue = uValue; }
    const char *GetTgroupName() override { return name.constData(); }
    unsigned GetTgroupValue() override { return uTgroupValue; }
    QByteArray name;
    unsigned uTgroupValue = 0;
};

class TgroupMsgSettingObject final : public KernelObject<ITgroupMsgSetting>
{
public:
    bool IsSoundOff() override { return bSoundOff; }
    bool bSoundOff = false;
};

class AvNetworkObject final : public KernelObject<kz::IAvChannelNetwork>
{
public:
    int GetNetworkState() override { return iState; }
    int iState = 0;
};

// The store's record of one group, which the services change in place, for example when it is
// muted or its channel is joined. The Ref members may be unset and need a test before use.
class TgroupObject final : public KernelObject<ITgroupSimpleInfo>
{
public:
    unsigned GetTgroupId() override { return uId; }
    const char *GetTgroupName() override { return name.constData(); }
    unsigned GetTgroupValue() override { return uValue; }
    int GetMyRole() override { return iMyRole; }
    unsigned GetOwnerId() override { return uOwnerId; }
    unsigned GetSortValue() override { return uSortValue; }
    int GetChargeFlag() override { return iChargeFlag; }
    int GetVipFlag() override { return iVipFlag; }
    bool HasUnreadAtMe() override { return bUnreadAtMe; }
    bool HasUnreadNotice() override { return bUnreadNotice; }
    // A right that isn't in the set is simply not granted; there is no separate answer for an
    // unknown number.
    bool HasAuthority(int iRight) override { return authorities.contains(iRight); }
    bool IsAvailable() override { return bAvailable; }
    bool IsLiveGroup() override { return bLiveGroup; }
    bool IsNew() override { return bNew; }
    bool IsNoDisturb() override { return bNoDisturb; }
    void SetNew(bool b) override { bNew = b; }
    // Clears both marks together. The number of unread messages is kept in the store's groupUnread
    // and isn't touched.
    void ResetUnreadMark() override { bUnreadAtMe = bUnreadNotice = false; }
    void SetUnreadAtMe(bool b) override { bUnreadAtMe = b; }
    void SetUnreadNotice(bool b) override { bUnreadNotice = b; }

    unsigned uId = 0;
    QByteArray name;
    QByteArray avatar;
    unsigned uValue = 0;
    int iMyRole = 0;
    unsigned uOwnerId = 0;
    unsigned uSortValue = 0;
    int iChargeFlag = 0;
    int iVipFlag = 0;
    bool bUnreadAtMe = false;
    bool bUnreadNotice = false;
    // Starts as true, unlike the other flags, so a group counts as available unless it is marked
    // otherwise.
    bool bAvailable = true;
    bool bLiveGroup = false;
    bool bNew = false;
    bool bNoDisturb = false;
    bool bShieldFlicker = false;
    QSet<int> authorities;
    QMap<unsigned, Ref<TgroupUserObject>> members;
    // Stays unset until it is filled in or the first successful join creates it.
    Ref<TgroupChannelObject> channel;
    Ref<TgroupMsgSettingObject> msgSetting;
    Ref<TgroupChannelRecordObject> channelRecord;
    Ref<AvNetworkObject> avNetwork;
};

class OADetailObject final : public KernelObject<IOfficialAccountDetail>
{
public:
    const char *GetText() override { return text.constData(); }
    QByteArray text;
};

class OfficialAccountObject final : public KernelObject<IOfficialAccount>
{
public:
    unsigned GetOfficialAccountID() override { return uId; }
    const char *GetName() override { return name.constData(); }
    bool IsNotifyOn() override { return bNotifyOn; }
    IOfficialAccountDetail *GetDetail() override { return detail.get(); }

    unsigned uId = 0;
    QByteArray name;
    QByteArray avatar;
    bool bNotifyOn = true;
    Ref<OADetailObject> detail;
};

class FriendGroupObject final : public KernelObject<IFriendGroup>
{
public:
    unsigned GetFriendGroupID() override { return uId; }
    const char *GetName() override { return name.constData(); }
    int GetOrder() override { return iOrder; }
    unsigned uId = 0;
    QByteArray name;
    int iOrder = 0;
};

class CompanyObject final : public KernelObject<ICompany>
{
public:
    unsigned GetCompanyID() override { return uId; }
    const char *GetName() override { return name.constData(); }
    unsigned uId = 0;
    QByteArray name;
};

class FileBaseSettingObject final : public KernelObject<IFileBaseSetting>
{
public:
    // value() with a default doesn't insert, so asking for a switch nobody set reports off and
    // leaves the map unchanged.
    bool IsSwitchOn(int iSwitch) override { return switches.value(iSwitch, false); }
    QMap<int, bool> switches;
};

} // namespace kzstub
