/*
 * Shows at most one current toast label per area, on top of the widget bound to that area.
 * Bindings, current labels and the record live in one process-wide state. showToast() looks up the
 * host, records the request, retires the area's previous label, then sizes and places a new one as
 * the host's child. Widgets and labels are held through QPointer, so destroyed ones read as null.
 */
#include "features/convenienttoast.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

struct ToastState
{
    QHash<quint64, QPointer<QWidget>> bindings;
    QHash<int, QPointer<QLabel>> showing;
    QList<ConvenientToast::Toast> record;
};

ToastState &state()
{
    static ToastState s;
    return s;
}

quint64 bindingKey(int area, unsigned key)
{
    // Area in the upper 32 bits, key in the lower, so different pairs cannot collide: area 3, key
    // 5 gives 0x0000000300000005.
    return (quint64(unsigned(area)) << 32) | key;
}

} // namespace

void ConvenientToast::connectAreaWidget(int area, unsigned key, QWidget *widget)
{
    if (widget)
        state().bindings.insert(bindingKey(area, key), widget);
    else
        state().bindings.remove(bindingKey(area, key));
}

QWidget *ConvenientToast::areaWidget(int area, unsigned key)
{
    QWidget *widget = state().bindings.value(bindingKey(area, key)).data();
    // A pair whose widget was destroyed also falls back to key 0.
    return widget ? widget : state().bindings.value(bindingKey(area, 0)).data();
}

bool ConvenientToast::showToast(int area, unsigned key, const QString &text, bool bAutoHide,
    int duration, bool bCloseButton, int layout, int margin)
{
    Q_UNUSED(bCloseButton)
    QWidget *host = areaWidget(area, key);
    // Recorded before the host check, so that failed requests appear too, with shown false.
    state().record.append({area, key, text, duration, host != nullptr});
    if (!host)
        return false;

    if (QLabel *previous = state().showing.value(area).data())
        previous->deleteLater();
    auto *label = new QLabel(host);
    // Toasts carry names from the kernel (a group's name): never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QStringLiteral("ConvenientToast"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(
        QStringLiteral("QLabel#ConvenientToast { background: rgba(0, 0, 0, 170); color: white;"
                       " border-radius: 4px; padding: 8px 16px; }"));
    label->adjustSize();
    // A host 300 wide allows 260; one 100 wide still gets 80, not 60.
    const int widest = qMax(80, host->width() - 40);
    if (label->width() > widest) {
        // Too long for one line over this widget: wrap it at the widget's width.
        label->setWordWrap(true);
        label->setFixedWidth(widest);
        label->setFixedHeight(label->heightForWidth(widest));
    }
    const int x = (host->width() - label->width()) / 2;
    const int y = layout == 0 ? margin : (host->height() - label->height()) / 2;
    label->move(qMax(0, x), qMax(0, y));
    label->show();
    label->raise();
    state().showing.insert(area, label);
    // The label is the timer's context, so the timer does nothing once a newer toast or the host's
    // end has destroyed it. Without a timer the label stays until then.
    if (bAutoHide && duration > 0)
        QTimer::singleShot(duration, label, &QObject::deleteLater);
    return true;
}

QList<ConvenientToast::Toast> ConvenientToast::toasts()
{
    return state().record;
}

void ConvenientToast::clearRecord()
{
    state().record.clear();
}
