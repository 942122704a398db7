// Moving the frameless windows without a window manager: the main window dragged by its
// caption bar and the login dialog by its panels keep the grab point under the pointer, also
// when a move event's local position predates the window's previous move; the edges size the
// main window and the caption's middle never does; the login form keeps its layout when the
// countdown line appears; a window closed minimised opens normal (the window manager's side:
// xrun/velmora_wm_xrun.py).
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "app/TFrmLiveEventMain.h"
#include "data/TFrmLogin.h"
#include "data/TUser.h"
#include "foundation/TConfig.h"
#include "foundation/TLangType.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class WindowMoveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTerminateRequest();
        ASSERT_TRUE(env.Start(0));
        AllUser = new TAllUser();
        ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
    }
    void TearDown() override { ResetTerminateRequest(); }

    // A mouse event on part as the window system delivers it, to the native window: the local
    // position is taken against where the window stood at origin (the window may have moved since).
    static void Send(QWidget *part, QEvent::Type type, const QPoint &global, const QPoint &origin,
                     Qt::MouseButtons buttons)
    {
        const QPoint windowLocal = global - origin;
        QMouseEvent e(type, QPointF(windowLocal), QPointF(windowLocal), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(part->window()->windowHandle(), &e);
    }

    // Press at grab (window coordinates), two moves of (10, 10) whose local positions both
    // predate the first move, release: the window must have moved by (20, 20).
    static void Drag(QWidget *window, QWidget *part, const QPoint &grab)
    {
        const QPoint origin = window->pos();
        const QPoint g = origin + grab;
        Send(part, QEvent::MouseButtonPress, g, origin, Qt::LeftButton);
        Send(part, QEvent::MouseMove, g + QPoint(10, 10), origin, Qt::LeftButton);
        Send(part, QEvent::MouseMove, g + QPoint(20, 20), origin, Qt::LeftButton);
        Send(part, QEvent::MouseButtonRelease, g + QPoint(20, 20), origin, Qt::NoButton);
    }

    vmtest::DataEnv env;
    vmtest::MessageLog messages;
};

TEST_F(WindowMoveTest, MainWindowFollowsTheCaptionDragByItsGrabPoint)
{
    TFrmLiveEventMain w;
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(GetConfig()->MainFormSize().Mode, 0);
    // The top edge zone over the caption is only its top pixels: below them the caption moves.
    const struct
    {
        const char *name;
        QWidget *part;
        QPoint at;
    } cases[] = {{"caption bar", w.cntHeader, {300, 25}},
                 {"caption bar within 20 pixels of the top", w.cntHeader, {100, 5}},
                 {"title panel", w.PanelSoftNameX, {20, 12}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        w.setGeometry(40, 30, 800, 600);
        QApplication::processEvents();
        const QPoint grab = c.part->mapTo(&w, c.at);
        Drag(&w, c.part, grab);
        EXPECT_EQ(w.geometry(), QRect(60, 50, 800, 600));
        EXPECT_EQ(GetConfig()->MainFormSize().Left, 60);
    }
}

// Without a window manager the window follows the pointer's edge itself; a corner sizes both
// ways, the left edge keeps the right one in place, and the window never shrinks below its least
// size.
TEST_F(WindowMoveTest, MainWindowIsSizedByItsEdgesWithoutAWindowManager)
{
    TFrmLiveEventMain w;
    w.show();
    QApplication::processEvents();
    const struct
    {
        const char *name;
        QPoint at; // window coordinates of an 800x600 window
        QPoint by;
        QRect want;
    } cases[] = {
        {"bottom-right corner", {796, 596}, {20, 20}, {40, 30, 820, 620}},
        {"top edge above the caption", {400, 1}, {20, 20}, {40, 50, 800, 580}},
        {"left edge beside the icon", {2, 26}, {20, 20}, {60, 30, 780, 600}},
        {"right edge, below the least width", {798, 300}, {-2000, 0}, {40, 30, 0, 600}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        w.setGeometry(40, 30, 800, 600);
        QApplication::processEvents();
        QWidget *part = w.childAt(c.at) ? w.childAt(c.at) : &w;
        const QPoint origin = w.pos(), g = origin + c.at;
        Send(part, QEvent::MouseButtonPress, g, origin, Qt::LeftButton);
        Send(part, QEvent::MouseMove, g + c.by, origin, Qt::LeftButton);
        Send(part, QEvent::MouseButtonRelease, g + c.by, origin, Qt::NoButton);
        QApplication::processEvents();
        if (c.want.width() == 0) {
            EXPECT_EQ(w.width(), std::max(w.minimumWidth(), 2 * TWindowMover::EdgeZone));
            EXPECT_EQ(w.x(), 40);
        } else {
            EXPECT_EQ(w.geometry(), c.want);
        }
    }
}

TEST_F(WindowMoveTest, LoginDialogIsDraggedByItsPanelsAndLabels)
{
    TFrmLogin d;
    d.show();
    QApplication::processEvents();
    const struct
    {
        const char *name;
        QWidget *part;
    } cases[] = {{"login panel", d.PanelLogin}, {"middle panel", d.PanelMidc}, {"user label", d.Label1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        d.move(100, 100);
        QApplication::processEvents();
        Drag(&d, c.part, c.part->mapTo(&d, QPoint(2, 2)));
        EXPECT_EQ(d.pos(), QPoint(120, 120));
    }
}

TEST_F(WindowMoveTest, LoginFormKeepsItsLayoutWhenTheCountdownAppears)
{
    RRunConfig r = GetConfig()->RunConfig();
    r.AutoLogin = true;
    r.BeforeAutoLogin = 5;
    r.LastLoginUser = QStringLiteral("admin");
    GetConfig()->SetRunConfig(r);
    SetCurUser(nullptr);
    TFrmLogin d;
    d.show();
    QApplication::processEvents();
    const QPoint before = d.Edt_UserCode->mapTo(&d, QPoint(0, 0));
    d.Timer1Timer();
    QApplication::processEvents();
    ASSERT_TRUE(d.LBLTime->isVisible());
    EXPECT_EQ(d.Edt_UserCode->mapTo(&d, QPoint(0, 0)), before);
}

TEST_F(WindowMoveTest, AWindowClosedMinimisedOpensNormal)
{
    RMainFormSize m = GetConfig()->MainFormSize();
    m.Mode = 2;
    m.Left = 10;
    m.Top = 20;
    m.width = 400;
    m.Height = 300;
    GetConfig()->SetMainFormSize(m);
    TFrmLiveEventMain w;
    w.show();
    QApplication::processEvents();
    EXPECT_FALSE(w.isMinimized());
    EXPECT_EQ(GetConfig()->MainFormSize().Mode, 0);
    EXPECT_EQ(w.geometry(), QRect(10, 20, 400, 300));
}

// "退出" from the system menu: the menu is off the screen before the shut-down runs, which
// waits for the next pass of the event loop so that the screen is redrawn first.
TEST_F(WindowMoveTest, ExitFromTheSystemMenuLeavesNoMenuBehind)
{
    TFrmLiveEventMain w;
    bool menuShownAtShutDown = true;
    int shutDowns = 0;
    w.OnShutDown = [&] {
        ++shutDowns;
        menuShownAtShutDown = w.PopupMenuSystem->isVisible();
    };
    w.show();
    w.SoftCanColse = true; // as after the start-up timer
    CurUser->SetLock(false);
    w.PopupMenuSystem->popup(w.mapToGlobal(QPoint(10, 40)));
    QApplication::processEvents();
    ASSERT_TRUE(w.PopupMenuSystem->isVisible());
    w.N7->trigger();
    EXPECT_EQ(shutDowns, 0) << "not from inside the menu's own event";
    EXPECT_FALSE(w.PopupMenuSystem->isVisible());
    for (int i = 0; i < 5 && shutDowns == 0; ++i)
        QApplication::processEvents();
    EXPECT_EQ(shutDowns, 1);
    EXPECT_FALSE(menuShownAtShutDown);
    EXPECT_FALSE(w.isVisible());
}

// The style and language sub-menus: greyed while there is nothing to pick, filled from the
// language list beside the style sets.
TEST_F(WindowMoveTest, StyleAndLanguageMenusGreyedOnlyWhenEmpty)
{
    {
        TFrmLiveEventMain w;
        EXPECT_FALSE(w.N_Language->menuAction()->isEnabled());
        EXPECT_TRUE(w.N_Language->isEmpty());
    }
    {
        IniFile list(env.Folder() + QStringLiteral("/Config/LanguageConfig.ini"));
        list.WriteString(QStringLiteral("Language"), QStringLiteral("1"), QStringLiteral("简体中文"));
        list.WriteString(QStringLiteral("Language"), QStringLiteral("2"), QStringLiteral("English"));
    }
    FreeLangType();
    TFrmLiveEventMain w;
    EXPECT_TRUE(w.N_Language->menuAction()->isEnabled());
    EXPECT_EQ(w.N_Language->actions().size(), 2);
    EXPECT_EQ(w.N_FrmStype->menuAction()->isEnabled(), !w.N_FrmStype->isEmpty());
}

} // namespace
