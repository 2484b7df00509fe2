#include "toolkit/arrowmenu.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QMap>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "common/utilmisc.h"
#include "toolkit/arrowmenuframes.h"
#include "toolkit/arrowmenuitemmouseover.h"
#include "toolkit/arrowmenuitemwiget.h"
#include "toolkit/platformlabel.h"
#include "toolkit/relativeredpoint.h"

namespace {

constexpr int LastMenuId = 999998;
constexpr int HoverCloseInterval = 200;
constexpr int SubMenuHideDelay = 300;
constexpr int ShowDelay = 100;

QMap<int, ArrowMenu *> &registry()
{
    static QMap<int, ArrowMenu *> menus;
    return menus;
}

int &idCounter()
{
    static int counter = 1;
    return counter;
}

bool isOnLeft(int position)
{
    return position == ArrowMenu::LeftArrowRight || position == ArrowMenu::LeftNoArrow;
}

bool isOnRight(int position)
{
    return position == ArrowMenu::RightArrowLeft || position == ArrowMenu::RightNoArrow;
}

bool isAbove(int position)
{
    return position == ArrowMenu::AboveArrowDown || position == ArrowMenu::AboveNoArrow;
}

QWidget *createFrame(int position, QWidget *parent)
{
    switch (position) {
    case ArrowMenu::LeftArrowRight:
        return new ArrowMenuWidgetLeft(parent);
    case ArrowMenu::AboveArrowDown:
        return new ArrowMenuWidgetTop(parent);
    case ArrowMenu::RightArrowLeft:
        return new ArrowMenuWidgetRight(parent);
    case ArrowMenu::BelowArrowUp:
        return new ArrowMenuWidgetBottom(parent);
    default:
        return new NoArrowMenuWidget(parent);
    }
}

bool isButtonOrSlider(const QObject *object)
{
    return qobject_cast<const QAbstractButton *>(object)
        || qobject_cast<const QAbstractSlider *>(object);
}

} // namespace

int ArrowMenu::takeNextId()
{
    int &counter = idCounter();
    const int id = counter > LastMenuId ? 1 : counter;
    counter = id + 1;
    return id;
}

int ArrowMenu::createMenu(int arrowPosition, QWidget *parent, bool acceptFocus)
{
    const int id = takeNextId();
    auto *menu = new ArrowMenu(parent, arrowPosition, id, acceptFocus);
    return menu ? id : -1;
}

ArrowMenu *ArrowMenu::findMenu(int menuId)
{
    return registry().value(menuId, nullptr);
}

void ArrowMenu::destroyMenu(int menuId)
{
    if (ArrowMenu *menu = findMenu(menuId))
        menu->rootMenu()->closeTree();
}

ArrowMenu::ArrowMenu(QWidget *parent, int arrowPosition, int menuId, bool acceptFocus)
    : QWidget(parent)
    , m_bTopLevel(parent == nullptr)
    , m_bAcceptFocus(acceptFocus)
    , m_nArrowPosition(arrowPosition)
    , m_nMenuId(menuId)
    , m_pHoverOverlay(new ArrowMenuItemMouseover(this))
    , m_pMask(new QFrame(this))
    , m_pLayout(new QVBoxLayout(this))
{
    if (ArrowMenu *previous = registry().value(menuId, nullptr)) {
        registry().remove(menuId);
        previous->setParent(nullptr);
        previous->deleteLater();
    }
    registry().insert(menuId, this);

    m_pLayout->setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_DeleteOnClose);
    if (m_bTopLevel) {
        setAttribute(Qt::WA_TranslucentBackground);
        Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
        if (!acceptFocus) {
            flags |= Qt::WindowDoesNotAcceptFocus;
            setAttribute(Qt::WA_ShowWithoutActivating);
        }
        setWindowFlags(flags);
    }
    m_pHoverOverlay->hide();
    m_pMask->setObjectName(QStringLiteral("GLOABLE_MASK_STYLE"));
    m_pMask->setStyleSheet(qEnvironmentVariable("GLOABLE_MASK_STYLE"));
    m_pMask->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pMask->raise();
}

ArrowMenu::~ArrowMenu()
{
    stopHoverTimer();
    if (m_pHoverAnchor)
        disconnect(m_pHoverAnchor, &QObject::destroyed, this, &ArrowMenu::onAnchorDestroyed);
    if (m_bFilterInstalled)
        qApp->removeEventFilter(this);
    // Sub-menus live beside the root, not under it.
    for (const Item &item : qAsConst(m_items)) {
        if (item.subMenu)
            item.subMenu->deleteLater();
    }
    // The id may have been handed to a newer menu meanwhile; its entry stays.
    auto it = registry().find(m_nMenuId);
    if (it != registry().end() && it.value() == this)
        registry().erase(it);
}

ArrowMenu::Item *ArrowMenu::findItem(int itemId)
{
    for (Item &item : m_items) {
        if (item.itemId == itemId)
            return &item;
    }
    return nullptr;
}

ArrowMenuItemWiget *ArrowMenu::itemWidget(int itemId) const
{
    for (const Item &item : m_items) {
        if (item.itemId == itemId)
            return item.widget;
    }
    return nullptr;
}

ArrowMenu::Item *ArrowMenu::appendItem(int itemId, const QString &text)
{
    Item item;
    item.itemId = itemId;
    item.text = text;
    item.widget = new ArrowMenuItemWiget(this);
    item.widget->textLabel()->setText(text);
    item.widget->iconWidget()->hide();
    item.widget->subMenuIcon()->hide();
    m_pLayout->addWidget(item.widget);
    m_items.append(item);
    return &m_items.last();
}

bool ArrowMenu::addItem(int itemId, const QString &text)
{
    if (findItem(itemId))
        return false;
    appendItem(itemId, text);
    return true;
}

bool ArrowMenu::addIconItem(int itemId, const QString &icon, const QString &hoverIcon,
    const QString &disabledIcon, const QString &text, bool redPoint)
{
    if (findItem(itemId))
        return false;
    Item *item = appendItem(itemId, text);
    item->icon = icon;
    item->hoverIcon = hoverIcon;
    item->disabledIcon = disabledIcon;
    item->redPoint = redPoint;
    QWidget *iconWidget = item->widget->iconWidget();
    iconWidget->setStyleSheet(QStringLiteral("#itemIcon{ image: %1; }").arg(icon));
    iconWidget->setVisible(!icon.isEmpty());
    m_bHasIcon = !icon.isEmpty();
    if (redPoint) {
        auto *dot = new RelativeRedPoint(item->widget);
        dot->setFixedSize(10, 10);
        dot->hide();
        dot->setTarget(item->widget->textLabel(), 0, -2, true, RelativeRedPoint::FromTopRight);
    }
    return true;
}

ArrowMenu *ArrowMenu::addSubMenu(int itemId, const QString &text)
{
    if (Item *existing = findItem(itemId))
        return existing->subMenu;
    Item *item = appendItem(itemId, text);
    auto *sub
        = new ArrowMenu(m_bTopLevel ? nullptr : parentWidget(), RightNoArrow, takeNextId(), false);
    sub->m_pParentMenu = this;
    sub->m_pHoverOverlay->setStyleSheet(m_pHoverOverlay->styleSheet());
    sub->hide();
    item->kind = SubMenuItem;
    item->subMenu = sub;
    item->widget->subMenuIcon()->show();
    connect(sub, &ArrowMenu::onMenuItemClicked, this, &ArrowMenu::onSubMenuIemClicked);
    return sub;
}

void ArrowMenu::setItemEnabled(int itemId, bool enabled)
{
    Item *item = findItem(itemId);
    if (!item || item->enabled == enabled)
        return;
    item->enabled = enabled;
    repaintItem(*item, m_nHoverIndex >= 0 && &m_items[m_nHoverIndex] == item);
}

void ArrowMenu::setWindowMargins(const QMargins &margins)
{
    m_windowMargins = margins;
}

void ArrowMenu::setIconSize(const QSize &size)
{
    m_iconSize = size;
    for (const Item &item : qAsConst(m_items))
        item.widget->iconWidget()->setFixedSize(size);
}

void ArrowMenu::setItemSpacing(int spacing)
{
    m_nItemSpacing = spacing;
    for (const Item &item : qAsConst(m_items))
        item.widget->rowLayout()->setSpacing(spacing);
}

ArrowMenu *ArrowMenu::rootMenu()
{
    ArrowMenu *menu = this;
    while (menu->m_pParentMenu)
        menu = menu->m_pParentMenu;
    return menu;
}

void ArrowMenu::applyArrowMargins()
{
    switch (m_nArrowPosition) {
    case LeftArrowRight:
        m_margins.setLeft(10);
        m_margins.setRight(22);
        break;
    case AboveArrowDown:
        m_margins.setTop(15);
        m_margins.setBottom(27);
        break;
    case RightArrowLeft:
        m_margins.setLeft(22);
        m_margins.setRight(10);
        break;
    case BelowArrowUp:
        m_margins.setTop(22);
        m_margins.setBottom(20);
        break;
    case AboveNoArrow:
    case BelowNoArrow:
        m_margins = QMargins(10, 15, 10, 20);
        break;
    default:
        m_margins.setLeft(10);
        m_margins.setRight(10);
        break;
    }
}

QSize ArrowMenu::computeSize()
{
    applyArrowMargins();
    int widest = 0;
    for (const Item &item : qAsConst(m_items)) {
        const QFontMetrics metrics(item.widget->textLabel()->font());
        widest = qMax(widest, metrics.horizontalAdvance(item.text));
    }
    const int sides = m_margins.left() + m_margins.right();
    // Each row keeps 20 px on both sides of its text (and icon); with icons
    // the row needs that too, or the widest text is cut at the right.
    const int iconPart = m_bHasIcon ? m_iconSize.width() + m_nItemSpacing : 0;
    const int width = qMax(m_nMinWidth, iconPart + sides + widest + 40);
    const int height = m_margins.top() + m_margins.bottom() + m_nItemHeight * m_items.size();
    return QSize(width, height);
}

QRect ArrowMenu::availableArea() const
{
    if (m_bTopLevel) {
        QScreen *screen = Util::Misc::screenAt(QCursor::pos());
        if (!screen)
            return QRect(0, 0, 1000, 1000);
        return screen->availableGeometry().adjusted(0, 0, 0, 10);
    }
    const QWidget *top = window();
    if (!top || top == this)
        return QRect(0, 0, 1000, 1000);
    return QRect(m_windowMargins.left(), m_windowMargins.top(),
        top->width() - m_windowMargins.left() - m_windowMargins.right(),
        top->height() - m_windowMargins.top() - m_windowMargins.bottom());
}

QPoint ArrowMenu::anchorPoint(const QWidget *anchor) const
{
    QRect rect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    if (!m_bTopLevel)
        rect.moveTopLeft(window()->mapFromGlobal(rect.topLeft()));
    const int midX = rect.x() + rect.width() / 2;
    const int midY = rect.y() + rect.height() / 2;
    if (isOnLeft(m_nArrowPosition))
        return QPoint(rect.x(), midY);
    if (isAbove(m_nArrowPosition))
        return QPoint(midX, rect.y());
    if (isOnRight(m_nArrowPosition))
        return QPoint(rect.x() + rect.width(), midY);
    return QPoint(midX, rect.y() + rect.height());
}

void ArrowMenu::layOutItems(const QSize &size)
{
    if (!m_pFrame || m_nFramePosition != m_nArrowPosition) {
        delete m_pFrame;
        m_pFrame = createFrame(m_nArrowPosition, this);
        m_nFramePosition = m_nArrowPosition;
    }
    m_pFrame->lower();
    setFixedSize(size);
    m_pFrame->setGeometry(0, 0, size.width(), size.height());
    m_pFrame->show();
    m_pLayout->setContentsMargins(m_margins);
    m_pLayout->setSpacing(0);

    const int indent = m_iconSize.width() + m_nItemSpacing;
    for (const Item &item : qAsConst(m_items)) {
        item.widget->setFixedHeight(m_nItemHeight);
        QWidget *icon = item.widget->iconWidget();
        if (m_iconSize.isValid() && !m_iconSize.isNull())
            icon->setFixedSize(m_iconSize);
        const bool hasIcon = !item.icon.isEmpty();
        const bool marked = item.redPoint || item.kind == SubMenuItem;
        QHBoxLayout *row = item.widget->rowLayout();
        const int left = 20 + (m_bHasIcon && !hasIcon ? indent : 0);
        row->setContentsMargins(left, 0, marked ? 4 : 20, 0);
        if (m_bHasIcon)
            row->setSpacing(m_nItemSpacing);
        repaintItem(item, false);
    }
    m_pLayout->activate();
}

void ArrowMenu::placeAt(const QPoint &point)
{
    const QSize size = computeSize();
    layOutItems(size);
    const int w = size.width();
    const int h = size.height();
    QPoint topLeft;
    switch (m_nArrowPosition) {
    case LeftArrowRight:
        topLeft = QPoint(point.x() - w, point.y() - h / 2);
        break;
    case AboveArrowDown:
        topLeft = QPoint(point.x() - w / 2, point.y() - h);
        break;
    case RightArrowLeft:
        topLeft = QPoint(point.x(), point.y() - h / 2);
        break;
    case BelowArrowUp:
        topLeft = QPoint(point.x() - w / 2, point.y());
        break;
    case LeftNoArrow:
        topLeft = QPoint(point.x() - w, point.y() - 10);
        break;
    case AboveNoArrow:
        topLeft = QPoint(point.x() - w / 2, point.y() - h + 10);
        break;
    case RightNoArrow:
        topLeft = QPoint(point.x(), point.y() - 10);
        break;
    default:
        topLeft = QPoint(point.x() - w / 2, point.y() - 10);
        break;
    }

    // Clamped to the area's own edges: screens left of or above the primary
    // one have negative coordinates, and window margins move the left and top.
    const QRect area = availableArea();
    int x = topLeft.x();
    int y = topLeft.y();
    x = x + w > area.x() + area.width() ? area.x() + area.width() - w : qMax(x, area.x());
    y = y + h > area.y() + area.height() ? area.y() + area.height() - h : qMax(y, area.y());

    QPoint placed(x, y);
    if (!m_bTopLevel && parentWidget() && parentWidget() != window())
        placed = parentWidget()->mapFrom(window(), placed);
    setGeometry(QRect(placed, size));

    QPointer<ArrowMenu> self(this);
    QTimer::singleShot(ShowDelay, this, [self] {
        if (self)
            self->showPlaced();
    });
}

void ArrowMenu::showPlaced()
{
    raise();
    show();
    if (!m_bFilterInstalled) {
        qApp->installEventFilter(this);
        m_bFilterInstalled = true;
    }
    if (m_bTopLevel && m_bAcceptFocus) {
        activateWindow();
        setFocus(Qt::PopupFocusReason);
    }
    if (!m_bTopLevel)
        m_pWatched = window();
}

void ArrowMenu::popup(const QPoint &pos, QWidget *owner)
{
    if (m_pParentMenu)
        return;
    m_pWatched = owner;
    // The caller's point is in the parent's coordinates; placing and clamping
    // work in the window's, where the area lies.
    QPoint point = pos;
    if (!m_bTopLevel && parentWidget() && parentWidget() != window())
        point = parentWidget()->mapTo(window(), pos);
    placeAt(point);
}

void ArrowMenu::popupAtWidget(QWidget *anchor, bool hoverMode, const QPoint &offset)
{
    if (m_pParentMenu || !anchor || m_bTopLevel || anchor->window() != window())
        return;
    m_bHoverMode = hoverMode;
    if (m_pHoverAnchor)
        disconnect(m_pHoverAnchor, &QObject::destroyed, this, &ArrowMenu::onAnchorDestroyed);
    m_pHoverAnchor = anchor;
    connect(anchor, &QObject::destroyed, this, &ArrowMenu::onAnchorDestroyed);

    QPoint shift = offset;
    QPoint target = anchorPoint(anchor) + shift;
    const QSize size = computeSize();
    const QRect area = availableArea();
    const int w = size.width();
    const int h = size.height();
    int flipped = -1;
    bool horizontal = true;
    if (isOnLeft(m_nArrowPosition) && target.x() - w < area.x()) {
        flipped = m_nArrowPosition + 2;
    } else if (isOnRight(m_nArrowPosition) && target.x() + w > area.x() + area.width()) {
        flipped = m_nArrowPosition - 2;
    } else if (isAbove(m_nArrowPosition) && target.y() - h < area.y()) {
        flipped = m_nArrowPosition + 2;
        horizontal = false;
    } else if ((m_nArrowPosition == BelowArrowUp || m_nArrowPosition == BelowNoArrow)
        && target.y() + h > area.y() + area.height()) {
        flipped = m_nArrowPosition - 2;
        horizontal = false;
    }
    if (flipped >= 0) {
        m_nArrowPosition = flipped;
        if (horizontal)
            shift.setX(-shift.x());
        else
            shift.setY(-shift.y());
        target = anchorPoint(anchor) + shift;
    }
    if (m_bHoverMode)
        startHoverTimer();
    placeAt(target);
}

void ArrowMenu::startHoverTimer()
{
    if (m_nHoverTimerId == -1)
        m_nHoverTimerId = startTimer(HoverCloseInterval, Qt::CoarseTimer);
}

void ArrowMenu::stopHoverTimer()
{
    if (m_nHoverTimerId != -1)
        killTimer(m_nHoverTimerId);
    m_nHoverTimerId = -1;
}

void ArrowMenu::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nHoverTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    const QPoint cursor = QCursor::pos();
    if (m_pHoverAnchor
        && QRect(m_pHoverAnchor->mapToGlobal(QPoint(0, 0)), m_pHoverAnchor->size())
               .contains(cursor))
        return;
    if (cursorInsideTree())
        return;
    stopHoverTimer();
    rootMenu()->closeTree();
}

bool ArrowMenu::cursorInside() const
{
    if (!isVisible())
        return false;
    const QPoint global = QCursor::pos();
    const QPoint local = mapFromGlobal(global);
    if (local.x() < 0 || local.y() < 0 || local.x() > width() || local.y() > height())
        return false;
    QWidget *under = QApplication::widgetAt(global);
    if (!under && window())
        under = window()->childAt(window()->mapFromGlobal(global));
    if (!under || under->window() != window())
        return false;
    const QWidget *walk = under;
    for (int level = 0; walk && level <= 10; ++level, walk = walk->parentWidget()) {
        if (walk == this)
            return true;
    }
    return false;
}

bool ArrowMenu::cursorInsideTree() const
{
    if (cursorInside())
        return true;
    for (const Item &item : m_items) {
        if (item.subMenu && item.subMenu->isVisible() && item.subMenu->cursorInsideTree())
            return true;
    }
    return false;
}

bool ArrowMenu::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        trackHover();
        break;
    case QEvent::MouseButtonPress:
        handlePress(watched, static_cast<QMouseEvent *>(event));
        break;
    case QEvent::ApplicationDeactivate:
        if (!m_pParentMenu && isVisible()) {
            hide();
            closeTree();
        }
        break;
    // Only the menu's own window counts: a menu that takes the activation
    // deactivates the window that had it, which must not close the menu.
    case QEvent::WindowDeactivate:
        if (!m_pParentMenu && isVisible() && isOwnWindow(watched)) {
            hide();
            closeTree();
        }
        break;
    case QEvent::FocusOut:
        if (m_bTopLevel && !m_pParentMenu && isVisible() && isOwnWindow(watched)) {
            hide();
            closeTree();
        }
        break;
    case QEvent::Resize:
        if (watched == m_pWatched && m_pWatched) {
            hide();
            rootMenu()->closeTree();
        }
        break;
    default:
        break;
    }
    return false;
}

bool ArrowMenu::isOwnWindow(const QObject *watched) const
{
    const QWidget *top = window();
    return watched == this || watched == top
        || (top->windowHandle() && watched == top->windowHandle());
}

void ArrowMenu::handlePress(QObject *watched, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    if (!cursorInsideTree()) {
        if (!m_pParentMenu)
            closeTree();
        return;
    }
    // A press reaches the window first, then the widget under the cursor.
    if (qobject_cast<QWindow *>(watched)) {
        m_bPressHandled = false;
        return;
    }
    if (m_bPressHandled || isButtonOrSlider(watched)
        || (watched->parent() && isButtonOrSlider(watched->parent())))
        return;
    m_bPressHandled = true;
    runClickRule();
}

void ArrowMenu::runClickRule()
{
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const Item *hit = nullptr;
    for (const Item &item : qAsConst(m_items)) {
        if (item.widget->geometry().contains(cursor)) {
            hit = &item;
            break;
        }
    }
    if (!hit || hit->kind != PlainItem || !hit->enabled || hit->itemId == -1)
        return;

    const int itemId = hit->itemId;
    hideMenuChain();

    QPointer<ArrowMenu> self(this);
    QTimer::singleShot(0, this, [self, itemId] {
        if (!self)
            return;
        emit self->onMenuItemClicked(self->m_nMenuId, itemId);
        if (self && findMenu(self->m_nMenuId) == self)
            self->rootMenu()->closeTree();
    });
}

void ArrowMenu::hideMenuChain()
{
    for (const Item &item : qAsConst(m_items)) {
        if (item.subMenu)
            item.subMenu->hide();
    }
    // The parents stop filtering too: the press that chose the item is still
    // on its way to them, and hidden they would take it for a press outside.
    for (ArrowMenu *menu = this; menu; menu = menu->m_pParentMenu) {
        if (menu->m_bFilterInstalled) {
            qApp->removeEventFilter(menu);
            menu->m_bFilterInstalled = false;
        }
        menu->hide();
    }
}

void ArrowMenu::onSubMenuIemClicked(int menuId, int itemId)
{
    Q_UNUSED(menuId)
    ArrowMenu *root = rootMenu();
    emit root->onMenuItemClicked(root->m_nMenuId, itemId);
}

void ArrowMenu::trackHover()
{
    if (!isVisible())
        return;
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    int index = -1;
    if (rect().contains(cursor)) {
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items[i].widget->geometry().contains(cursor)) {
                index = i;
                break;
            }
        }
    }
    setHoverIndex(index);
    updateOverlay();
}

void ArrowMenu::setHoverIndex(int index)
{
    if (index == m_nHoverIndex)
        return;
    if (m_nHoverIndex >= 0 && m_nHoverIndex < m_items.size()) {
        const Item &previous = m_items[m_nHoverIndex];
        repaintItem(previous, false);
        if (QPointer<ArrowMenu> sub = previous.subMenu) {
            QTimer::singleShot(SubMenuHideDelay, sub, [sub] {
                if (sub && !sub->cursorInsideTree())
                    sub->hide();
            });
        }
    }
    m_nHoverIndex = index;
    if (index >= 0) {
        const Item &current = m_items[index];
        repaintItem(current, true);
        if (current.subMenu)
            openSubMenu(current);
    }
}

void ArrowMenu::openSubMenu(const Item &item)
{
    ArrowMenu *sub = item.subMenu;
    const QSize size = sub->computeSize();
    sub->layOutItems(size);

    // Item corners in the coordinates the sub-menu is placed in.
    const QRect itemRect = item.widget->geometry();
    QPoint topRight = mapTo(window(), itemRect.topRight());
    QPoint topLeft = mapTo(window(), itemRect.topLeft());
    if (sub->m_bTopLevel) {
        topRight = mapToGlobal(itemRect.topRight());
        topLeft = mapToGlobal(itemRect.topLeft());
    }
    // Kept to the area's own left and top, as the root is: a screen left of
    // or above the primary one has negative coordinates.
    const QRect area = sub->availableArea();
    int x = qMax(topRight.x() - 5, area.x());
    if (x + size.width() > area.x() + area.width())
        x = topLeft.x() - size.width() + 5;
    int y = qMax(topRight.y() - 10, area.y());
    if (y + size.height() > area.y() + area.height())
        y = area.y() + area.height() - size.height();
    QPoint placed(x, y);
    if (!sub->m_bTopLevel && sub->parentWidget() && sub->parentWidget() != window())
        placed = sub->parentWidget()->mapFrom(window(), placed);
    sub->setGeometry(QRect(placed, size));
    sub->raise();
    sub->show();
    if (!sub->m_bFilterInstalled) {
        qApp->installEventFilter(sub);
        sub->m_bFilterInstalled = true;
    }
}

void ArrowMenu::repaintItem(const Item &item, bool hovered)
{
    const QString *icon = &item.icon;
    QColor color = m_textColor;
    if (!item.enabled) {
        icon = &item.disabledIcon;
        color = m_disabledColor;
    } else if (hovered) {
        icon = &item.hoverIcon;
        color = m_highlightColor;
    }
    if (!item.icon.isEmpty())
        item.widget->iconWidget()->setStyleSheet(
            QStringLiteral("#itemIcon{ image: %1; }").arg(*icon));
    PlatformLabelNormal *text = item.widget->textLabel();
    QPalette palette = text->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, color);
    text->setPalette(palette);
}

void ArrowMenu::updateOverlay()
{
    if (!m_bOverlayEnabled || m_nHoverIndex < 0 || m_nHoverIndex >= m_items.size()) {
        m_pHoverOverlay->hide();
        return;
    }
    const QRect itemRect = m_items[m_nHoverIndex].widget->geometry();
    if (!rect().intersects(itemRect)) {
        m_pHoverOverlay->hide();
        return;
    }
    m_pHoverOverlay->setGeometry(itemRect);
    m_pHoverOverlay->show();
    m_pHoverOverlay->stackUnder(m_items[m_nHoverIndex].widget);
    if (m_pFrame)
        m_pFrame->lower();
}

void ArrowMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pMask->raise();
    m_pMask->setGeometry(m_margins.left(), m_margins.top() - 7,
        width() - m_margins.left() - m_margins.right(),
        height() + 15 - m_margins.top() - m_margins.bottom());
}

void ArrowMenu::closeTree()
{
    if (m_pParentMenu) {
        rootMenu()->closeTree();
        return;
    }
    close();
}

void ArrowMenu::closeEvent(QCloseEvent *event)
{
    // A sub-menu asked to close closes its whole tree from the root.
    if (m_pParentMenu && !m_bClosing) {
        event->ignore();
        rootMenu()->close();
        return;
    }
    if (!m_bClosing) {
        m_bClosing = true;
        if (!m_pParentMenu)
            emit onMenuDestroy();
    }
    stopHoverTimer();
    for (const Item &item : qAsConst(m_items)) {
        if (item.subMenu) {
            item.subMenu->m_bClosing = true;
            item.subMenu->close();
        }
    }
    QWidget::closeEvent(event);
}

void ArrowMenu::onAnchorDestroyed(QObject *obj)
{
    Q_UNUSED(obj)
    m_pHoverAnchor = nullptr;
    if (m_bHoverMode)
        rootMenu()->closeTree();
}
