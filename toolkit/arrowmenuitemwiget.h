#pragma once

#include <QWidget>

class PlatformLabelNormal;
class QHBoxLayout;

// One row of an ArrowMenu: an optional icon, the text and, for an item that
// opens a sub-menu, an arrow.
class ArrowMenuItemWiget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ArrowMenuItemWiget)

public:
    explicit ArrowMenuItemWiget(QWidget *parent = nullptr);

    QHBoxLayout *rowLayout() const { return m_pLayout; }
    QWidget *iconWidget() const { return m_pIcon; }
    PlatformLabelNormal *textLabel() const { return m_pText; }
    QWidget *subMenuIcon() const { return m_pSubMenuIcon; }

private:
    QHBoxLayout *m_pLayout;
    QWidget *m_pIcon;
    PlatformLabelNormal *m_pText;
    QWidget *m_pSubMenuIcon;
};
