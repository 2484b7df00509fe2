#pragma once

#include "toolkit/commonroundheader.h"

// What the three avatar widgets share: the kernel's local file for an id, or
// the widget's default picture when the kernel has none or the file does not
// decode (a half-downloaded face, say).
class UrlAvatarWidgetBase : public CommonRoundHeader
{
    Q_OBJECT
    Q_DISABLE_COPY(UrlAvatarWidgetBase)

public:
    QString defaultImagePath() const { return m_strDefaultPath; }

protected:
    UrlAvatarWidgetBase(const QString &defaultPath, QWidget *parent);

    // Shows localPath, the default picture when it is empty.
    void showFace(const QString &localPath, bool bForce = false);

    QPixmap loadImage(const QString &path) override;

private:
    const QString m_strDefaultPath;
};
