#include "kernel/systeminfo.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QStandardPaths>

#include "kernel/utilmiscapp.h"
#include "store.h"

using kzstub::KernelStore;

namespace {

QString kernelFolder(
    QStandardPaths::StandardLocation location, const QString &strName, bool bPrivateProfile)
{
    const QString strBase = QStandardPaths::writableLocation(location);
    const QString strPath = QDir(strBase.isEmpty() ? QDir::tempPath() : strBase)
                                .filePath(QStringLiteral("Zembra/kernel/%1/%2")
                                              .arg(strName,
                                                  bPrivateProfile ? QStringLiteral("private")
                                                                  : QStringLiteral("default")));
    QDir().mkpath(strPath);
    return strPath + QLatin1Char('/');
}

} // namespace

namespace Util {
namespace SystemInfo {

QString getDeviceID()
{
    return KernelStore::instance().deviceId();
}

QString getWebClientInfo(bool bPrivateProfile)
{
    // Who and where the page runs; no secret goes into a page script.
    const kzstub::StoreData &data = KernelStore::instance().data();
    QJsonObject info;
    info.insert(QStringLiteral("userId"), qint64(data.myself ? data.myself->u.uId : 0));
    info.insert(QStringLiteral("kzUserId"), qint64(data.uKzMyselfId));
    info.insert(QStringLiteral("platform"), QString::fromUtf8(data.platformName));
    info.insert(QStringLiteral("deviceId"), getDeviceID());
    info.insert(QStringLiteral("clientVersion"), QStringLiteral("1.0.7.3"));
    info.insert(QStringLiteral("language"),
        Util::Misc::getAppLanguage() == QLocale::Chinese ? QStringLiteral("zh-CN")
                                                         : QStringLiteral("en-US"));
    info.insert(QStringLiteral("privateProfile"), bPrivateProfile);
    return QStringLiteral("window.KZClientInfo = %1;")
        .arg(QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Compact)));
}

void getCookies(QMap<QByteArray, QByteArray> &cookies, bool)
{
    const kzstub::StoreData &data = KernelStore::instance().data();
    for (auto it = data.cookies.constBegin(); it != data.cookies.constEnd(); ++it)
        cookies.insert(it.key(), it.value());
}

bool isInitWebengineProfile()
{
    return KernelStore::instance().isWebengineProfileInit();
}

void setWebengineProfile(bool bInitialised)
{
    KernelStore::instance().setWebengineProfileInit(bInitialised);
}

} // namespace SystemInfo

namespace Misc {

QLocale::Language getAppLanguage()
{
    // Unset, the application's own: a host makes its language the default locale.
    const QLocale::Language language = KernelStore::instance().data().language;
    return language == QLocale::AnyLanguage ? QLocale().language() : language;
}

} // namespace Misc
} // namespace Util

namespace kz {

QString UtilPath::cookiePath(bool bPrivateProfile)
{
    return kernelFolder(
        QStandardPaths::GenericDataLocation, QStringLiteral("webstorage"), bPrivateProfile);
}

QString UtilPath::cachePath(bool bPrivateProfile)
{
    return kernelFolder(
        QStandardPaths::GenericCacheLocation, QStringLiteral("webcache"), bPrivateProfile);
}

} // namespace kz

namespace ComputerInfo {

QString getLocalMachineMac()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        const QString strMac = iface.hardwareAddress();
        if (strMac.isEmpty() || strMac == QLatin1String("00:00:00:00:00:00"))
            continue;
        return strMac.toUpper();
    }
    return QString();
}

} // namespace ComputerInfo
