#pragma once

// Plain lookups of the signed-in user's data. Objects belong to the kernel
// (see kernel/data.h); every getter returns null, 0, false or an empty text
// when the data is not there.

#include <QString>

#include "kernel/data.h"

namespace Util {
namespace Data {

unsigned getMyselfID();
// The user's id on the platform's web side.
unsigned GetKzMyselfID();
IMyselfUser *getMySelfUser();
bool isMySelf(unsigned uUserId);
// The user's role in a group: 0 member, 1 administrator, 2 owner, 3 teacher,
// 4 assistant, 5 visitor of the class channel; -1 when the group is unknown.
int getMyselfIdentity(unsigned uGroupId);
// 0 online; other values are the kernel's away, busy and hidden states.
int getSelfStatus();
bool isNetworkReconnecting();
// Unix seconds on the server's clock.
unsigned getCurServerTime();
// UTF-8; a secret: never log or show it.
const char *getAccessToken();
const char *getPlatformName();
unsigned getSendFlowerNum();
IFileBaseSetting *getFileBaseSetting();

ITgroupSimpleInfo *getTgroupSimpleInfo(unsigned uGroupId);
ITgroupChannel *getTgroupChannel(unsigned uGroupId);
// The channel of the group whose live session the user is in, if any.
ITgroupChannel *getFirstActivityTgroupChannel();
ITgroupUser *getTgroupUser(unsigned uGroupId, unsigned uUserId);
bool isMyselfTgroupMember(unsigned uGroupId);
// True when the group's messages must not flash the taskbar or the tray.
bool isShieldMessageFlicker(unsigned uGroupId);
// Whether the user holds the given right in the group.
bool canDoSthWithSelf(unsigned uGroupId, int iRight);
kz::IAvChannelNetwork *getAvNetwork(int iKind, unsigned uGroupId);

IOfficialAccount *GetOfficialAccount(unsigned uOAId);
IFriendUser *getFriendUser(unsigned uUserId);
QString getRemarkName(unsigned uUserId);
QString getSignature(unsigned uUserId);

} // namespace Data

// Display names. A friend's remark name comes first, then the nick name, the
// user name and the extra name; a user without any is shown by decimal id.
namespace Form {

QString GetUniformUserDisplayName(unsigned uUserId);
QString getFriendUserDisplayName(
    unsigned uUserId, const char *lpUserName, const char *lpNickName, const char *lpExtraName);
QString getTgroupUserDisplayName(
    unsigned uUserId, const char *lpUserName, const char *lpNickName, const char *lpExtraName);
QString getTgroupDisplayName(unsigned uGroupId);
QString getOfficialDisplayName(unsigned uOAId);

} // namespace Form
} // namespace Util

// Local avatar files: the path of an image file the kernel holds for the id at
// (about) the given pixel size, or an empty text when it holds none.
namespace UtilAvatar {

QString userFaceLocalPath(unsigned uUserId, int iSize);
QString groupFaceLocalPath(unsigned uGroupId, int iSize);
QString officialFaceLocalPath(unsigned uOAId, int iSize);

} // namespace UtilAvatar
