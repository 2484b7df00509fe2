#include "win32/win32.h"

#include <QWidget>
#include <QtTest>

Q_DECLARE_METATYPE(QMargins)

class tst_Win32 : public QObject
{
    Q_OBJECT

private slots:
    void borderHitTest_data();
    void borderHitTest();
    void dragAndCursorMaps_data();
    void dragAndCursorMaps();
    void resizedGeometry_data();
    void resizedGeometry();
    void flashWindowIsRecorded();
};

void tst_Win32::borderHitTest_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("expected");

    const QMargins none;
    // An 800 x 600 window throughout.
    QTest::addRow("top-left corner") << QPoint(3, 3) << none << 6 << int(win32::HitTopLeft);
    QTest::addRow("top-right corner") << QPoint(797, 3) << none << 6 << int(win32::HitTopRight);
    QTest::addRow("bottom-left corner") << QPoint(3, 597) << none << 6 << int(win32::HitBottomLeft);
    QTest::addRow("bottom-right corner")
        << QPoint(797, 597) << none << 6 << int(win32::HitBottomRight);
    QTest::addRow("left edge") << QPoint(3, 300) << none << 6 << int(win32::HitLeft);
    QTest::addRow("right edge") << QPoint(799, 300) << none << 6 << int(win32::HitRight);
    QTest::addRow("top edge, in the title area")
        << QPoint(400, 3) << none << 6 << int(win32::HitTop);
    QTest::addRow("bottom edge") << QPoint(400, 598) << none << 6 << int(win32::HitBottom);
    QTest::addRow("title area below the border")
        << QPoint(400, 20) << none << 6 << int(win32::HitClient);
    QTest::addRow("inside") << QPoint(400, 300) << none << 6 << int(win32::HitClient);
    QTest::addRow("exactly the border width in")
        << QPoint(6, 6) << none << 6 << int(win32::HitClient);
    QTest::addRow("on the edge itself") << QPoint(0, 0) << none << 6 << int(win32::HitClient);
    QTest::addRow("on the far edge") << QPoint(800, 300) << none << 6 << int(win32::HitClient);
    QTest::addRow("slider border misses 3 px")
        << QPoint(3, 3) << none << 2 << int(win32::HitClient);
    QTest::addRow("slider border takes 1 px")
        << QPoint(1, 1) << none << 2 << int(win32::HitTopLeft);
    const QMargins ten(10, 10, 10, 10);
    QTest::addRow("margins move the border in")
        << QPoint(13, 13) << ten << 6 << int(win32::HitTopLeft);
    QTest::addRow("outside the margins") << QPoint(3, 3) << ten << 6 << int(win32::HitClient);
}

void tst_Win32::borderHitTest()
{
    QFETCH(QPoint, pos);
    QFETCH(QMargins, margins);
    QFETCH(int, border);
    QFETCH(int, expected);
    QCOMPARE(win32::borderHitTest(pos, QSize(800, 600), margins, border), expected);
}

void tst_Win32::dragAndCursorMaps_data()
{
    QTest::addColumn<int>("hit");
    QTest::addColumn<uint>("command");
    QTest::addColumn<int>("edges");
    QTest::addColumn<int>("shape");

    const int none = -1;
    QTest::addRow("left") << 10 << 0xF001u << int(Qt::LeftEdge) << int(Qt::SizeHorCursor);
    QTest::addRow("right") << 11 << 0xF002u << int(Qt::RightEdge) << int(Qt::SizeHorCursor);
    QTest::addRow("top") << 12 << 0xF003u << int(Qt::TopEdge) << int(Qt::SizeVerCursor);
    QTest::addRow("top-left") << 13 << 0xF004u << int(Qt::TopEdge | Qt::LeftEdge)
                              << int(Qt::SizeFDiagCursor);
    QTest::addRow("top-right") << 14 << 0xF005u << int(Qt::TopEdge | Qt::RightEdge)
                               << int(Qt::SizeBDiagCursor);
    QTest::addRow("bottom") << 15 << 0xF006u << int(Qt::BottomEdge) << int(Qt::SizeVerCursor);
    QTest::addRow("bottom-left") << 16 << 0xF007u << int(Qt::BottomEdge | Qt::LeftEdge)
                                 << int(Qt::SizeBDiagCursor);
    QTest::addRow("bottom-right") << 17 << 0xF008u << int(Qt::BottomEdge | Qt::RightEdge)
                                  << int(Qt::SizeFDiagCursor);
    QTest::addRow("caption moves") << 2 << 0xF011u << 0 << none;
    QTest::addRow("client starts nothing") << 1 << 0u << 0 << none;
}

void tst_Win32::dragAndCursorMaps()
{
    QFETCH(int, hit);
    QFETCH(uint, command);
    QFETCH(int, edges);
    QFETCH(int, shape);
    QCOMPARE(win32::sysCommandForHit(hit), command);
    QCOMPARE(int(win32::edgesForSysCommand(command)), edges);
    QCOMPARE(win32::loadCursor(win32::cursorIdForHit(hit)), shape);
}

void tst_Win32::resizedGeometry_data()
{
    QTest::addColumn<int>("edges");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");

    // From (100, 100, 400 x 300), limits 200 x 150 to 600 x 400.
    QTest::addRow("right grows") << int(Qt::RightEdge) << QPoint(50, 9)
                                 << QRect(100, 100, 450, 300);
    QTest::addRow("left keeps the right edge")
        << int(Qt::LeftEdge) << QPoint(50, 0) << QRect(150, 100, 350, 300);
    QTest::addRow("left stops at the minimum")
        << int(Qt::LeftEdge) << QPoint(350, 0) << QRect(300, 100, 200, 300);
    QTest::addRow("right stops at the maximum")
        << int(Qt::RightEdge) << QPoint(500, 0) << QRect(100, 100, 600, 300);
    QTest::addRow("top-left corner")
        << int(Qt::TopEdge | Qt::LeftEdge) << QPoint(-20, -30) << QRect(80, 70, 420, 330);
    QTest::addRow("bottom stops at the maximum")
        << int(Qt::BottomEdge) << QPoint(0, 300) << QRect(100, 100, 400, 400);
}

void tst_Win32::resizedGeometry()
{
    QFETCH(int, edges);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    QCOMPARE(win32::resizedGeometry(QRect(100, 100, 400, 300), Qt::Edges(edges), delta,
                 QSize(200, 150), QSize(600, 400)),
        expected);
}

void tst_Win32::flashWindowIsRecorded()
{
    win32::clearFlashRecord();
    QWidget window;
    window.show();
    win32::FLASHWINFO info;
    info.hwnd = &window;
    info.dwFlags = win32::FlashTray | win32::FlashTimer;
    info.uCount = 4;
    info.dwTimeout = 400;
    QVERIFY(win32::FlashWindowEx(&info));

    // Without a window, or with a record of another size, nothing flashes.
    win32::FLASHWINFO none = info;
    none.hwnd = nullptr;
    QVERIFY(!win32::FlashWindowEx(&none));
    win32::FLASHWINFO otherSize = info;
    otherSize.cbSize = 32;
    QVERIFY(!win32::FlashWindowEx(&otherSize));
    QVERIFY(!win32::FlashWindowEx(nullptr));

    const QVector<win32::FLASHWINFO> record = win32::flashRecord();
    QCOMPARE(record.size(), 3);
    QCOMPARE(record.first().cbSize, 20u);
    QCOMPARE(record.first().hwnd, &window);
    QCOMPARE(record.first().dwFlags, 6u);
    QCOMPARE(record.first().uCount, 4u);
    QCOMPARE(record.first().dwTimeout, 400u);
    win32::clearFlashRecord();
    QVERIFY(win32::flashRecord().isEmpty());
}

QTEST_MAIN(tst_Win32)
#include "tst_win32.moc"
