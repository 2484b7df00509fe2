// The list every page stands on, measured against the Qt list it replaces: a
// QListView over a QStandardItemModel behind a dynamically sorting
// QSortFilterProxyModel, painting the same row through a QStyledItemDelegate.
// Both are built offscreen at 320 x 720 with rows of 70 px, in one run.

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <random>
#include <vector>

#include "toolkit/commonscrollbar.h"
#include "toolkit/commontreesortdelegate.h"
#include "toolkit/commontreeview.h"
#include "toolkit/commontreeviewitem.h"
#include "toolkit/commontreeviewitemwidgetpool.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 720;
constexpr int kRowHeight = 70;
constexpr int kMoveEvents = 200;
constexpr int kScrollSteps = 100;
// What one wheel notch scrolls the tree view by, once its tail has run out.
constexpr int kNotchPx = 48;

// The name has no role of its own: the QStandardItem constructor stores its text under
// Qt::DisplayRole.
enum Role { PreviewRole = Qt::UserRole + 1, TimeRole, BadgeRole, AvatarRole };

// The time is in milliseconds since the epoch. The avatar is an index into avatars() and has to
// stay within 0 to 7. A badge of 0 draws nothing.
struct RowData
{
    QString name;
    QString preview;
    qint64 time = 0;
    int badge = 0;
    int avatar = 0;
};

// Built on the first call and kept for the life of the process. QPixmap needs the application
// object, so the first call has to come after it exists.
const QVector<QPixmap> &avatars()
{
    static const QVector<QPixmap> s_avatars = [] {
        QVector<QPixmap> list;
        const QColor colours[] = {
            "#4e79a7", "#f28e2b", "#e15759", "#76b7b2", "#59a14f", "#edc948", "#b07aa1", "#ff9da7"};
        for (const QColor &colour : colours) {
            QPixmap pixmap(40, 40);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(colour);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(pixmap.rect());
            list << pixmap;
        }
        return list;
    }();
    return s_avatars;
}

// The one row painter both lists use.
void paintRow(QPainter &painter, const QRect &rect, const RowData &row)
{
    static const QFont nameFont = [] {
        QFont font = QApplication::font();
        font.setPointSize(11);
        return font;
    }();
    static const QFont smallFont = [] {
        QFont font = QApplication::font();
        font.setPointSize(9);
        return font;
    }();
    // The 40 px avatar sits 15 px from the top and bottom of a 70 px row. At a width of 320,
    // rect.right() is left + 319, so the text runs from left + 64 to left + 263: 199 px, the width
    // both strings are elided to.
    painter.drawPixmap(rect.left() + 12, rect.top() + 15, avatars().at(row.avatar));
    const int textLeft = rect.left() + 64;
    const int textRight = rect.right() - 56;
    painter.setFont(nameFont);
    painter.setPen(QColor(30, 30, 30));
    const QFontMetrics nameMetrics(nameFont);
    painter.drawText(QRect(textLeft, rect.top() + 12, textRight - textLeft, 22), Qt::AlignLeft,
        nameMetrics.elidedText(row.name, Qt::ElideRight, textRight - textLeft));
    painter.setFont(smallFont);
    painter.setPen(QColor(130, 130, 130));
    const QFontMetrics smallMetrics(smallFont);
    painter.drawText(QRect(textLeft, rect.top() + 38, textRight - textLeft, 20), Qt::AlignLeft,
        smallMetrics.elidedText(row.preview, Qt::ElideRight, textRight - textLeft));
    const QString time = QDateTime::fromMSecsSinceEpoch(row.time).toString(QStringLiteral("HH:mm"));
    painter.drawText(QRect(rect.right() - 60, rect.top() + 12, 48, 20), Qt::AlignRight, time);
    if (row.badge > 0) {
        // The radius of 9 is half the height of 18, which makes the ends fully round. A count of
        // 99 is still drawn as a number, 100 becomes "99+".
        const QRect dot(rect.right() - 34, rect.top() + 38, 22, 18);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(240, 72, 72));
        painter.drawRoundedRect(dot, 9, 9);
        painter.setPen(Qt::white);
        painter.drawText(dot, Qt::AlignCenter,
            row.badge > 99 ? QStringLiteral("99+") : QString::number(row.badge));
    }
}

// The seed is fixed, so two calls with the same count return equal rows. main relies on this to
// give both lists the same data.
std::vector<RowData> makeRows(int count)
{
    std::vector<RowData> rows(static_cast<size_t>(count));
    std::mt19937 random(42);
    const qint64 base = QDateTime(QDate(2026, 12, 1), QTime(8, 0)).toMSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        RowData &row = rows[size_t(i)];
        row.name = QStringLiteral("Class group %1").arg(i);
        row.preview = QStringLiteral("Homework for chapter %1 is due on Friday").arg(i % 97);
        // The offset stays below 2,000,000,000 ms, about 23 days, so the times end before 25
        // December 2026. The move tests count on that: they start at 1 January 2027.
        row.time = base + qint64(random() % 2000000000u);
        // About one row in five draws a badge value, from 0 to 119; the others get 0.
        row.badge = int(random() % 5 == 0 ? random() % 120 : 0);
        row.avatar = i % 8;
    }
    return rows;
}

// ---- measuring ----------------------------------------------------------------------

long statusField(const char *field)
{
    // The kernel gives these fields in kB: a line "VmRSS: 2048 kB" is cut to "2048 kB", then to
    // 2048, and returned as 2097152 bytes. An unreadable file or an unknown field gives 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key(field);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong() * 1024;
    }
    return 0;
}

// Resets the peak resident set, so each build measures its own peak.
void resetPeak()
{
    // Trimming comes first because the reset sets the peak to what is resident at that moment.
    // Heap pages freed by an earlier build but still resident would otherwise be reused unseen,
    // and the next build would look smaller.
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Stats
{
    double median;
    double worst;
};

// Takes a copy, so sorting leaves the caller's samples in order. There must be at least one
// sample. With an even count the upper middle one is the median: index 100 of 200.
Stats stats(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.back()};
}

// The warm-up run pays for fonts, styles and code pages and prints nothing.
bool s_bQuiet = false;

void figure(const QString &name, double value, const char *unit)
{
    if (s_bQuiet)
        return;
    std::printf("figure: %s %.3f %s\n", qPrintable(name), value, unit);
    std::fflush(stdout);
}

// Offscreen windows paint only once the platform has exposed them.
void showExposed(QWidget *widget)
{
    widget->show();
    QElapsedTimer wait;
    wait.start();
    // windowHandle() is null until the native window exists, so it is tested first. After five
    // seconds the wait ends without an error and the run goes on.
    while (
        (!widget->windowHandle() || !widget->windowHandle()->isExposed()) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Paints what is pending, as the event loop would: only the dirty parts.
void flushPaint(QWidget *window)
{
    // update() merges dirty regions into one UpdateRequest for the top-level window. The argument
    // therefore has to be that window, not a child such as a viewport.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

double elapsedUs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1000.0;
}

// ---- the tree view ---------------------------------------------------------------------

int s_nLiveRowWidgets = 0;

// The live count changes in the constructor and destructor alone, so a widget resting in the pool
// still counts.
class RowWidget : public QWidget
{
public:
    explicit RowWidget(QWidget *parent)
        : QWidget(parent)
    {
        ++s_nLiveRowWidgets;
    }
    ~RowWidget() override { --s_nLiveRowWidgets; }
    // Keeps a pointer, not a copy: the row data has to stay alive and in place for as long as the
    // widget may paint it.
    void setRow(const RowData *row)
    {
        m_pRow = row;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_pRow)
            return;
        QPainter painter(this);
        paintRow(painter, rect(), *m_pRow);
    }

private:
    const RowData *m_pRow = nullptr;
};

class BenchRow : public CommonTreeViewItem
{
public:
    explicit BenchRow(RowData data)
        : m_data(std::move(data))
    {
    }
    int getItemHeight() override { return kRowHeight; }
    // Reuses a pooled widget if there is one and builds one otherwise. The static cast holds
    // because the pool is filled through releaseItemWidget, which gets back what this method made.
    // A reused widget still points at its former row until setRow is called.
    QWidget *createItemWidget() override
    {
        QWidget *view = getViewWidget();
        auto *widget = static_cast<RowWidget *>(pool().takeWidget(view));
        if (!widget)
            widget = new RowWidget(view);
        widget->setRow(&m_data);
        return widget;
    }
    void releaseItemWidget(QWidget *widget) override { pool().putWidget(getViewWidget(), widget); }
    // The attach and detach calls pair up, both keyed by the view the row is in.
    void onAttached() override { pool().addRef(getViewWidget()); }
    void onDetached() override { pool().release(getViewWidget()); }

    static CommonTreeViewItemWidgetPool &pool()
    {
        static CommonTreeViewItemWidgetPool s_pool;
        return s_pool;
    }

    RowData m_data;
};

class TimeSorter : public CommonTreeSortDelegate
{
public:
    // Puts the newest first: times 200 and 100 give -1, so a stays ahead of b. The times are
    // compared rather than subtracted because a qint64 difference may not fit the int result.
    int compare(CommonTreeViewItem *a, CommonTreeViewItem *b) override
    {
        const qint64 ta = static_cast<BenchRow *>(a)->m_data.time;
        const qint64 tb = static_cast<BenchRow *>(b)->m_data.time;
        return ta > tb ? -1 : (ta == tb ? 0 : 1);
    }
};

// One new message: the row's time changes and the view sorts at once. The
// tree is told which row changed, as the model tells its proxy through
// dataChanged. Kept out of line so that a profiler can be pointed at it alone.
Q_NEVER_INLINE void moveToTop(CommonTreeView *view, BenchRow *row, qint64 time, TimeSorter *sorter)
{
    // The new time has to be stored before the tree is told and the sort runs, as compare reads it
    // from the row. The caller checks the first row right after this returns, so the sort cannot
    // be a deferred one.
    row->m_data.time = time;
    row->sortKeyChanged();
    view->requestSort(CommonTreeViewItem::kRootHandle, sorter, true);
}

// Median and worst of one wheel notch's worth of scrolling, through to the
// repaint of the viewport, from the middle of the list.
void scrollSteps(QScrollBar *bar, QWidget *view, const QString &prefix, const QString &n)
{
    QElapsedTimer timer;
    // The jump to the middle is painted before timing starts, so its full repaint is not a sample.
    // The 100 steps cover 4800 px: 1000 rows make about 70000 px, which leaves room below, while
    // the 100-row warm-up reaches the end and setValue clamps there.
    bar->setValue(bar->maximum() / 2);
    flushPaint(view);
    std::vector<double> steps;
    for (int i = 0; i < kScrollSteps; ++i) {
        timer.start();
        bar->setValue(bar->value() + kNotchPx);
        flushPaint(view);
        steps.push_back(elapsedUs(timer) / 1000.0);
    }
    const Stats step = stats(steps);
    figure(prefix + QStringLiteral(".scroll_ms.median.") + n, step.median, "ms");
    figure(prefix + QStringLiteral(".scroll_ms.worst.") + n, step.worst, "ms");
}

// The rows come by value so that their strings can be moved into the items. Their text is already
// allocated when the baseline is read, so bytes_per_row leaves it out. The same holds for the list
// view, where the strings are shared.
void benchTree(int count, std::vector<RowData> rows, bool printVisible)
{
    const QString n = QString::number(count);
    resetPeak();
    const long before = statusField("VmRSS:");
    // Declared before the view and so destroyed after it, since the view is handed a pointer to
    // it.
    TimeSorter sorter;

    QElapsedTimer timer;
    timer.start();
    auto view = std::make_unique<CommonTreeView>();
    view->resize(kWidth, kHeight);
    showExposed(view.get());
    std::vector<BenchRow *> items;
    // Raw pointers for picking rows at random, in the order of makeRows whatever the tree's order
    // becomes. They are used only while the view is alive.
    items.reserve(rows.size());
    for (RowData &data : rows) {
        items.push_back(new BenchRow(std::move(data)));
        view->insertItem(
            CommonTreeViewItem::kRootHandle, items.back(), CommonTreeViewItem::kLastHandle, false);
    }
    // The rows were appended unsorted; this one sort orders them all. repaint() then paints
    // synchronously, so the first frame is part of the build time.
    view->requestSort(CommonTreeViewItem::kRootHandle, &sorter, true);
    view->repaint();
    figure(QStringLiteral("tree.build_ms.") + n, elapsedUs(timer) / 1000.0, "ms");
    // The high-water mark also counts memory the build used and gave back. A rise of 30,000,000
    // bytes over 100000 rows would print as 300.
    const long peak = statusField("VmHWM:");
    figure(QStringLiteral("tree.bytes_per_row.") + n, double(peak - before) / count, "bytes");

    // A row deep in the list gets a new message.
    std::mt19937 random(7);
    // Later than any time makeRows gives, and raised before each move, so the chosen row is
    // strictly the newest and belongs at the top without a tie. The seed of 7 is the same in
    // benchListView, so both lists move the same rows in the same order.
    qint64 newest = QDateTime(QDate(2027, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    std::vector<double> moves;
    for (int i = 0; i < kMoveEvents; ++i) {
        BenchRow *row = items[random() % items.size()];
        timer.restart();
        moveToTop(view.get(), row, ++newest, &sorter);
        // The sample is taken before the check below, which therefore costs no measured time.
        moves.push_back(elapsedUs(timer));
        if (view->getFirstChildItem(CommonTreeViewItem::kRootHandle) != row)
            std::fprintf(stderr, "tree: the row did not move to the top\n");
    }
    const Stats move = stats(moves);
    figure(QStringLiteral("tree.move_top_us.median.") + n, move.median, "us");
    figure(QStringLiteral("tree.move_top_us.worst.") + n, move.worst, "us");

    CommonScrollBar *bar = view->scrollBar();
    scrollSteps(bar, view.get(), QStringLiteral("tree"), n);

    // Through the whole list, about five rows a step, landing between rows.
    int mostShown = 0;
    // A step is 367 px, and 367 mod 70 is 17, so successive stops cut the top row at 0, 17, 34 px
    // and so on.
    for (int pos = 0; pos <= bar->maximum(); pos += 5 * kRowHeight + 17) {
        bar->setValue(pos);
        int shown = 0;
        for (CommonTreeViewItem *item : view->getVisibleItems()) {
            const QRect r = item->getItemRectInView();
            // Partly visible rows count. QRect::bottom() is top + height - 1, so a row at -70 ends
            // at -1 and is out. At most 12 rows fit: 1 px of the first, ten whole ones (701 px)
            // and 19 px of the last.
            shown += r.bottom() >= 0 && r.top() < kHeight ? 1 : 0;
        }
        mostShown = std::max(mostShown, shown);
    }
    bar->setValue(bar->maximum());
    figure(QStringLiteral("tree.live_widgets.") + n, s_nLiveRowWidgets, "widgets");
    if (printVisible)
        figure(QStringLiteral("tree.visible_rows"), mostShown, "rows");
    // No event loop runs here, so widgets handed to deleteLater would stay alive until the events
    // are sent by hand. They would then add to the next run's widget count and memory.
    view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- the QListView anchor -----------------------------------------------------------------

class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The index belongs to the proxy, so each data() call is mapped to the source model. These
    // five reads are part of the list's painting cost; the tree's widgets read their row directly.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        RowData row;
        row.name = index.data(Qt::DisplayRole).toString();
        row.preview = index.data(PreviewRole).toString();
        row.time = index.data(TimeRole).toLongLong();
        row.badge = index.data(BadgeRole).toInt();
        row.avatar = index.data(AvatarRole).toInt();
        paintRow(*painter, option.rect, row);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {kWidth, kRowHeight};
    }
};

void benchListView(int count, const std::vector<RowData> &rows)
{
    const QString n = QString::number(count);
    resetPeak();
    const long before = statusField("VmRSS:");

    QElapsedTimer timer;
    timer.start();
    auto model = std::make_unique<QStandardItemModel>();
    QList<QStandardItem *> items;
    items.reserve(count);
    for (const RowData &data : rows) {
        auto *item = new QStandardItem(data.name);
        item->setData(data.preview, PreviewRole);
        item->setData(data.time, TimeRole);
        item->setData(data.badge, BadgeRole);
        item->setData(data.avatar, AvatarRole);
        items << item;
    }
    // Hands the items over to the model in one call, before the proxy is connected, so the proxy
    // sees a filled model once instead of growing row by row.
    model->invisibleRootItem()->appendRows(items);
    auto proxy = std::make_unique<QSortFilterProxyModel>();
    proxy->setSortRole(TimeRole);
    // Makes the proxy re-sort when dataChanged arrives. It takes effect only once sort() has
    // chosen a column, which happens below.
    proxy->setDynamicSortFilter(true);
    proxy->setSourceModel(model.get());
    proxy->sort(0, Qt::DescendingOrder);
    auto view = std::make_unique<QListView>();
    // The view does not take ownership of the delegate. Being declared after the view, it would
    // also be destroyed first, so the view has to be reset before this function returns.
    RowDelegate delegate;
    view->setItemDelegate(&delegate);
    view->setUniformItemSizes(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the scroll bar count in pixels, so that kNotchPx means the same distance as in the
    // tree.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setModel(proxy.get());
    view->resize(kWidth, kHeight);
    showExposed(view.get());
    // QListView puts its layout off; doing it here keeps that work inside the timed build.
    view->doItemsLayout();
    view->viewport()->repaint();
    figure(QStringLiteral("listview.build_ms.") + n, elapsedUs(timer) / 1000.0, "ms");
    const long peak = statusField("VmHWM:");
    figure(QStringLiteral("listview.bytes_per_row.") + n, double(peak - before) / count, "bytes");

    std::mt19937 random(7);
    qint64 newest = QDateTime(QDate(2027, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    std::vector<double> moves;
    for (int i = 0; i < kMoveEvents; ++i) {
        // Source rows keep their place, as only the proxy reorders, so index i stays the i-th row
        // of makeRows through all the moves.
        QStandardItem *item = model->item(int(random() % unsigned(count)));
        timer.restart();
        // setData emits dataChanged, and the proxy moves the row before the call returns. The
        // layout that follows brings the view's deferred share into the sample.
        item->setData(++newest, TimeRole);
        view->doItemsLayout();
        moves.push_back(elapsedUs(timer));
        if (proxy->mapToSource(proxy->index(0, 0)) != item->index())
            std::fprintf(stderr, "listview: the row did not move to the top\n");
    }
    const Stats move = stats(moves);
    figure(QStringLiteral("listview.move_top_us.median.") + n, move.median, "us");
    figure(QStringLiteral("listview.move_top_us.worst.") + n, move.worst, "us");

    scrollSteps(view->verticalScrollBar(), view.get(), QStringLiteral("listview"), n);
    // Torn down from the user to the used: the view refers to the proxy, and the proxy to the
    // model.
    view.reset();
    proxy.reset();
    model.reset();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Drawn up front, so the cost falls into no measured build.
    avatars();
    // Sizes may be given on the command line, to look at one closely.
    QVector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QByteArray(argv[i]).toInt();
    if (counts.isEmpty())
        counts = {1000, 10000, 100000};
    s_bQuiet = true;
    benchTree(100, makeRows(100), false);
    benchListView(100, makeRows(100));
    s_bQuiet = false;
    for (int count : counts) {
        // The visible row count depends on the window's height rather than the list's length, so
        // it is printed for one size alone.
        benchTree(count, makeRows(count), count == 1000);
        benchListView(count, makeRows(count));
    }
    return 0;
}
