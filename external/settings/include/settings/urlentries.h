#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// The client's web addresses. Templates keep their placeholders ("%1", ...)
// for the caller's QString::arg; the comment after each names them.
class UrlEntries
{
public:
    // Pages shown inside the client.
    static QString centerHome(); // the discovery centre; searches append "/search"
    static QString selfCenter(); // %1 the user's id (0: the signed-in user)
    static QString scheduleWin(); // the class schedule
    static QString groupHome(); // %1 group id
    static QString userHome(); // %1 user id
    static QString programDetailUrl(); // %1 video id
    static QString programUrl(); // %1 programme id
    static QString topicDetail(); // %1 post id, %2 post type
    static QString topicReplyDetail(); // %1 post id, %2 reply id
    static QString courseDetails(); // %1 course id
    static QString assignmentDetail(); // %1 post id, %2 type
    static QString assignmentReplyDetail(); // %1 post id, %2 reply id, %3 type
    static QString createGroup();
    static QString accountSecurity();
    static QString helpCenter();
    static QString customService();

    // Service end points handed to the kernel.
    static QString webVerifyUrl(); // takes "?token=..&url=.." after it
    static QString interestListUrl();
    static QString avatarHotSpotShowInfoUrl();
    static QString avatarHotSpotRemoveInfoUrl();
    static QString classChartHotSpotShow();
    static QString classChartHotSpotRemove();
    static QString newStartWatchingUrl();
    static QString newStopWatchingUrl();

    // The client's web host, as it appears after "veduzoderuvor://".
    static QString webHost();

    // The client's own web domains in ".d" form: the first list (false) or the
    // second (true) of the two cookie-domain lists.
    static QStringList cookieDomains(bool second);
    // Both lists, each domain once, first list first.
    static QStringList ownWebDomains();

    // Loopback hosts ("host" or "host:port") whose plain-http pages count as
    // the client's own, for a local test server or the demo. Empty by default.
    static QStringList loopbackHosts();
    // True for an http or https address on one of the loopback hosts above.
    static bool isOwnLoopbackUrl(const QUrl &url);
};
