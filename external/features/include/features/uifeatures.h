#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

#include "features/featurescall.h"
#include "features/webnotifydata.h"

class QSize;
class QWidget;

// The features library's window and hint services. The main window creates
// the one instance; getInstance returns it while it lives, null before and
// after. Each operation is recorded (calls()); the windows it stands for are
// not built.
class Uifeatures : public QObject
{
    Q_OBJECT

public:
    explicit Uifeatures(QWidget *parent);
    ~Uifeatures() override;

    static Uifeatures *getInstance();

    // Global hot keys; a clash with another program is told by hotKeyConflict.
    void setGLobalHotKey();
    void createCommonNotice();
    void createSysNotice();
    void showCustomNotice(const QString &text);
    void showSysSetting(QWidget *parent, int tab);
    void showCheckAssistant();
    void showAbout(QWidget *parent);
    void showTaskWall();
    void showBroadcastMonitorVerificationWnd();

    void processGroupLiveException(QWidget *widget, unsigned groupId, unsigned code,
        const QString &text1, const QString &text2, unsigned value1, unsigned value2);
    void showCourseIllegalHint(
        unsigned groupId, unsigned value, const char *text1, const char *text2, const char *text3);
    void showRecvAudioHint(unsigned peerId);
    void showBlackUserHint(const QString &title, const QString &text);

    void openWebpageWindow(const QString &url, const QSize &size, const QString &title,
        QWidget *parent, bool bModal, const QVariant &data, bool bResizable, bool bTopMost);

    void showModifyFriendAlias(unsigned friendId);
    void showReportUserWnd(unsigned userId, int reason, int source);
    void showCreateFriendGroupWnd();
    void showRenameFriendGroupWnd(unsigned friendGroupId);

    // Emits notifyData with the web notification as its value, as the
    // library's child windows do (tests and the demo host drive it).
    void sendWebNotify(uifeatures::NotifyDataType type, const uifeatures::WebNotifyData &data);

    QList<FeaturesCall> calls() const { return m_lstCalls; }
    void clearCalls() { m_lstCalls.clear(); }

signals:
    void notifyData(uifeatures::NotifyDataType type, const QVariant &value);
    void hotKeyConflict();

private:
    Q_DISABLE_COPY(Uifeatures)

    void record(const char *name, const QVariantList &args = QVariantList());

    static Uifeatures *s_pInstance;
    QList<FeaturesCall> m_lstCalls;
};
