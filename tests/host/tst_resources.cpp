// The host's resource tree: every image the library names is served, with the
// resolution variants its loaders look for, drawn at matching scales.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include "common/utilmisc.h"

// Pictures and frame sequences are table-driven, and both go through checkVariants(). The icons
// and the style sheet have checks of their own, without resolution variants.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void images_data();
    void images();
    void frameSequences_data();
    void frameSequences();
    void icons();
    void styleSheet();
};

namespace {

QString variant(const QString &path, int scale)
{
    // The last dot is the one that counts, so a dot earlier in the path does no harm.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

// Loads the plain picture first, as its size is the measure for the other two. A failed check
// returns from this function only: the test is marked as failed, but the caller carries on with
// its next statement.
void checkVariants(const QString &path)
{
    const QImage plain(path);
    QVERIFY2(!plain.isNull(), qPrintable(path));
    for (int scale : {2, 3}) {
        const QImage image(variant(path, scale));
        QVERIFY2(!image.isNull(), qPrintable(variant(path, scale)));
        // The size is in pixels, whatever device pixel ratio the image carries. A plain picture of
        // 10 x 12 needs one of 20 x 24 and one of 30 x 36; a variant that is merely a copy of the
        // plain file fails.
        QCOMPARE(image.size(), plain.size() * scale);
    }
}

} // namespace

// One row for each picture, so a missing file is reported under its own name and the other rows
// still run.
void TestResources::images_data()
{
    QTest::addColumn<QString>("path");
    // Only the plain names are listed; the @2x and @3x names are derived from them. The strings
    // are looked up exactly as written, blanks and capitals included, so "arrow_lef_disable.png"
    // or "select box.png" must match the resource tree letter for letter. A picture added to the
    // tree is not checked until it has a line here.
    const QStringList paths = {
        QStringLiteral(":/res/arrow_menu/check_blue.png"),
        QStringLiteral(":/res/arrow_menu/check_gray.png"),
        QStringLiteral(":/res/arrow_menu/pop_down_1.png"),
        QStringLiteral(":/res/arrow_menu/pop_down_2.png"),
        QStringLiteral(":/res/arrow_menu/pop_down_3.png"),
        QStringLiteral(":/res/arrow_menu/pop_down_4.png"),
        QStringLiteral(":/res/arrow_menu/pop_left_1.png"),
        QStringLiteral(":/res/arrow_menu/pop_left_2.png"),
        QStringLiteral(":/res/arrow_menu/pop_left_3.png"),
        QStringLiteral(":/res/arrow_menu/pop_left_4.png"),
        QStringLiteral(":/res/arrow_menu/pop_right_1.png"),
        QStringLiteral(":/res/arrow_menu/pop_right_2.png"),
        QStringLiteral(":/res/arrow_menu/pop_right_3.png"),
        QStringLiteral(":/res/arrow_menu/pop_right_4.png"),
        QStringLiteral(":/res/arrow_menu/pop_up_1.png"),
        QStringLiteral(":/res/arrow_menu/pop_up_2.png"),
        QStringLiteral(":/res/arrow_menu/pop_up_3.png"),
        QStringLiteral(":/res/arrow_menu/pop_up_4.png"),
        QStringLiteral(":/res/avatar/avatar_group.png"),
        QStringLiteral(":/res/avatar/avatar_user_32.png"),
        QStringLiteral(":/res/avatar/avatar_user_36.png"),
        QStringLiteral(":/res/avatar/official_account.png"),
        QStringLiteral(":/res/avatar/tgroup_verify.png"),
        QStringLiteral(":/res/chat_panel/panel_tgroup/activities/topright_tools/"
                       "liverec_reddot.png"),
        QStringLiteral(":/res/chat_panel/space/redpoint.png"),
        QStringLiteral(":/res/common/page/loadPageError.png"),
        QStringLiteral(":/res/common/page/refresh.png"),
        QStringLiteral(":/res/content_bottom/chatnull.png"),
        QStringLiteral(":/res/content_bottom/contact/contact_collapse.png"),
        QStringLiteral(":/res/content_bottom/contact/contact_expand.png"),
        QStringLiteral(":/res/content_bottom/contact/plus_hover.png"),
        QStringLiteral(":/res/content_bottom/contact/plus_normal.png"),
        QStringLiteral(":/res/content_bottom/conversation/avatar_bk.png"),
        QStringLiteral(":/res/content_bottom/conversation/avatar_oa.png"),
        QStringLiteral(":/res/content_bottom/conversation/avatar_verify.png"),
        QStringLiteral(":/res/content_bottom/conversation/btn_create_group_hover.png"),
        QStringLiteral(":/res/content_bottom/conversation/btn_create_group_normal.png"),
        QStringLiteral(":/res/content_bottom/conversation/btn_minimode_hover.png"),
        QStringLiteral(":/res/content_bottom/conversation/btn_minimode_normal.png"),
        QStringLiteral(":/res/content_bottom/conversation/empty.png"),
        QStringLiteral(":/res/content_bottom/conversation/empty_placeholder.png"),
        QStringLiteral(":/res/content_bottom/conversation/icon_money.png"),
        QStringLiteral(":/res/content_bottom/conversation/icon_vip.png"),
        QStringLiteral(":/res/content_bottom/conversation/list_close_hover.png"),
        QStringLiteral(":/res/content_bottom/conversation/list_close_normal.png"),
        QStringLiteral(":/res/content_bottom/conversation/live_tgroup.png"),
        QStringLiteral(":/res/content_bottom/conversation/msg_forbid.png"),
        QStringLiteral(":/res/content_bottom/conversation/new.png"),
        QStringLiteral(":/res/content_bottom/conversation/new_msg_gray.png"),
        QStringLiteral(":/res/content_bottom/conversation/new_msg_red.png"),
        QStringLiteral(":/res/content_bottom/conversation/triangle_down_hover.png"),
        QStringLiteral(":/res/content_bottom/conversation/triangle_hover.png"),
        QStringLiteral(":/res/content_bottom/conversation/triangle_normal.png"),
        QStringLiteral(":/res/content_top/arrow_lef_disable.png"),
        QStringLiteral(":/res/content_top/arrow_left_click.png"),
        QStringLiteral(":/res/content_top/arrow_left_hover.png"),
        QStringLiteral(":/res/content_top/arrow_left_normal.png"),
        QStringLiteral(":/res/content_top/home_click.png"),
        QStringLiteral(":/res/content_top/home_disable.png"),
        QStringLiteral(":/res/content_top/home_hover.png"),
        QStringLiteral(":/res/content_top/home_normal.png"),
        QStringLiteral(":/res/content_top/refresh_click.png"),
        QStringLiteral(":/res/content_top/refresh_disable.png"),
        QStringLiteral(":/res/content_top/refresh_hover.png"),
        QStringLiteral(":/res/content_top/refresh_normal.png"),
        QStringLiteral(":/res/error_hint/Rectangle_37.png"),
        QStringLiteral(":/res/error_hint/warning.png"),
        QStringLiteral(":/res/left_bar/Learning centre_click.png"),
        QStringLiteral(":/res/left_bar/Learning centre_normal.png"),
        QStringLiteral(":/res/left_bar/chat_click.png"),
        QStringLiteral(":/res/left_bar/chat_normal.png"),
        QStringLiteral(":/res/left_bar/icon_class_click.png"),
        QStringLiteral(":/res/left_bar/icon_class_normal.png"),
        QStringLiteral(":/res/left_bar/left_area_shadow.png"),
        QStringLiteral(":/res/left_bar/live_back.png"),
        QStringLiteral(":/res/left_bar/live_head_back.png"),
        QStringLiteral(":/res/left_bar/setting_hover.png"),
        QStringLiteral(":/res/left_bar/setting_normal.png"),
        QStringLiteral(":/res/message_box/logo.png"),
        QStringLiteral(":/res/message_box/select box.png"),
        QStringLiteral(":/res/message_box/selected box.png"),
        QStringLiteral(":/res/popup_menu/popup_menu.png"),
        QStringLiteral(":/res/systray/news.png"),
        QStringLiteral(":/res/title_button_win/close_click.png"),
        QStringLiteral(":/res/title_button_win/close_disable.png"),
        QStringLiteral(":/res/title_button_win/close_hover.png"),
        QStringLiteral(":/res/title_button_win/close_hover_light.png"),
        QStringLiteral(":/res/title_button_win/close_normal.png"),
        QStringLiteral(":/res/title_button_win/maximize_click.png"),
        QStringLiteral(":/res/title_button_win/maximize_disable.png"),
        QStringLiteral(":/res/title_button_win/maximize_hover.png"),
        QStringLiteral(":/res/title_button_win/maximize_hover_light.png"),
        QStringLiteral(":/res/title_button_win/maximize_normal.png"),
        QStringLiteral(":/res/title_button_win/minimize_click.png"),
        QStringLiteral(":/res/title_button_win/minimize_disable.png"),
        QStringLiteral(":/res/title_button_win/minimize_hover.png"),
        QStringLiteral(":/res/title_button_win/minimize_hover_light.png"),
        QStringLiteral(":/res/title_button_win/minimize_normal.png"),
        QStringLiteral(":/res/title_button_win/restore_click.png"),
        QStringLiteral(":/res/title_button_win/restore_disable.png"),
        QStringLiteral(":/res/title_button_win/restore_hover.png"),
        QStringLiteral(":/res/title_button_win/restore_hover_light.png"),
        QStringLiteral(":/res/title_button_win/restore_normal.png"),
        QStringLiteral(":/res/wnd_shadow_win/common_window_cliped_shadow.png"),
        QStringLiteral(":/res/wnd_shadow_win/main_window_cliped_shadow.png"),
        QStringLiteral(":/res/wnd_shadow_win/shadow_normal.png"),
    };
    // Dropping the six characters of ":/res/" leaves tags such as "systray/news.png". The path
    // goes in as an argument and not as the format, so a percent sign in a name would do no harm.
    for (const QString &path : paths)
        QTest::addRow("%s", qPrintable(path.mid(6))) << path;
}

void TestResources::images()
{
    QFETCH(QString, path);
    // Three files are loaded for each row: the plain picture, then its @2x and @3x variants.
    checkVariants(path);
}

// Each row holds the paths of one animation and the number of frames it must have.
void TestResources::frameSequences_data()
{
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<int>("count");
    // The loading indicator names its 20 frames itself (two digits); the live
    // marks get theirs from the common library's helper, which lists frames
    // up to the first missing file.
    QStringList loading;
    // The number is padded to two digits with zeros after the fixed "000": frame 7 becomes
    // loading_blue_30_00007.png and frame 19 loading_blue_30_00019.png.
    for (int i = 0; i < 20; ++i)
        loading << QStringLiteral(":/res/common/loading/loading_blue_30_000%1.png")
                       .arg(i, 2, 10, QLatin1Char('0'));
    // This list always has 20 entries, as it is built without looking at the files. A missing
    // frame shows up only when checkVariants() loads it.
    QTest::addRow("loading") << loading << 20;
    // Here the length depends on the files: with the sixth frame missing the list would stop after
    // five, and the comparison with 15 would fail.
    QTest::addRow("live row") << Util::Misc::getAnimePaths(
        QStringLiteral(":/res/content_bottom/conversation/animation/live_anime_%1.png"), 15, 4)
                              << 15;
    // The same holds for this sequence, which must reach 23 frames.
    QTest::addRow("live left bar") << Util::Misc::getAnimePaths(
        QStringLiteral(":/res/content_bottom/conversation/animation/live_animate_white_%1.png"), 23,
        4) << 23;
}

void TestResources::frameSequences()
{
    QFETCH(QStringList, frames);
    QFETCH(int, count);
    // Comes before the loop, because an empty list would otherwise pass with nothing checked.
    QCOMPARE(frames.size(), count);
    // Keeps the file of frame 0 for the comparison with frame 1.
    QByteArray first;
    for (int i = 0; i < frames.size(); ++i) {
        // Every frame needs its variants too, so the 20 loading frames mean 60 pictures.
        checkVariants(frames[i]);
        QFile file(frames[i]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The comparison is of the plain files' bytes, not of decoded pixels. Only the first two
        // frames are compared, which is enough to find one picture copied under all the names;
        // later repeats are allowed.
        const QByteArray bytes = file.readAll();
        if (i == 0)
            first = bytes;
        else if (i == 1)
            QVERIFY2(bytes != first, "a sequence whose frames do not move");
    }
}

// Checks that both icons are real ICO files with a transparent corner and a solid centre, so a
// picture with a filled background does not pass.
void TestResources::icons()
{
    for (const char *path : {":/app/Zembra.ico", ":/app/Zembra_gray.ico"}) {
        QImageReader reader(QString::fromLatin1(path));
        // The format is empty when no image plugin can read the file, so this fails as well where
        // Qt's ICO support is not installed.
        QCOMPARE(reader.format(), QByteArray("ico"));
        const QImage image = reader.read();
        // Has to come before the pixels are read, since a null image has none.
        QVERIFY2(!image.isNull(), path);
        QVERIFY(image.width() >= 32);
        // Alpha runs from 0, fully transparent, to 255, fully opaque. In an icon 32 pixels wide
        // and high, the two points are (0, 0) and (16, 16).
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
}

// Only asks that the file is there and can be opened; its rules are not parsed.
void TestResources::styleSheet()
{
    QFile file(QStringLiteral(":/res/scrollbar/scrollbar.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly));
}

// No GUI application is needed, as QImage and QImageReader decode without a screen. A check using
// QPixmap would need one.
QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
