#include "features/uifeatures.h"

#include <QSize>
#include <QWidget>

Uifeatures *Uifeatures::s_pInstance = nullptr;

namespace {
QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QVariant widgetArg(QWidget *widget)
{
    return QVariant::fromValue(static_cast<QObject *>(widget));
}
} // namespace

Uifeatures::Uifeatures(QWidget *parent)
    : QObject(parent)
{
    qRegisterMetaType<uifeatures::NotifyDataType>("uifeatures::NotifyDataType");
    qRegisterMetaType<uifeatures::WebNotifyData>("uifeatures::WebNotifyData");
    s_pInstance = this;
}

Uifeatures::~Uifeatures()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

Uifeatures *Uifeatures::getInstance()
{
    return s_pInstance;
}

void Uifeatures::record(const char *name, const QVariantList &args)
{
    m_lstCalls.append({QString::fromLatin1(name), args});
}

void Uifeatures::setGLobalHotKey()
{
    record("setGLobalHotKey");
}
void Uifeatures::createCommonNotice()
{
    record("createCommonNotice");
}
void Uifeatures::createSysNotice()
{
    record("createSysNotice");
}
void Uifeatures::showCustomNotice(const QString &text)
{
    record("showCustomNotice", {text});
}
void Uifeatures::showCheckAssistant()
{
    record("showCheckAssistant");
}
void Uifeatures::showTaskWall()
{
    record("showTaskWall");
}
void Uifeatures::showCreateFriendGroupWnd()
{
    record("showCreateFriendGroupWnd");
}

void Uifeatures::showSysSetting(QWidget *parent, int tab)
{
    record("showSysSetting", {widgetArg(parent), tab});
}

void Uifeatures::showAbout(QWidget *parent)
{
    record("showAbout", {widgetArg(parent)});
}

void Uifeatures::showBroadcastMonitorVerificationWnd()
{
    record("showBroadcastMonitorVerificationWnd");
}

void Uifeatures::processGroupLiveException(QWidget *widget, unsigned groupId, unsigned code,
    const QString &text1, const QString &text2, unsigned value1, unsigned value2)
{
    record("processGroupLiveException",
        {widgetArg(widget), groupId, code, text1, text2, value1, value2});
}

void Uifeatures::showCourseIllegalHint(
    unsigned groupId, unsigned value, const char *text1, const char *text2, const char *text3)
{
    record("showCourseIllegalHint",
        {groupId, value, fromUtf8(text1), fromUtf8(text2), fromUtf8(text3)});
}

void Uifeatures::showRecvAudioHint(unsigned peerId)
{
    record("showRecvAudioHint", {peerId});
}

void Uifeatures::showBlackUserHint(const QString &title, const QString &text)
{
    record("showBlackUserHint", {title, text});
}

void Uifeatures::openWebpageWindow(const QString &url, const QSize &size, const QString &title,
    QWidget *parent, bool bModal, const QVariant &data, bool bResizable, bool bTopMost)
{
    record("openWebpageWindow",
        {url, size, title, widgetArg(parent), bModal, data, bResizable, bTopMost});
}

void Uifeatures::showModifyFriendAlias(unsigned friendId)
{
    record("showModifyFriendAlias", {friendId});
}

void Uifeatures::showReportUserWnd(unsigned userId, int reason, int source)
{
    record("showReportUserWnd", {userId, reason, source});
}

void Uifeatures::showRenameFriendGroupWnd(unsigned friendGroupId)
{
    record("showRenameFriendGroupWnd", {friendGroupId});
}

void Uifeatures::sendWebNotify(
    uifeatures::NotifyDataType type, const uifeatures::WebNotifyData &data)
{
    emit notifyData(type, QVariant::fromValue(data));
}
