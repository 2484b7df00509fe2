#include "win32/notifyicon.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <cstring>
#include <memory>

namespace win32 {

namespace {

// E_FAIL, as a 32-bit result read into a long.
constexpr long kErrorFail = -2147467259L;
// Often enough that resting the pointer on the icon feels immediate.
constexpr int kHoverPollMs = 100;

bool isKnownDataSize(unsigned size)
{
    return size == NotifyIconDataSizeV1 || size == NotifyIconDataSizeV2
        || size == NotifyIconDataSizeFull;
}

const QIcon &emptyIcon()
{
    static const QIcon icon = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        return QIcon(pixmap);
    }();
    return icon;
}

// Handles are slot numbers plus one; a freed slot is taken again first, as
// the window system reuses the values of destroyed icons. Never destroyed:
// static objects of the caller's give their icons back at the end of the
// process, after statics made later than theirs are gone.
QVector<QIcon> &iconTable()
{
    static auto *table = new QVector<QIcon>;
    return *table;
}

struct NotifyIcon
{
    WindowHandle window = nullptr;
    unsigned id = 0;
    unsigned callbackMessage = 0;
    std::unique_ptr<QSystemTrayIcon> icon;
    QTimer hoverPoll;
    QPoint lastPos;
    bool bWasInside = false;
    // Set while a callback message is out: the icon must not be deleted
    // under the signal that sent it.
    int nDispatching = 0;
};

class NotifyIconRegistry : public QObject
{
public:
    // Never destroyed, as the icon table.
    static NotifyIconRegistry &instance()
    {
        static auto *registry = new NotifyIconRegistry;
        return *registry;
    }

    NotifyIcon *find(WindowHandle window, unsigned id) const
    {
        for (NotifyIcon *entry : m_icons) {
            if (entry->window == window && entry->id == id)
                return entry;
        }
        return nullptr;
    }

    NotifyIcon *add(WindowHandle window, unsigned id)
    {
        if (!m_bCleanupRegistered) {
            // Icons are widgets underneath: they must go while the
            // application object still stands.
            qAddPostRoutine([] { instance().removeAll(); });
            m_bCleanupRegistered = true;
        }
        auto *entry = new NotifyIcon;
        entry->window = window;
        entry->id = id;
        entry->icon = std::make_unique<QSystemTrayIcon>();
        entry->hoverPoll.setInterval(kHoverPollMs);
        QObject::connect(&entry->hoverPoll, &QTimer::timeout, this,
            [this, window, id] { pollHover(window, id); });
        QObject::connect(entry->icon.get(), &QSystemTrayIcon::activated, this,
            [this, window, id](
                QSystemTrayIcon::ActivationReason reason) { activated(window, id, reason); });
        if (!m_watched.contains(window)) {
            m_watched.append(window);
            QObject::connect(
                window, &QObject::destroyed, this, [this, window] { removeWindow(window); });
        }
        m_icons.append(entry);
        return entry;
    }

    void remove(NotifyIcon *entry)
    {
        m_icons.removeOne(entry);
        entry->hoverPoll.stop();
        entry->icon->hide();
        if (entry->nDispatching > 0) {
            entry->icon.release()->deleteLater();
            // The entry itself is still read by the dispatch that is out.
            m_retired.append(entry);
            return;
        }
        delete entry;
    }

    void removeAll()
    {
        while (!m_icons.isEmpty())
            remove(m_icons.last());
        qDeleteAll(m_retired);
        m_retired.clear();
    }

private:
    void removeWindow(WindowHandle window)
    {
        m_watched.removeOne(window);
        for (int i = m_icons.size() - 1; i >= 0; --i) {
            if (m_icons.at(i)->window == window)
                remove(m_icons.at(i));
        }
    }

    void send(NotifyIcon *entry, unsigned mouseMessage)
    {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher || entry->callbackMessage == 0)
            return;
        Msg msg;
        msg.window = entry->window;
        msg.message = entry->callbackMessage;
        msg.wParam = entry->id;
        msg.lParam = qintptr(mouseMessage);
        msg.point = QCursor::pos();
        long result = 0;
        ++entry->nDispatching;
        dispatcher->filterNativeEvent(QByteArray(kNativeMessageEventType), &msg, &result);
        --entry->nDispatching;
    }

    void activated(WindowHandle window, unsigned id, QSystemTrayIcon::ActivationReason reason)
    {
        // Each click arrives as the button messages the shell sends for it.
        QVector<unsigned> messages;
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            messages = {MsgLButtonDown, MsgLButtonUp};
            break;
        case QSystemTrayIcon::DoubleClick:
            messages = {MsgLButtonDblClk, MsgLButtonUp};
            break;
        case QSystemTrayIcon::Context:
            messages = {MsgRButtonDown, MsgRButtonUp};
            break;
        case QSystemTrayIcon::MiddleClick:
            messages = {MsgMButtonUp};
            break;
        default:
            return;
        }
        for (unsigned message : qAsConst(messages)) {
            NotifyIcon *entry = find(window, id);
            if (!entry)
                return;
            send(entry, message);
        }
        flushRetired();
    }

    void pollHover(WindowHandle window, unsigned id)
    {
        NotifyIcon *entry = find(window, id);
        if (!entry)
            return;
        const QRect rect = entry->icon->geometry();
        const QPoint pos = QCursor::pos();
        const bool bInside = !rect.isEmpty() && rect.contains(pos);
        const bool bMoved = !entry->bWasInside || pos != entry->lastPos;
        entry->lastPos = pos;
        entry->bWasInside = bInside;
        if (bInside && bMoved)
            send(entry, MsgMouseMove);
        flushRetired();
    }

    void flushRetired()
    {
        for (int i = m_retired.size() - 1; i >= 0; --i) {
            if (m_retired.at(i)->nDispatching == 0)
                delete m_retired.takeAt(i);
        }
    }

    QVector<NotifyIcon *> m_icons;
    QVector<NotifyIcon *> m_retired;
    QVector<WindowHandle> m_watched;
    bool m_bCleanupRegistered = false;
};

void apply(NotifyIcon *entry, const NotifyIconData &data)
{
    if (data.uFlags & NifMessage)
        entry->callbackMessage = data.uCallbackMessage;
    if (data.uFlags & NifIcon) {
        const QIcon icon = iconOf(data.hIcon);
        entry->icon->setIcon(icon.isNull() ? emptyIcon() : icon);
    }
    if (data.uFlags & NifTip)
        entry->icon->setToolTip(textOfField(data.szTip, kNotifyTipLength));
}

} // namespace

bool shellNotifyIcon(unsigned message, const NotifyIconData *data)
{
    if (!data || !data->hWnd)
        return false;
    NotifyIconRegistry &registry = NotifyIconRegistry::instance();
    NotifyIcon *entry = registry.find(data->hWnd, data->uID);
    switch (message) {
    case NimAdd: {
        if (entry || !isKnownDataSize(data->cbSize) || !QSystemTrayIcon::isSystemTrayAvailable())
            return false;
        entry = registry.add(data->hWnd, data->uID);
        entry->icon->setIcon(emptyIcon());
        apply(entry, *data);
        entry->icon->show();
        return true;
    }
    case NimModify:
        if (!entry)
            return false;
        apply(entry, *data);
        return true;
    case NimDelete:
        if (!entry)
            return false;
        registry.remove(entry);
        return true;
    default:
        return false;
    }
}

long shellNotifyIconGetRect(const NotifyIconIdentifier *identifier, QRect *rect)
{
    if (!identifier || !rect)
        return kErrorFail;
    NotifyIcon *entry = NotifyIconRegistry::instance().find(identifier->hWnd, identifier->uID);
    if (!entry)
        return kErrorFail;
    const QRect geometry = entry->icon->geometry();
    if (geometry.isEmpty())
        return kErrorFail;
    *rect = geometry;
    return 0;
}

IconHandle createIcon(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return kNoIcon;
    QVector<QIcon> &table = iconTable();
    int slot = 0;
    while (slot < table.size() && !table.at(slot).isNull())
        ++slot;
    if (slot == table.size())
        table.append(QIcon());
    table[slot] = QIcon(pixmap);
    return IconHandle(slot + 1);
}

bool destroyIcon(IconHandle icon)
{
    QVector<QIcon> &table = iconTable();
    if (icon == kNoIcon || icon > IconHandle(table.size()) || table.at(int(icon - 1)).isNull())
        return false;
    table[int(icon - 1)] = QIcon();
    return true;
}

QIcon iconOf(IconHandle icon)
{
    const QVector<QIcon> &table = iconTable();
    if (icon == kNoIcon || icon > IconHandle(table.size()))
        return QIcon();
    return table.at(int(icon - 1));
}

int liveIconCount()
{
    int count = 0;
    for (const QIcon &icon : qAsConst(iconTable()))
        count += icon.isNull() ? 0 : 1;
    return count;
}

int copyToTextField(char16_t *buffer, int capacity, const QString &text)
{
    if (!buffer || capacity <= 0)
        return 0;
    int count = qMin(text.size(), capacity - 1);
    // A pair cut in two would leave the field ending in half a character.
    if (count < text.size() && count > 0 && text.at(count - 1).isHighSurrogate()
        && text.at(count).isLowSurrogate())
        --count;
    std::memcpy(buffer, text.utf16(), size_t(count) * sizeof(char16_t));
    buffer[count] = 0;
    return count;
}

QString textOfField(const char16_t *buffer, int capacity)
{
    if (!buffer || capacity <= 0)
        return QString();
    int length = 0;
    while (length < capacity && buffer[length] != 0)
        ++length;
    return QString::fromUtf16(buffer, length);
}

long dllGetVersion(const char *module, DllVersionInfo *info)
{
    if (!module || !info || info->cbSize != sizeof(DllVersionInfo)
        || qstricmp(module, "shell32.dll") != 0)
        return kErrorFail;
    // The layer takes the full icon structure, as the current shell does.
    info->dwMajorVersion = 10;
    info->dwMinorVersion = 0;
    info->dwBuildNumber = 0;
    info->dwPlatformID = 2;
    return 0;
}

bool getCursorPos(QPoint *point)
{
    if (!point)
        return false;
    *point = QCursor::pos();
    return true;
}

void setNotifyIconHoverPolling(WindowHandle window, unsigned id, bool on)
{
    NotifyIcon *entry = NotifyIconRegistry::instance().find(window, id);
    if (!entry || entry->hoverPoll.isActive() == on)
        return;
    entry->bWasInside = false;
    if (on)
        entry->hoverPoll.start();
    else
        entry->hoverPoll.stop();
}

bool isNotifyIconHoverPolling(WindowHandle window, unsigned id)
{
    NotifyIcon *entry = NotifyIconRegistry::instance().find(window, id);
    return entry && entry->hoverPoll.isActive();
}

QSystemTrayIcon *notifyIconOf(WindowHandle window, unsigned id)
{
    NotifyIcon *entry = NotifyIconRegistry::instance().find(window, id);
    return entry ? entry->icon.get() : nullptr;
}

} // namespace win32
