// The main window's pictures as drawn: a style set of solid-colour pictures is grabbed from the
// window. The caption bar's left, right and background pictures (or, with pictures off, the
// lines below it), the separator lines, the menu and action picture strips, and the lock
// picture of the status bar; the status bar, frame and window colours. The window is left
// beside the test as main-window.png (and main-window-status.png).
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "app/TFrmLiveEventMain.h"
#include "data/TUser.h"
#include "foundation/TAllStype.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

const QColor Left(0, 0, 255), Right(0, 200, 0), Back(255, 0, 255);
const QColor TopLine(255, 128, 0), UpLine(0, 160, 160), BottomLine(128, 0, 64);

// The colour of picture n of a strip: menu and action strips differ in the blue part.
QColor StripColour(int n, bool menu)
{
    return QColor(10 * n, 100 + n, menu ? 30 : 230);
}

int ColourOf(const QColor &c) // a style file's colour: red in the low byte
{
    return c.red() | c.green() << 8 | c.blue() << 16;
}

void Picture(const QString &file, QSize size, const QColor &colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(file, "PNG")) << qPrintable(file);
}

int Count(const QImage &img, const QRect &area, const QColor &colour)
{
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (QColor(img.pixel(x, y)).rgb() == colour.rgb())
                ++n;
    return n;
}

class MainWindowLookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(0));
        AllUser = new TAllUser();
        ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
    }
    void TearDown() override { FreeAllStype(); }

    // One style set: the three caption bar pictures, five lines, fifteen pictures per strip.
    void WriteStyle(bool BackUseImage)
    {
        const QString root = env.Folder() + QStringLiteral("/Config/Stype");
        const QString set = root + QStringLiteral("/Stype0");
        ASSERT_TRUE(QDir().mkpath(set));
        {
            IniFile list(root + QStringLiteral("/StypeConfig.ini"));
            list.WriteInteger(QStringLiteral("DefaultSType"), QStringLiteral("DefaultSType"), 0);
            list.WriteString(QStringLiteral("Stype"), QStringLiteral("0"), QStringLiteral("Look"));
        }
        Picture(set + QStringLiteral("/left.png"), {200, 32}, Left);
        Picture(set + QStringLiteral("/right.png"), {300, 32}, Right);
        Picture(set + QStringLiteral("/back.png"), {8, 8}, Back);
        IniFile ini(set + QStringLiteral("/Stype.ini"));
        const QString tool = QStringLiteral("MainFormTool");
        ini.WriteBool(tool, QStringLiteral("BackUseImage"), BackUseImage);
        ini.WriteString(tool, QStringLiteral("LeftBackImage"), QStringLiteral("left.png"));
        ini.WriteString(tool, QStringLiteral("RightBackImage"), QStringLiteral("right.png"));
        ini.WriteString(tool, QStringLiteral("BackImage"), QStringLiteral("back.png"));
        const std::pair<const char *, QColor> lines[] = {{"MainFormTopLine", TopLine}, {"MainFormTopLine2", TopLine},
                                                         {"MainTopLine2", UpLine},     {"FormLineBT1", BottomLine},
                                                         {"FormLineBT2", BottomLine}};
        for (const auto &[page, colour] : lines) {
            ini.WriteBool(QString::fromLatin1(page), QStringLiteral("Visible"), true);
            ini.WriteInteger(QString::fromLatin1(page), QStringLiteral("color"), ColourOf(colour));
            ini.WriteInteger(QString::fromLatin1(page), QStringLiteral("HighlightColor"), ColourOf(colour));
        }
        for (int n = 1; n <= 15; ++n)
            for (const bool menu : {true, false}) {
                const QString file = QStringLiteral("%1%2.png").arg(menu ? "menu" : "tool").arg(n);
                Picture(set + u'/' + file, {16, 16}, StripColour(n, menu));
                ini.WriteString(QLatin1String(menu ? "MainMenu" : "MainTool"), QStringLiteral("ICO%1").arg(n), file);
            }
        FreeAllStype();
    }

    static QImage Grab(QWidget &w)
    {
        w.show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return w.grab().toImage();
    }

    // Where a child lies in the window's picture.
    static QRect Place(QWidget *window, QWidget *child)
    {
        return QRect(child->mapTo(window, QPoint(0, 0)), child->size());
    }

    vmtest::DataEnv env;
    vmtest::MessageLog messages;
};

TEST_F(MainWindowLookTest, CaptionBarPicturesOrTheLinesBelowIt)
{
    struct Case
    {
        bool pictures;
        bool leftShown, rightShown, backShown, topLineShown;
    };
    const Case cases[] = {{true, true, true, true, false}, {false, false, false, false, true}};
    for (const Case &c : cases) {
        WriteStyle(c.pictures);
        TFrmLiveEventMain w;
        const QImage img = Grab(w);
        if (c.pictures) {
            const QString out = QDir(QString::fromStdString(vmtest::outputFolder())).filePath(QStringLiteral("main-window.png"));
            img.save(out);
            std::printf("main window picture: %s\n", qPrintable(out));
        }
        const QRect header = Place(&w, w.HeaderPanelTop);
        ASSERT_GT(header.width(), 600);
        // A band along the header's top, clear of captions (which sit in the middle).
        const QRect band(header.left(), header.top() + 1, header.width(), 4);
        const QRect leftPart = band.adjusted(0, 0, -(header.width() - 200), 0);
        const QRect rightPart = band.adjusted(header.width() - 300, 0, 0, 0);
        SCOPED_TRACE(c.pictures ? "pictures on" : "pictures off");
        // The left picture fills its own width; the right one shows where no button covers it.
        EXPECT_EQ(Count(img, leftPart, Left) > leftPart.width() * 3, c.leftShown);
        EXPECT_EQ(Count(img, rightPart, Right) > 100 * 3, c.rightShown);
        EXPECT_EQ(Count(img, band, Back) > 200 * 3, c.backShown) << "the stretched background between them";
        const QRect below = Place(&w, w.SeparatorTop);
        EXPECT_EQ(Count(img, below, TopLine) > below.width(), c.topLineShown);
        // The line below the top part and the two above the status bar show either way.
        const QRect up = Place(&w, w.SeparatorUp2), bt1 = Place(&w, w.Separator1), bt2 = Place(&w, w.Separator2);
        EXPECT_GT(Count(img, up, UpLine), up.width());
        EXPECT_GT(Count(img, bt1, BottomLine), bt1.width());
        EXPECT_LT(bt2.top(), Place(&w, w.StatusBar).top()) << "above the status bar";
        EXPECT_GT(up.top(), header.bottom()) << "below the caption bar";
        FreeAllStype();
    }
}

TEST_F(MainWindowLookTest, RightPictureNeverCoversTheLeftOne)
{
    WriteStyle(true);
    TFrmLiveEventMain w;
    Grab(w);
    w.HeaderPanelTop->resize(400, w.HeaderPanelTop->height()); // narrower than both pictures
    w.LayoutHeader();
    EXPECT_EQ(w.ImageTopLeft->geometry(), QRect(0, 0, 200, w.HeaderPanelTop->height()));
    EXPECT_EQ(w.ImagetopRight->x(), 200);
    EXPECT_GE(w.ImageTop->width(), 400);
}

TEST_F(MainWindowLookTest, MenuEntriesAndActionsShowTheirStripsPictures)
{
    WriteStyle(true);
    // The system menu entries without a row read keys of their own after the editor's eighteen.
    const QString set = env.Folder() + QStringLiteral("/Config/Stype/Stype0/");
    const int ownKeys[] = {19, 20, 21, 22};
    {
        IniFile ini(set + QStringLiteral("Stype.ini"));
        for (const int n : ownKeys) {
            const QString file = QStringLiteral("own%1.png").arg(n);
            Picture(set + file, {16, 16}, StripColour(n, true));
            ini.WriteString(QStringLiteral("MainMenu"), QStringLiteral("ICO%1").arg(n), file);
        }
        ini.WriteString(QStringLiteral("MainMenu"), QStringLiteral("ICO23"), QStringLiteral("gone.png"));
    }
    TFrmLiveEventMain w;
    const std::pair<QAction *, int> own[] = {
        {w.N13, 19}, {w.N_FrmStype->menuAction(), 20}, {w.N1, 21}, {w.N_Language->menuAction(), 22}};
    ASSERT_EQ(w.ImageListMenu.Count(), 15);
    ASSERT_EQ(w.ImageListAct.Count(), 15);
    auto centre = [](const QIcon &icon) { return QColor(icon.pixmap(16, 16).toImage().pixel(8, 8)).rgb(); };
    // The rows the style editor names: options 10, event types 8, about 13, lock 14.
    const std::pair<QAction *, QAction *> pairs[] = {{w.N2, w.Action_Option}, {w.N_EventType, w.Action_EventType},
                                                     {w.About1, w.Action_About}, {w.N_UserLock, w.Action_Lock}};
    const int rows[] = {10, 8, 13, 14};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(pairs[i].first->objectName().toStdString());
        ASSERT_FALSE(pairs[i].first->icon().isNull());
        EXPECT_EQ(centre(pairs[i].first->icon()), StripColour(rows[i], true).rgb());
        EXPECT_EQ(centre(pairs[i].second->icon()), StripColour(rows[i], false).rgb());
    }
    // The entries without a row: their own keys; one naming a file the set lacks shows none.
    for (const auto &[entry, n] : own) {
        SCOPED_TRACE(n);
        ASSERT_FALSE(entry->icon().isNull());
        EXPECT_EQ(centre(entry->icon()), StripColour(n, true).rgb());
    }
    EXPECT_TRUE(w.N7->icon().isNull()) << "the key names a missing file";

    // The menu as drawn carries the options picture.
    w.PopupMenuSystem->ensurePolished();
    w.PopupMenuSystem->adjustSize();
    const QImage menu = w.PopupMenuSystem->grab().toImage();
    EXPECT_GT(Count(menu, menu.rect(), StripColour(10, true)), 100);

    // An entry follows its action: hidden with it, captioned as it.
    w.Action_Option->setText(QStringLiteral("Options"));
    w.Action_Database->setVisible(false);
    EXPECT_EQ(w.N2->text(), QStringLiteral("Options"));
    EXPECT_FALSE(w.N13->isVisible());
}

TEST_F(MainWindowLookTest, StatusBarShowsTheClosedLockWhileLocked)
{
    TFrmLiveEventMain w;
    ASSERT_EQ(w.ImageListLogin.Count(), 2);
    const QImage open = w.ImageListLogin.Image(0), closed = w.ImageListLogin.Image(1);
    EXPECT_NE(open, closed);
    Grab(w);
    ASSERT_TRUE(CurUser->Lock());
    EXPECT_EQ(w.GlyphStatusLgin->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), closed);
    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    w.SetLock(false);
    ASSERT_FALSE(CurUser->Lock());
    EXPECT_EQ(w.GlyphStatusLgin->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), open);

    // Drawn, not a plain square: the closed lock's shackle stands above its body, and the open
    // one's right leg leaves a gap the closed one fills.
    auto opaque = [](const QImage &img, int x, int y) { return qAlpha(img.pixel(x, y)) > 128; };
    EXPECT_TRUE(opaque(closed, 8, 12)) << "body";
    EXPECT_TRUE(opaque(closed, 8, 2)) << "shackle";
    EXPECT_FALSE(opaque(closed, 1, 2)) << "the corners stay clear";
    EXPECT_TRUE(opaque(closed, 11, 6));
    EXPECT_FALSE(opaque(open, 11, 6));
}

// The status bar takes the set's status bar look, the window's frame the "MainFormBox" frame
// colour and the window the "MainFormBox" window colour; a set without a status bar look keeps
// the plain bar rather than the stored default's red.
TEST_F(MainWindowLookTest, StatusBarFrameAndWindowColoursFromTheStyle)
{
    const QColor Bar(0, 90, 200), Frame(250, 200, 0), Window(30, 160, 60);
    const QColor DefaultBar(0xF4, 0x01, 0x00); // colour number 500
    struct Case
    {
        const char *Name;
        bool BarLook;
    };
    const Case cases[] = {{"with a status bar look", true}, {"without one", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(env.Folder() + QStringLiteral("/Config/Stype/Stype0/Stype.ini"));
        WriteStyle(true);
        {
            IniFile ini(env.Folder() + QStringLiteral("/Config/Stype/Stype0/Stype.ini"));
            if (c.BarLook) {
                ini.WriteInteger(QStringLiteral("StatusBar"), QStringLiteral("VisualStyle"), 0);
                ini.WriteInteger(QStringLiteral("StatusBar"), QStringLiteral("FlatColor"), ColourOf(Bar));
            }
            ini.WriteInteger(QStringLiteral("MainFormBox"), QStringLiteral("FlatColor"), ColourOf(Frame));
            ini.WriteInteger(QStringLiteral("MainFormBox"), QStringLiteral("WboxColor"), ColourOf(Window));
        }
        FreeAllStype();
        TFrmLiveEventMain w;
        w.resize(900, 600);
        const QImage img = Grab(w);
        if (c.BarLook)
            img.save(QDir(QString::fromStdString(vmtest::outputFolder())).filePath(QStringLiteral("main-window-status.png")));
        const QRect bar = Place(&w, w.StatusBar);
        ASSERT_GT(bar.width(), 600);
        const int area = bar.width() * bar.height();
        // Labels cover little of the bar: most of it shows its colour.
        EXPECT_EQ(Count(img, bar, Bar) > area / 2, c.BarLook);
        EXPECT_LT(Count(img, bar, DefaultBar), area / 10);
        // The one-pixel frame around the window.
        const QRect left(0, 40, 1, img.height() - 80), top(40, 0, img.width() - 80, 1);
        EXPECT_EQ(Count(img, left, Frame), left.height());
        EXPECT_EQ(Count(img, top, Frame), top.width());
        EXPECT_EQ(w.palette().color(QPalette::Window), Window);
        FreeAllStype();
    }
}

} // namespace
