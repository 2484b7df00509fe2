#include <QtTest>

#include "toolkit/commontreeviewitemwidgetpool.h"

class tst_CommonTreeViewItemWidgetPool : public QObject
{
    Q_OBJECT

private slots:
    void lastReleaseDeletesCachedWidgets();
    void releaseAtZeroRemovesEntry();
    void withoutEntryNothingIsKept();
    void widgetDeletedElsewhereIsSkipped();
};

void tst_CommonTreeViewItemWidgetPool::lastReleaseDeletesCachedWidgets()
{
    QWidget view;
    CommonTreeViewItemWidgetPool pool;
    pool.addRef(&view);
    pool.addRef(&view);
    QVector<QPointer<QWidget>> widgets;
    for (int i = 0; i < 3; ++i) {
        widgets << new QWidget(&view);
        pool.putWidget(&view, widgets.last());
    }
    QCOMPARE(pool.cachedCount(&view), 3);

    pool.release(&view);
    QCOMPARE(pool.refCount(&view), 1);
    QCOMPARE(pool.cachedCount(&view), 3);

    pool.release(&view);
    QVERIFY(!pool.hasEntry(&view));
    for (const QPointer<QWidget> &widget : widgets) {
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), nullptr);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget> &widget : widgets)
        QVERIFY(!widget);
}

void tst_CommonTreeViewItemWidgetPool::releaseAtZeroRemovesEntry()
{
    QWidget view;
    CommonTreeViewItemWidgetPool pool;
    pool.addRef(&view);
    pool.release(&view);
    QVERIFY(!pool.hasEntry(&view));
    pool.release(&view); // no entry: nothing
    QVERIFY(!pool.hasEntry(&view));
}

void tst_CommonTreeViewItemWidgetPool::withoutEntryNothingIsKept()
{
    QWidget view, other;
    CommonTreeViewItemWidgetPool pool;
    QWidget widget(&view);
    pool.putWidget(&view, &widget);
    QCOMPARE(pool.takeWidget(&view), nullptr);

    pool.addRef(&view);
    QCOMPARE(pool.takeWidget(&view), nullptr);
    pool.putWidget(&view, &widget);
    QCOMPARE(pool.takeWidget(&other), nullptr);
    QCOMPARE(pool.takeWidget(&view), &widget);
    QCOMPARE(pool.takeWidget(&view), nullptr);
}

void tst_CommonTreeViewItemWidgetPool::widgetDeletedElsewhereIsSkipped()
{
    QWidget view;
    CommonTreeViewItemWidgetPool pool;
    pool.addRef(&view);
    auto *kept = new QWidget(&view);
    auto *gone = new QWidget(&view);
    pool.putWidget(&view, kept);
    pool.putWidget(&view, gone);
    delete gone;
    QCOMPARE(pool.cachedCount(&view), 1);
    QCOMPARE(pool.takeWidget(&view), kept);
    QCOMPARE(pool.takeWidget(&view), nullptr);
}

QTEST_MAIN(tst_CommonTreeViewItemWidgetPool)
#include "tst_commontreeviewitemwidgetpool.moc"
