#pragma once

#include <QWidget>

#include "shell/kinds.h"

class CommonRoundHeader;
class PlatformElidedLabelNormal;
class PlatformLabelNormal;

// One row of the tray's pop-up list: avatar, name, the at-me mark and the
// unread count.
class FormTrayMsgItem : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormTrayMsgItem)

public:
    explicit FormTrayMsgItem(QWidget *parent = nullptr);

    void setData(const QString &avatarPath, const QString &title, const QString &countText,
        bool atMe, MessageType kind);

    // Whether the row shows that avatar and title now.
    bool shows(const QString &avatarPath, const QString &title) const;

    CommonRoundHeader *avatar() const { return m_pAvatar; }
    PlatformElidedLabelNormal *titleLabel() const { return m_pTitle; }
    PlatformLabelNormal *atMeLabel() const { return m_pAtMe; }
    PlatformLabelNormal *countLabel() const { return m_pCount; }

private:
    CommonRoundHeader *m_pAvatar;
    PlatformElidedLabelNormal *m_pTitle;
    PlatformLabelNormal *m_pAtMe;
    PlatformLabelNormal *m_pCount;
};
