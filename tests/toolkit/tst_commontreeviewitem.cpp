/*
 * Checks a tree item's child list, stacking layout, expansion, sorting, neighbour lookup and
 * visible set through its public calls, with no real view behind it. Most tests build a Tree,
 * whose plain root hands rows a FakeDelegate that records what they request, then change rows and
 * compare names, rects or counters. The larger tests use fixed random seeds and compare the result
 * with a simpler computation: a stable sort, an unordered scan, or the recursive Walk. Rows belong
 * to the tree once inserted, so tests keep raw pointers and look them up in liveItems() where a
 * row may have been deleted. Rects mean something only after layout() or layoutChanges() has run.
 */
#include <QtTest>

#include <algorithm>
#include <random>

#include "toolkit/commontreeviewitemdelegate.h"
#include "treefixture.h"

namespace {

// A view stand-in: a fixed view rect and scroll position, counting what the
// items ask for.
class FakeDelegate : public CommonTreeViewItemDelegate
{
public:
    QWidget *widget() override { return &m_widget; }
    bool isVertical() override { return true; }
    int getScrollPos() override { return m_nScroll; }
    void requestRelayout(bool immediately) override
    {
        // The conditional picks which counter to raise, so a test can tell a deferred request from
        // an immediate one.
        ++(immediately ? m_nImmediate : m_nDeferred);
    }
    QRect getViewRect() override { return m_rcView; }
    void onItemDeleting(CommonTreeViewItem *item) override
    {
        // The cast holds because the rows inserted in these tests are TestItem objects. The name
        // is copied now, while the row still exists, so the list can be read after the deletion.
        m_listDeleted << static_cast<TestItem *>(item)->m_strName;
    }
    void onItemExpandChanged(CommonTreeViewItem *, bool expanded) override
    {
        m_listExpand << expanded;
    }
    void requestSort(CommonTreeViewItem *, CommonTreeSortDelegate *, bool) override { }
    void cancelSort(CommonTreeSortDelegate *) override { }

    // The fixture's widget pool counts references and cached widgets per parent widget, so a
    // delegate with its own widget starts from its own counts.
    QWidget m_widget;
    int m_nScroll = 0;
    QRect m_rcView {0, 0, 300, 300};
    int m_nDeferred = 0;
    int m_nImmediate = 0;
    QStringList m_listDeleted;
    QList<bool> m_listExpand;
};

// The layout of the view, run on a root item the test owns.
struct Tree
{
    // Declared before root, so it is built first and destroyed last: root holds a pointer to it
    // and must not outlive it.
    FakeDelegate delegate;
    CommonTreeViewItem root;
    Tree() { root.setDelegate(&delegate); }
    // Rows are deleted here while the delegate still exists, because each deletion reports to it.
    ~Tree() { root.clearChildren(); }
    TestItem *add(const QString &name, CommonTreeViewItem *parent = nullptr, int height = 30)
    {
        // The tree owns the row from the insertion on. Callers must not delete it or put it on the
        // stack.
        auto *item = new TestItem(name, height);
        (parent ? parent : &root)->insertChild(item, CommonTreeViewItem::kLastHandle, false);
        return item;
    }
    int layout(int width = 300, int height = 300)
    {
        // The position starts at the origin. The content height comes back through h, which is why
        // it must be a variable.
        int x = 0, y = 0, h = 0;
        root.layout(x, y, h, width, height);
        return h;
    }
};

// A row without a widget pool, free to be inserted again elsewhere.
class PlainRow : public TestItem
{
public:
    using TestItem::TestItem;
    // Both hooks are emptied so that moving a row from one list to another does not run TestItem's
    // own attach and detach work.
    void onAttached() override { }
    void onDetached() override { }
};

// The layout the simple walk gives: every row below expanded rows, in
// pre-order, each as tall as it says, from the top. The order is kept too.
struct Walk
{
    // Holds only rows whose ancestors are all expanded. Rows below a collapsed one have no entry,
    // so a comparison that loops over this hash leaves their old rects alone.
    QHash<const CommonTreeViewItem *, QRect> rects;
    QVector<CommonTreeViewItem *> order;
    // Doubles as the running top of the next row during the walk and as the content height once it
    // ends.
    int height = 0;

    Walk(CommonTreeViewItem *root, int width) { visit(root, width); }
    void visit(CommonTreeViewItem *item, int width)
    {
        // A width of -1 means the row takes the view's width. Any other value, 0 included, is used
        // as it is.
        const int itemWidth = item->getItemWidth() == -1 ? width : item->getItemWidth();
        const int itemHeight = item->getItemHeight();
        rects.insert(item, QRect(0, height, itemWidth, itemHeight));
        order << item;
        // Advanced before the children are visited, so the first child starts right below its
        // parent's own row, and a parent's rect does not cover its children.
        height += itemHeight;
        if (item->isExpanded()) {
            for (CommonTreeViewItem *child : item->getChildren())
                visit(child, width);
        }
    }
    // The rows a view shows at scroll with margin, by the rule of the visible set.
    QVector<CommonTreeViewItem *> visibleAt(int scroll, int width, int viewHeight, int margin) const
    {
        QVector<CommonTreeViewItem *> visible;
        for (CommonTreeViewItem *item : order) {
            const QRect rect = rects.value(item);
            // QRect::right() and bottom() are left + width - 1 and top + height - 1. A zero-width
            // row has right -1 and is dropped, while a zero-height row can still count as visible.
            // With scroll 200, view height 300 and margin 100, a row needs a top below 600 and a
            // bottom above 100: a 30 high row at top 71 ends at 100 and is out, at top 72 it is
            // in. The root has no parent and is left out.
            if (item->getParent() && rect.left() < width && rect.right() > 0
                && rect.top() < scroll + viewHeight + margin && rect.bottom() > scroll - margin)
                visible << item;
        }
        return visible;
    }
};

} // namespace

class tst_CommonTreeViewItem : public QObject
{
    Q_OBJECT

private slots:
    void insertPlacesByAnchor_data();
    void insertPlacesByAnchor();
    void insertRejectsNull();
    void deleteNotifiesReleasesAndRelayouts();
    void deleteIgnoresNonChild();
    void clearSurvivesDeletionFromNotice();
    void layoutStacksRowsAndClipsInView();
    void collapseSkipsChildren();
    void changesBelowACollapsedRowWait();
    void expandAsksViewOnlyWithChildren_data();
    void expandAsksViewOnlyWithChildren();
    void neighboursWalkAcrossSections_data();
    void neighboursWalkAcrossSections();
    void equalSorterKeepsCreationOrder();
    void sortMatchesReferenceOrder_data();
    void sortMatchesReferenceOrder();
    void resortAfterOneChange();
    void burstOfKeyChangesEqualsFullSort_data();
    void burstOfKeyChangesEqualsFullSort();
    void orderedCollectEqualsFullScan();
    void incrementalLayoutEqualsFullWalk();
    void insertingAgainMovesTheRow();
    void visibleWidgetComesAndGoes();
};

void tst_CommonTreeViewItem::insertPlacesByAnchor_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("expected");

    // No row named B exists here, so the name lookup gives a null anchor. In an empty list the
    // first and the last place are the same.
    QTest::addRow("empty, any anchor appends") << ""
                                               << "B" << true << "X";
    QTest::addRow("first, before, one child") << "A"
                                              << "first" << true << "X,A";
    QTest::addRow("first, after, one child") << "A"
                                             << "first" << false << "A,X";
    QTest::addRow("first, after, three") << "A,B,C"
                                         << "first" << false << "A,X,B,C";
    QTest::addRow("last, before, one child") << "A"
                                             << "last" << true << "X,A";
    QTest::addRow("last, before, three") << "A,B,C"
                                         << "last" << true << "A,B,X,C";
    QTest::addRow("last, after") << "A,B"
                                 << "last" << false << "A,B,X";
    QTest::addRow("child, before") << "A,B,C"
                                   << "B" << true << "A,X,B,C";
    QTest::addRow("child, after") << "A,B,C"
                                  << "B" << false << "A,B,X,C";
    QTest::addRow("child, after last") << "A,B,C"
                                       << "C" << false << "A,B,C,X";
    // With an anchor that is not a child of this list, the before flag plays no part: it is false
    // here, yet X does not go after anything. The next row shows the same for an item that belongs
    // to no tree.
    QTest::addRow("null anchor goes first") << "A,B"
                                            << "null" << false << "X,A,B";
    QTest::addRow("stranger goes first") << "A,B"
                                         << "stranger" << false << "X,A,B";
    QTest::addRow("root handle goes first") << "A,B"
                                            << "root" << true << "X,A,B";
}

void tst_CommonTreeViewItem::insertPlacesByAnchor()
{
    QFETCH(QString, initial);
    QFETCH(QString, anchor);
    QFETCH(bool, before);
    QFETCH(QString, expected);

    Tree tree;
    QHash<QString, CommonTreeViewItem *> byName;
    // Splitting an empty string would give one empty part, and so a nameless row. Skipping empty
    // parts keeps the list empty for that case.
    for (const QString &name : initial.split(QLatin1Char(','), Qt::SkipEmptyParts))
        byName.insert(name, tree.add(name));
    // May live on the stack because it is used only as an anchor and never inserted, so the tree
    // does not delete it.
    TestItem stranger(QStringLiteral("S"));
    byName.insert(QStringLiteral("first"), CommonTreeViewItem::kFirstHandle);
    byName.insert(QStringLiteral("last"), CommonTreeViewItem::kLastHandle);
    byName.insert(QStringLiteral("root"), CommonTreeViewItem::kRootHandle);
    byName.insert(QStringLiteral("null"), nullptr);
    byName.insert(QStringLiteral("stranger"), &stranger);

    auto *x = new TestItem(QStringLiteral("X"));
    // Adding the initial rows has already raised the counter, so the check below looks at the
    // difference: one insertion asks for exactly one deferred relayout.
    const int deferredBefore = tree.delegate.m_nDeferred;
    QVERIFY(tree.root.insertChild(x, byName.value(anchor), before));
    QCOMPARE(childNames(&tree.root), expected);
    QCOMPARE(x->getParent(), &tree.root);
    QCOMPARE(x->getDelegate(), &tree.delegate);
    QCOMPARE(tree.delegate.m_nDeferred, deferredBefore + 1);
}

void tst_CommonTreeViewItem::insertRejectsNull()
{
    Tree tree;
    QVERIFY(!tree.root.insertChild(nullptr, nullptr, true));
    // The handles are marker values for anchors, not real rows, so they are refused as a child
    // just like null. A null anchor alone would be accepted and mean the first place, so the
    // refusal comes from the child argument.
    QVERIFY(!tree.root.insertChild(CommonTreeViewItem::kFirstHandle, nullptr, true));
    QCOMPARE(tree.root.getChildCount(), 0);
}

void tst_CommonTreeViewItem::deleteNotifiesReleasesAndRelayouts()
{
    Tree tree;
    TestItem *a = tree.add(QStringLiteral("A"));
    tree.add(QStringLiteral("A1"), a);
    tree.add(QStringLiteral("A2"), a);
    tree.add(QStringLiteral("B"));
    // The rect read next is set by layout, so this has to come first.
    tree.layout();
    const QRect rect = a->getItemRectInView();
    a->setItemVisible(true, &rect);
    // A QPointer turns null if the widget is destroyed, which lets the later check tell a widget
    // returned to the pool from a deleted one.
    QPointer<QWidget> widget = a->getItemWidget();
    QVERIFY(widget);
    // Each attached row holds one reference, whether it has a widget or not: A, A1, A2 and B make
    // 4, though only A was shown.
    QCOMPARE(TestItem::pool().refCount(&tree.delegate.m_widget), 4);

    tree.delegate.m_nDeferred = 0;
    tree.root.deleteChild(a);
    QCOMPARE(childNames(&tree.root), QStringLiteral("B"));
    // The notices cover the whole subtree, parent before children, although only A was named in
    // the call.
    QCOMPARE(tree.delegate.m_listDeleted, QStringList({"A", "A1", "A2"}));
    // A lower bound only: the number of requests one deletion makes is left open.
    QVERIFY(tree.delegate.m_nDeferred >= 1);
    // The widget went back to the pool hidden; the pool keeps it for B.
    QVERIFY(widget && widget->isHidden());
    QCOMPARE(TestItem::pool().cachedCount(&tree.delegate.m_widget), 1);
    // Three of the four references went with A, A1 and A2, leaving the one of B.
    QCOMPARE(TestItem::pool().refCount(&tree.delegate.m_widget), 1);
}

void tst_CommonTreeViewItem::deleteIgnoresNonChild()
{
    Tree tree;
    TestItem *a = tree.add(QStringLiteral("A"));
    TestItem *a1 = tree.add(QStringLiteral("A1"), a);
    // A1 is a grandchild of the root. Only a direct child may be deleted through a list, so
    // nothing must happen, even though the row is in the same tree.
    tree.root.deleteChild(a1);
    // liveItems() is searched by pointer value, so the check works without touching the row if it
    // had been deleted.
    QVERIFY(liveItems().contains(a1));
    QCOMPARE(childNames(a), QStringLiteral("A1"));
}

void tst_CommonTreeViewItem::clearSurvivesDeletionFromNotice()
{
    // A deleting notice that deletes a later sibling must not make the clear
    // delete it a second time.
    struct Deleter : FakeDelegate
    {
        CommonTreeViewItem *root = nullptr;
        CommonTreeViewItem *victim = nullptr;
        void onItemDeleting(CommonTreeViewItem *item) override
        {
            FakeDelegate::onItemDeleting(item);
            // Relies on a row still being linked to its parent when the notice arrives. Notices
            // for rows deeper in the tree, and the one for the victim itself, do not trigger the
            // nested deletion.
            if (victim && item != victim && item->getParent() == root) {
                CommonTreeViewItem *v = victim;
                // Cleared before the call because deleteChild sends a notice of its own. With
                // victim still set, later notices would try to delete the same row again.
                victim = nullptr;
                root->deleteChild(v);
            }
        }
    } delegate;
    CommonTreeViewItem root;
    root.setDelegate(&delegate);
    delegate.root = &root;
    QVector<TestItem *> items;
    for (const char *name : {"A", "B", "C", "D"}) {
        items << new TestItem(QString::fromLatin1(name));
        root.insertChild(items.last(), CommonTreeViewItem::kLastHandle, false);
    }
    delegate.victim = items.at(2);
    root.clearChildren();
    QCOMPARE(root.getChildCount(), 0);
    // Clearing starts with A, whose notice is recorded first and then deletes C, so C comes
    // second. The clear goes on with B, must pass over the place of C, and ends with D.
    QCOMPARE(delegate.m_listDeleted, QStringList({"A", "C", "B", "D"}));
    QCOMPARE(deadCalls(), 0);
}

void tst_CommonTreeViewItem::layoutStacksRowsAndClipsInView()
{
    Tree tree;
    TestItem *a = tree.add(QStringLiteral("A"), nullptr, 50);
    // A zero-height row still gets a place: its top is 50, and C starts at 50 too, since it adds
    // nothing to the total of 50 + 0 + 60 = 110.
    TestItem *b = tree.add(QStringLiteral("B"), nullptr, 0);
    TestItem *c = tree.add(QStringLiteral("C"), nullptr, 60);
    QCOMPARE(tree.layout(), 110);
    QCOMPARE(a->getItemRect(), QRect(0, 0, 300, 50));
    QCOMPARE(b->getItemRect().top(), 50);
    QCOMPARE(b->getItemRect().height(), 0);
    QCOMPARE(c->getItemRect(), QRect(0, 50, 300, 60));
    QCOMPARE(c->getItemRect().right(), 299);
    QCOMPARE(c->getItemRect().bottom(), 109);
    QCOMPARE(a->m_nSizeChanges, 1);
    tree.layout();
    // The count stays at 1 because the second layout gives the same size, and the row is told only
    // when its size changes.
    QCOMPARE(a->m_nSizeChanges, 1);

    tree.delegate.m_nScroll = 20;
    // View position is layout position minus scroll: 50 - 20 = 30.
    QCOMPARE(c->getItemRectInView(), QRect(0, 30, 300, 60));
    // The view narrowed but has not laid out again: full-width rows are clipped.
    tree.delegate.m_rcView = QRect(0, 0, 200, 300);
    QCOMPARE(c->getItemRectInView().right(), 199);
    // A row with a width of its own is not clipped: 250 in a 200 wide view keeps its right edge at
    // 249. The full layout asks rows for their size again, so no updateGeometry() call is needed
    // before it.
    c->m_nWidth = 250;
    tree.layout(200);
    QCOMPARE(c->getItemRectInView().right(), 249);
}

void tst_CommonTreeViewItem::collapseSkipsChildren()
{
    Tree tree;
    TestItem *header = tree.add(QStringLiteral("H"));
    TestItem *row = tree.add(QStringLiteral("R"), header);
    TestItem *after = tree.add(QStringLiteral("T"));
    QCOMPARE(tree.layout(), 90);
    QCOMPARE(row->getItemRect().top(), 30);
    header->setExpanded(false, false);
    QCOMPARE(tree.layout(), 60);
    QCOMPARE(after->getItemRect().top(), 30);
    // Children of a collapsed row keep their old rects and are not collected.
    QCOMPARE(row->getItemRect().top(), 30);
    QVector<CommonTreeViewItem *> visible;
    // The old rect of R, top 30, lies inside the view, so a check by rect alone would pick it. It
    // stays out only because collecting does not go below a collapsed row.
    tree.root.collectVisibleItems(300, 300, visible, 100, true);
    QCOMPARE(visible, (QVector<CommonTreeViewItem *> {header, after}));
}

void tst_CommonTreeViewItem::changesBelowACollapsedRowWait()
{
    Tree tree;
    TestItem *header = tree.add(QStringLiteral("H"));
    TestItem *row = tree.add(QStringLiteral("R"), header);
    TestItem *after = tree.add(QStringLiteral("T"));
    tree.layout();
    header->setExpanded(false, false);
    QCOMPARE(tree.root.layoutChanges(300, 300), 60);

    // A row below a collapsed one is not asked, through a full layout too,
    // until its parent opens again.
    row->m_nHeight = 50;
    row->updateGeometry();
    // The counter is shared by all TestItem objects, so the test compares it with a value taken
    // just before the layout.
    const int asked = TestItem::heightAsks();
    tree.root.layoutChanges(300, 300);
    QCOMPARE(TestItem::heightAsks(), asked);
    // The full layout leaves the change pending as well. It must not drop it, or the reopened row
    // below would keep its old height of 30.
    QCOMPARE(tree.layout(), 60);
    header->setExpanded(true, false);
    // 30 for H, the new 50 for R and 30 for T. T moves to 80 although nothing about T itself
    // changed.
    QCOMPARE(tree.root.layoutChanges(300, 300), 110);
    QCOMPARE(row->getItemRect(), QRect(0, 30, 300, 50));
    QCOMPARE(after->getItemRect().top(), 80);
}

void tst_CommonTreeViewItem::expandAsksViewOnlyWithChildren_data()
{
    QTest::addColumn<bool>("withChild");
    QTest::addColumn<bool>("now");
    QTest::addRow("with child, deferred") << true << false;
    QTest::addRow("with child, now") << true << true;
    QTest::addRow("without child") << false << true;
}

void tst_CommonTreeViewItem::expandAsksViewOnlyWithChildren()
{
    QFETCH(bool, withChild);
    QFETCH(bool, now);
    Tree tree;
    TestItem *header = tree.add(QStringLiteral("H"));
    if (withChild)
        tree.add(QStringLiteral("R"), header);
    // Adding the rows has asked for relayouts already, so the count restarts here.
    tree.delegate.m_nDeferred = 0;

    header->setExpanded(true, now); // unchanged: nothing at all
    QCOMPARE(header->m_nExpandChanges, 0);
    header->setExpanded(false, now);
    // The row's own hook runs on a change even without children. The view is told, and asked for a
    // relayout, only when there are children whose places change.
    QCOMPARE(header->m_nExpandChanges, 1);
    QCOMPARE(tree.delegate.m_listExpand, withChild ? QList<bool> {false} : QList<bool> {});
    QCOMPARE(tree.delegate.m_nImmediate, withChild && now ? 1 : 0);
    QCOMPARE(tree.delegate.m_nDeferred, withChild && !now ? 1 : 0);
}

void tst_CommonTreeViewItem::neighboursWalkAcrossSections_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<bool>("collapseH2");
    QTest::addColumn<QString>("expected");

    QTest::addRow("last row of a section to the next header")
        << "r12" << true << true << false << "H2";
    QTest::addRow("header to its first row") << "H2" << true << true << false << "r21";
    QTest::addRow("collapsed header is stepped over") << "H2" << true << true << true << "H3";
    // An empty expected name means there is no neighbour.
    QTest::addRow("without recursion the section ends") << "r12" << true << false << false << "";
    QTest::addRow("last row overall") << "r31" << true << true << false << "";
    QTest::addRow("header up to the previous section's last row")
        << "H2" << false << true << false << "r12";
    QTest::addRow("first row up to its header") << "r21" << false << true << false << "H2";
    // Going up enters a section at its last row only if the section is expanded. Here H2 is
    // collapsed, so the answer is the header and not r22.
    QTest::addRow("up over a collapsed section") << "H3" << false << true << true << "H2";
    QTest::addRow("first handle") << "first" << true << true << false << "H1";
    // The handle itself stands for the end of the root's own list. Even when recursive, the answer
    // is the header H3 and not its row r31.
    QTest::addRow("last handle") << "last" << true << true << false << "H3";
}

void tst_CommonTreeViewItem::neighboursWalkAcrossSections()
{
    QFETCH(QString, from);
    QFETCH(bool, down);
    QFETCH(bool, recursive);
    QFETCH(bool, collapseH2);
    QFETCH(QString, expected);

    Tree tree;
    QHash<QString, CommonTreeViewItem *> byName;
    for (const char *h : {"H1", "H2", "H3"}) {
        TestItem *header = tree.add(QString::fromLatin1(h));
        byName.insert(header->m_strName, header);
        // Builds H1 with r11 and r12, H2 with r21 and r22, and H3 with r31 alone. The digit in a
        // row name is taken from its header's name.
        const int rows = header->m_strName == QLatin1String("H3") ? 1 : 2;
        for (int i = 1; i <= rows; ++i) {
            const QString name = QStringLiteral("r%1%2").arg(h[1]).arg(i);
            byName.insert(name, tree.add(name, header));
        }
    }
    if (collapseH2)
        byName.value(QStringLiteral("H2"))->setExpanded(false, false);
    CommonTreeViewItem *item = byName.value(from);
    // Handles have no parent to read, so for them the root is asked. For a real row the question
    // goes to its own parent, and only a recursive lookup may leave that list.
    CommonTreeViewItem *parent = &tree.root;
    if (from == QLatin1String("first"))
        item = CommonTreeViewItem::kFirstHandle;
    else if (from == QLatin1String("last"))
        item = CommonTreeViewItem::kLastHandle;
    else
        parent = item->getParent();

    CommonTreeViewItem *next = down ? parent->getNextChild(item, recursive, true)
                                    : parent->getPrevChild(item, recursive, true);
    // A null QString compares equal to an empty one, so a missing neighbour matches an expected
    // "".
    QCOMPARE(next ? static_cast<TestItem *>(next)->m_strName : QString(), expected);
}

void tst_CommonTreeViewItem::equalSorterKeepsCreationOrder()
{
    Tree tree;
    // The order of these three constructions is what the test relies on: ties are settled by
    // creation, not by the insertion order C, A, B used below.
    auto *a = new TestItem(QStringLiteral("A"));
    auto *b = new TestItem(QStringLiteral("B"));
    auto *c = new TestItem(QStringLiteral("C"));
    for (TestItem *item : {c, a, b})
        tree.root.insertChild(item, CommonTreeViewItem::kLastHandle, false);
    EqualSorter sorter;
    // Sorting again an already sorted list must not reshuffle equal rows.
    for (int round = 0; round < 3; ++round) {
        tree.root.sortChildren(&sorter);
        QCOMPARE(childNames(&tree.root), QStringLiteral("A,B,C"));
    }
    // A null sorter is accepted and leaves the order as it was.
    tree.root.sortChildren(nullptr);
    QCOMPARE(childNames(&tree.root), QStringLiteral("A,B,C"));
}

void tst_CommonTreeViewItem::sortMatchesReferenceOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("distinctKeys");
    QTest::addColumn<bool>("presorted");
    QTest::addRow("random, many ties") << 500 << 7 << false;
    QTest::addRow("random, distinct") << 1000 << 1000000 << false;
    QTest::addRow("reverse order") << 300 << 1000000 << true;
    QTest::addRow("two rows") << 2 << 2 << false;
}

void tst_CommonTreeViewItem::sortMatchesReferenceOrder()
{
    QFETCH(int, count);
    QFETCH(int, distinctKeys);
    QFETCH(bool, presorted);

    Tree tree;
    // Seeded from the row count, so a failing data row draws the same keys again on the next run.
    std::mt19937 random(count);
    QVector<TestItem *> created;
    for (int i = 0; i < count; ++i) {
        // With presorted set, the key is the creation index and distinctKeys is not used. The
        // expected result is then the creation order reversed.
        const int key = presorted ? i : int(random() % unsigned(distinctKeys));
        created << new TestItem(QString::number(i), 30, key);
    }
    // A shuffled copy makes insertion order differ from creation order. Otherwise a sort that
    // broke ties by current position would pass too.
    QVector<TestItem *> inserted = created;
    std::shuffle(inserted.begin(), inserted.end(), random);
    for (TestItem *item : inserted)
        tree.root.insertChild(item, CommonTreeViewItem::kLastHandle, false);

    // The reference: larger key first, equal keys in creation order.
    QVector<TestItem *> expected = created;
    // A stable sort keeps equal keys in their starting order, and the copy starts in creation
    // order, which gives the tie rule.
    std::stable_sort(expected.begin(), expected.end(),
        [](TestItem *a, TestItem *b) { return a->m_nKey > b->m_nKey; });
    KeySorter sorter;
    tree.root.sortChildren(&sorter);
    QVector<CommonTreeViewItem *> actual = tree.root.getChildren();
    QCOMPARE(actual, (QVector<CommonTreeViewItem *>(expected.cbegin(), expected.cend())));
}

void tst_CommonTreeViewItem::resortAfterOneChange()
{
    Tree tree;
    const int count = 4096;
    for (int i = 0; i < count; ++i) {
        // Keys run from 4096 down to 1, so the rows go in already sorted, larger key first.
        auto *item = new TestItem(QString::number(i), 30, count - i);
        tree.root.insertChild(item, CommonTreeViewItem::kLastHandle, false);
    }
    KeySorter sorter;
    tree.root.sortChildren(&sorter);
    // A sorted list costs one comparison per neighbouring pair, 4095 for 4096 rows.
    QCOMPARE(sorter.m_nCalls, count - 1);

    // A row deep in the list gets the newest time and must come first.
    auto *moved = static_cast<TestItem *>(tree.root.getChildren().at(3000));
    // 4097 is above the largest key, 4096. sortKeyChanged() is left out on purpose here: the sort
    // has to find the moved row by itself.
    moved->m_nKey = count + 1;
    sorter.m_nCalls = 0;
    tree.root.sortChildren(&sorter);
    QCOMPARE(tree.root.getFirstChild(), moved);
    QCOMPARE(static_cast<TestItem *>(tree.root.getChildren().at(1))->m_nKey, count);
    // The limit is 12288 comparisons, a small multiple of the row count. A sort from scratch needs
    // about 4096 * 12 = 49152.
    QVERIFY2(sorter.m_nCalls < 3 * count, qPrintable(QString::number(sorter.m_nCalls)));
    // Neighbour lookups after the reorder still see the new order.
    QCOMPARE(tree.root.getNextChild(moved, false, true), tree.root.getChildren().at(1));

    // Told which row changed, the sort places it by a binary search: the
    // comparisons grow with log n, not n.
    auto *told = static_cast<TestItem *>(tree.root.getChildAt(2500));
    told->m_nKey = count + 2;
    // Called after the key is set and before the sort. This is how the list learns which row to
    // place again.
    told->sortKeyChanged();
    sorter.m_nCalls = 0;
    tree.root.sortChildren(&sorter);
    QCOMPARE(tree.root.getFirstChild(), told);
    QCOMPARE(tree.root.getChildAt(1), moved);
    // A binary search over 4096 rows takes about 12 comparisons. 64 leaves room for extra checks,
    // yet is far below one pass over the list.
    QVERIFY2(sorter.m_nCalls <= 64, qPrintable(QString::number(sorter.m_nCalls)));
    // The index of a row that was only pushed along must follow as well: moved goes from 0 to 1.
    QCOMPARE(tree.root.indexOfChild(moved), 1);
}

void tst_CommonTreeViewItem::burstOfKeyChangesEqualsFullSort_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("distinctKeys");
    QTest::addColumn<bool>("inserts");
    QTest::addRow("one row") << 3000 << 1 << 1000000 << false;
    QTest::addRow("a few rows") << 2000 << 9 << 1000000 << false;
    QTest::addRow("a few rows, many ties") << 2000 << 9 << 6 << false;
    // A sixteenth of 1000 rows is 62.5, and 150 draws go well past it, even though a draw may hit
    // the same row twice. The 9 changes in 2000 rows above stay below their 125.
    QTest::addRow("more than a sixteenth") << 1000 << 150 << 50 << false;
    QTest::addRow("changes and new rows") << 1500 << 5 << 40 << true;
    QTest::addRow("tiny list") << 3 << 2 << 2 << true;
}

void tst_CommonTreeViewItem::burstOfKeyChangesEqualsFullSort()
{
    QFETCH(int, count);
    QFETCH(int, changes);
    QFETCH(int, distinctKeys);
    QFETCH(bool, inserts);

    Tree tree;
    std::mt19937 random(unsigned(count * 31 + changes));
    const auto key = [&] { return int(random() % unsigned(distinctKeys)); };
    QVector<TestItem *> created;
    for (int i = 0; i < count; ++i) {
        created << new TestItem(QString::number(i), 30, key());
        tree.root.insertChild(created.last(), CommonTreeViewItem::kLastHandle, false);
    }
    KeySorter sorter;
    tree.root.sortChildren(&sorter);

    // The bursts run on one tree, so each sort starts from the result of the one before and a
    // wrong place would carry over.
    for (int burst = 0; burst < 25; ++burst) {
        for (int c = 0; c < changes; ++c) {
            // The same row may be drawn twice in a burst, and its new key may equal the old one.
            // Both have to be harmless to the sort.
            TestItem *item = created.at(int(random() % unsigned(created.size())));
            item->m_nKey = key();
            item->sortKeyChanged();
        }
        if (inserts) {
            created << new TestItem(QString::number(created.size()), 30, key());
            // The index is drawn from the starting count. Rows are only added in this test, so it
            // stays within the list.
            CommonTreeViewItem *anchor = tree.root.getChildAt(int(random() % unsigned(count)));
            // The new row lands at a random place, mostly out of order, so the sort meets a row it
            // has never placed together with the changed ones.
            tree.root.insertChild(created.last(), anchor, random() % 2 == 0);
        }
        sorter.m_nCalls = 0;
        tree.root.sortChildren(&sorter);

        // The reference: larger key first, equal keys in creation order.
        QVector<TestItem *> expected = created;
        std::stable_sort(expected.begin(), expected.end(),
            [](TestItem *a, TestItem *b) { return a->m_nKey > b->m_nKey; });
        QCOMPARE(tree.root.getChildren(),
            (QVector<CommonTreeViewItem *>(expected.cbegin(), expected.cend())));
        if (changes == 1 && !inserts)
            QVERIFY2(sorter.m_nCalls <= 64, qPrintable(QString::number(sorter.m_nCalls)));
    }
}

void tst_CommonTreeViewItem::orderedCollectEqualsFullScan()
{
    // The binary search over sibling tops must pick exactly what a visit of
    // every row picks, with zero-height rows, nesting and collapsed sections.
    Tree tree;
    std::mt19937 random(7);
    for (int h = 0; h < 40; ++h) {
        // Heights are 0, 20 or 40 here and 0 to 75 in steps of 25 for the rows. Zero-height rows
        // share a top with the next row, so the search has to cope with equal tops.
        TestItem *header = tree.add(QStringLiteral("H%1").arg(h), nullptr, int(random() % 3) * 20);
        const int rows = int(random() % 30);
        for (int r = 0; r < rows; ++r) {
            TestItem *row = tree.add(QString(), header, int(random() % 4) * 25);
            // A third level for about one row in five. A parent can be out of the window while its
            // children are in it, since its rect covers only its own row.
            if (random() % 5 == 0)
                tree.add(QString(), row, 40);
        }
        if (random() % 6 == 0)
            header->setExpanded(false, false);
    }
    const int content = tree.layout();
    // Starts above the content and ends past it, so sparse and empty results are compared too.
    // Heights are multiples of 5 and the step of 37 is not, so the window edges fall at varying
    // places within the rows.
    for (int scroll = -150; scroll < content + 150; scroll += 37) {
        tree.delegate.m_nScroll = scroll;
        QVector<CommonTreeViewItem *> full, ordered;
        // The last argument chooses the method: false visits every row, true uses the search.
        // Comparing the vectors checks the order as well as the choice of rows.
        tree.root.collectVisibleItems(300, 300, full, 100, false);
        tree.root.collectVisibleItems(300, 300, ordered, 100, true);
        QCOMPARE(ordered, full);
    }
}

void tst_CommonTreeViewItem::incrementalLayoutEqualsFullWalk()
{
    // Thousands of steps of the changes a list goes through, each laid out
    // only where it changed, against the simple walk of every row.
    Tree tree;
    std::mt19937 random(14);
    // Plain pointers to the living rows, which the tree owns. Whoever deletes a row has to remove
    // it and everything below it from here.
    QVector<TestItem *> rows;
    KeySorter sorter;
    // Needs a non-empty list, since the index is taken modulo its size. That is why parentFor
    // tests for empty rows before calling it.
    const auto any = [&]() { return rows.at(int(random() % unsigned(rows.size()))); };
    const auto height = [&]() { return int(random() % 5) * 20; };
    const auto depthOf = [](const CommonTreeViewItem *item) {
        int depth = 0;
        for (; item->getParent(); item = item->getParent())
            ++depth;
        return depth;
    };
    // Counts an item as within itself, so a move of a row into itself is refused as well as one
    // into its descendants.
    const auto within = [](const CommonTreeViewItem *item, const CommonTreeViewItem *ancestor) {
        for (; item; item = item->getParent()) {
            if (item == ancestor)
                return true;
        }
        return false;
    };
    // A parent for a row: the root or a row of the first two levels.
    const auto parentFor = [&]() -> CommonTreeViewItem * {
        if (rows.isEmpty() || random() % 3 != 0)
            return &tree.root;
        TestItem *item = any();
        // The root has depth 0, so a row may be a parent at depth 1 or 2 and a new row ends at
        // depth 3 at most. A moved row brings its children along and can go deeper.
        return depthOf(item) <= 2 ? item : &tree.root;
    };
    const auto anchorIn = [&](CommonTreeViewItem *parent) -> CommonTreeViewItem * {
        const int count = parent->getChildCount();
        switch (random() % 4) {
        case 0:
            return CommonTreeViewItem::kFirstHandle;
        case 1:
            return CommonTreeViewItem::kLastHandle;
        default:
            // Half of the draws end here. An empty list gives a null anchor, and when a row moves
            // within its own list the anchor may be the row itself.
            return count ? parent->getChildAt(int(random() % unsigned(count))) : nullptr;
        }
    };
    const auto insertRow = [&](CommonTreeViewItem *parent) {
        auto *row = new PlainRow(QString::number(rows.size()), height(), int(random() % 50));
        parent->insertChild(row, anchorIn(parent), random() % 2 == 0);
        rows << row;
        return row;
    };
    for (int i = 0; i < 150; ++i)
        insertRow(parentFor());

    int checks = 0;
    for (int step = 0; step < 6000; ++step) {
        // Names the step in a failure message. With the fixed seed this is enough to stop at the
        // same change again.
        const QByteArray where = "step " + QByteArray::number(step);
        switch (random() % 9) {
        case 0:
        case 1:
            insertRow(parentFor());
            break;
        case 2:
            if (rows.size() > 20) {
                TestItem *row = any();
                row->getParent()->deleteChild(row);
                // Deleting a row takes its whole subtree along, so all pointers no longer alive
                // are dropped, not just this one. They are only compared, not followed.
                rows.erase(std::remove_if(rows.begin(), rows.end(),
                               [](TestItem *item) { return !liveItems().contains(item); }),
                    rows.end());
            }
            break;
        case 3: {
            TestItem *row = any();
            row->m_nHeight = height();
            row->updateGeometry();
            break;
        }
        case 4: {
            // Hidden as a conversation row hides: no width, no height.
            TestItem *row = any();
            // Switches between hidden and shown. A row shown again gets the view's width and a
            // height of 60, not the height it had before.
            const bool hide = row->m_nWidth != 0;
            row->m_nWidth = hide ? 0 : -1;
            row->m_nHeight = hide ? 0 : 60;
            row->updateGeometry();
            break;
        }
        case 5:
            if (TestItem *row = any(); row->getChildCount())
                row->setExpanded(!row->isExpanded(), false);
            break;
        case 6: {
            TestItem *row = any();
            row->m_nKey = int(random() % 50);
            row->sortKeyChanged();
            // Half of the key changes stay unsorted for now, so layouts, moves and deletions also
            // happen while a changed key is waiting for its sort.
            if (random() % 2)
                row->getParent()->sortChildren(&sorter);
            break;
        }
        case 7: {
            // Moved to another place, in its list or another one.
            TestItem *row = any();
            CommonTreeViewItem *parent = parentFor();
            // Putting a row below itself would close a loop in the parent chain, and the walks up
            // to the root would not end.
            if (!within(parent, row))
                parent->insertChild(row, anchorIn(parent), random() % 2 == 0);
            break;
        }
        default: {
            // A burst of new rows under one parent, then their sort.
            CommonTreeViewItem *parent = parentFor();
            for (int i = 0; i < 5; ++i)
                insertRow(parent);
            parent->sortChildren(&sorter);
            break;
        }
        }
        // About one step in three is checked, so a layout often has to take in several changes of
        // different kinds at once.
        if (random() % 3 != 0)
            continue;

        // The relayout the view runs, now and then a full one of its own.
        const int contentHeight
            = ++checks % 40 == 0 ? tree.layout() : tree.root.layoutChanges(300, 300);
        const Walk walk(&tree.root, 300);
        QVERIFY2(contentHeight == walk.height, where.constData());
        for (auto it = walk.rects.cbegin(); it != walk.rects.cend(); ++it) {
            if (it.key() != &tree.root)
                QVERIFY2(it.key()->getItemRect() == it.value(), where.constData());
        }
        // Gives positions from -200 to the content height + 199, so the view also looks past both
        // ends.
        tree.delegate.m_nScroll = int(random() % unsigned(walk.height + 400)) - 200;
        QVector<CommonTreeViewItem *> visible;
        tree.root.collectVisibleItems(300, 300, visible, 100, true);
        QVERIFY2(
            visible == walk.visibleAt(tree.delegate.m_nScroll, 300, 300, 100), where.constData());
    }
    // Guards the test itself: of 6000 steps about 2000 should be checked, and the tree must have
    // grown well beyond its 150 starting rows for the comparison to mean much.
    QVERIFY(checks > 1000);
    QVERIFY(rows.size() > 300);
}

void tst_CommonTreeViewItem::insertingAgainMovesTheRow()
{
    Tree tree;
    auto *a = new PlainRow(QStringLiteral("A"));
    auto *b = new PlainRow(QStringLiteral("B"));
    auto *x = new PlainRow(QStringLiteral("X"));
    tree.root.insertChild(a, CommonTreeViewItem::kLastHandle, false);
    tree.root.insertChild(b, CommonTreeViewItem::kLastHandle, false);
    a->insertChild(x, CommonTreeViewItem::kLastHandle, false);

    // A row lives in one list: inserted elsewhere, it leaves the first.
    QVERIFY(b->insertChild(x, CommonTreeViewItem::kLastHandle, false));
    QCOMPARE(childNames(a), QString());
    QCOMPARE(childNames(b), QStringLiteral("X"));
    QCOMPARE(x->getParent(), b);
    // X has moved to B, so clearing A must not delete it. If A still kept X in its list, X would
    // be deleted here and again with B.
    a->clearChildren();
    QVERIFY(liveItems().contains(x));
    // Deletes B and, with it, X, which shows that ownership went along with the move.
    tree.root.deleteChild(b);
    QVERIFY(!liveItems().contains(x));
    QCOMPARE(deadCalls(), 0);

    // Within its own list it moves to the anchor.
    auto *c = new PlainRow(QStringLiteral("C"));
    tree.root.insertChild(c, CommonTreeViewItem::kLastHandle, false);
    // B is gone, so the list is A, C. Inserting C again at the front must give C, A with no second
    // entry for C.
    tree.root.insertChild(c, CommonTreeViewItem::kFirstHandle, true);
    QCOMPARE(childNames(&tree.root), QStringLiteral("C,A"));
}

void tst_CommonTreeViewItem::visibleWidgetComesAndGoes()
{
    Tree tree;
    TestItem *a = tree.add(QStringLiteral("A"), nullptr, 40);
    tree.layout();
    // Differs from the laid out rect, whose top is 0, to show that the widget takes the rect it is
    // handed.
    QRect rect(0, 10, 300, 40);
    a->setItemVisible(true, &rect);
    QVERIFY(a->m_bInVisibleSet);
    QPointer<QWidget> widget = a->getItemWidget();
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), rect);
    QVERIFY(!widget->isHidden());
    // Only the position changes, and the same widget has to follow it. A negative top is normal
    // for a row partly scrolled out.
    rect.moveTop(-5);
    a->setItemVisible(true, &rect);
    QCOMPARE(widget->geometry(), rect);
    a->setItemVisible(false);
    QVERIFY(!a->m_bInVisibleSet);
    QVERIFY(!a->getItemWidget());
    // The row has let go of its widget, but the widget still exists, hidden. Reading it through
    // the QPointer needs it alive.
    QVERIFY(widget->isHidden());
}

// The generated main creates the application object that QWidget needs. The moc output is included
// below because a Q_OBJECT class declared in a .cpp file needs its meta-object code in the same
// translation unit.
QTEST_MAIN(tst_CommonTreeViewItem)
#include "tst_commontreeviewitem.moc"
