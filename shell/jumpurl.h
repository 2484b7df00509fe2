#pragma once

#include <QString>

// The address an in-app jump hands to the system browser. Asked to sign the
// user in, the client sends an own web page through the verify service with
// the access token; any other target opens as it is, so the token never
// reaches a site that is not the client's own.
namespace JumpUrl {

struct Address
{
    QString strAddress;
    // The address carries the user's token.
    bool bWithToken = false;
};

// True for a target that may receive the token: an https page of the
// client's own web domains (or a loopback page the settings count as own),
// read strictly, with no user part or backslash that a browser would read
// differently.
bool mayCarryToken(const QString &strTarget);

// With bWithToken and a target that may carry it: the verify address
// followed by "?token=...&url=..." with both values percent-encoded, through
// the features library's automatic sign-in. Otherwise the target unchanged.
Address build(const QString &strUrl, bool bWithToken);

} // namespace JumpUrl
