/*
 * Sets up a strip 14 to 16 pixels wide whose single child paints the shadow image and, like the
 * strip itself, takes no mouse events.
 */
#include "conversation/conversationlistshadow.h"

#include <QHBoxLayout>

#include "toolkit/barerow.h"
#include "toolkit/dpiborderimagewidget.h"

ConversationListShadow::ConversationListShadow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConversationListShadow"));
    resize(14, 300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setMinimumWidth(14);
    setMaximumWidth(16);
    setWindowTitle(QStringLiteral("Form"));
    setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *pLayout = bareRow(this, "horizontalLayout");
    auto *pShadow = new DpiBorderImageWidget(this);
    pShadow->setObjectName(QStringLiteral("shadow"));
    pShadow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The top and bottom 10 pixels of the image keep their height and the part between is
    // stretched: at the initial height of 300 it covers 280.
    pShadow->setStyleSheet(QStringLiteral(
        "#shadow{\n    border-top: 10;\n    border-right: 0;\n    border-bottom: 10;\n"
        "    border-left: 0;\n    border-image: url(:/res/left_bar/left_area_shadow.png) "
        "10 0 10 0 stretch;\n}"));
    pShadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    pLayout->addWidget(pShadow);
}
