/*
 * Joins a QWidget and the CustomTitleBarWin interface in one object, so that a caller holding only
 * the interface can set up the bar and reach the widget itself through widget(). The protected
 * constructor leaves creation to subclasses, which supply the variant and the object name. QWidget
 * has to stay the first base, because moc expects the QObject base there.
 */
#pragma once

#include "toolkit/customtitlebarwin.h"

#include <QSize>
#include <QWidget>

class QHBoxLayout;
class PlatformPushButtonNormal;
class QSpacerItem;

// The title bar both variants share; they differ only in names and images.
class CustomTitleBarWinBase : public QWidget, public CustomTitleBarWin
{
    Q_OBJECT
    Q_DISABLE_COPY(CustomTitleBarWinBase)

public:
    enum class Variant { Dark, Light };

    void setButtonFlags(unsigned flags) override;
    unsigned buttonFlags() const override { return m_uFlags; }
    void setButtonSpacing(int spacing) override;
    void setRightMargin(int margin) override;
    void setTitleHeight(int height) override;
    void setReservedValue(int value) override;
    void apply() override;
    void onWindowStateChanged(int state) override;
    QWidget *widget() override { return this; }

    // The style sheet of one caption button ("close", "restore", "maximize",
    // "minimize") in a variant.
    static QString buttonStyleSheet(const QString &kind, Variant variant);

public slots:
    void onBnClickedMin();
    void onBnClickedMax();
    void onBnClickedRestore();
    void onBnClickedClose();

protected:
    CustomTitleBarWinBase(QWidget *parent, Variant variant, const char *objectName);

private:
    void reapply();

    QHBoxLayout *m_pLayout = nullptr;
    QSpacerItem *m_pRightSpacer = nullptr;
    PlatformPushButtonNormal *m_pCloseButton = nullptr;
    PlatformPushButtonNormal *m_pRestoreButton = nullptr;
    PlatformPushButtonNormal *m_pMaxButton = nullptr;
    PlatformPushButtonNormal *m_pMinButton = nullptr;

    // With close 2, minimise 4 and maximise 8 this starts as 14, so buttonFlags() names three
    // buttons before any setButtonFlags call.
    unsigned m_uFlags = ButtonClose | ButtonMinimize | ButtonMaximize;
    bool m_bApplied = false;
    int m_nSpacing = 15;
    int m_nRightMargin = 10;
    QSize m_titleSize {0, 30};
    int m_nReserved = 1;
};
