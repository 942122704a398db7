// The main window over a real installation database: the edge zones, the caption button
// widths, the lock on every show with one poller across tray restores, an unlock as another
// operator, the refusals of a locked client, the style and language menus, F11, the way back
// to the map and the version the window shows.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "app/Program.h"
#include "access/TFrmFaceList.h"
#include "app/TFrmLiveEventMain.h"
#include "data/EventRoadSteps.h"
#include "data/TEventDsp.h"
#include "data/TEventLiveGet.h"
#include "data/TFrmStart.h"
#include "data/TUser.h"
#include "foundation/TAllStype.h"
#include "foundation/TFormLang.h"
#include "foundation/TFrmStypeConfig.h"
#include "foundation/TLangType.h"
#include "foundation/TPublicFun.h"
#include "mapui/TFrmEventType.h"
#include "mapui/TFrmMap.h"
#include "mapui/TFrmMapMain.h"

#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QTabBar>
#include <QTest>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(0));
        {
            IniFile ini(env.Folder() + QStringLiteral("/config/LanguageConfig.ini"));
            ini.WriteString(QStringLiteral("Language"), QStringLiteral("1"), QStringLiteral("中文"));
            ini.WriteString(QStringLiteral("Language"), QStringLiteral("2"), QStringLiteral("English"));
        }
        FreeLangType();
        AllUser = new TAllUser();
        ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
    }
    void TearDown() override
    {
        FreeEventLiveGet();
        FreeEventDsp();
        FreeFrmEventType();
    }

    vmtest::DataEnv env;
    vmtest::MessageLog messages;
};

TEST(MainWindowHitTest, EdgeZonesOfANormalWindowAndNoneWhenMaximisedOrMinimised)
{
    const QSize size(400, 300);
    struct Case
    {
        QPoint at;
        int mode;
        THitTest zone;
    };
    const Case cases[] = {
        {{5, 5}, 0, THitTest::TopLeft},       {{395, 10}, 0, THitTest::TopRight},
        {{30, 5}, 0, THitTest::Top},          {{395, 295}, 0, THitTest::BottomRight},
        {{5, 295}, 0, THitTest::BottomLeft},  {{5, 100}, 0, THitTest::Left},
        {{395, 100}, 0, THitTest::Right},     {{100, 295}, 0, THitTest::Bottom},
        {{100, 100}, 0, THitTest::Client},    {{-7, -3}, 0, THitTest::TopLeft},
        {{20, 20}, 0, THitTest::Client},      {{380, 19}, 0, THitTest::TopRight},
        {{5, 5}, 1, THitTest::Nowhere},       {{100, 100}, 2, THitTest::Nowhere},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TFrmBaseMain::HitTest(c.at, size, c.mode), c.zone)
            << c.at.x() << "," << c.at.y() << " mode " << c.mode;
}

// The first start opens a large window in the middle of a 1366x768 screen (and of a smaller one,
// within it); a stored place is kept when it fits, and brought back whole when it does not.
TEST(MainWindowPlace, CentredAtTheFirstStartAndAlwaysOnTheScreen)
{
    const QRect screen(0, 0, 1366, 768), small(0, 0, 800, 600), taskbar(0, 0, 1366, 728);
    auto place = [](int l, int t, int w, int h) {
        RMainFormSize s;
        s.Left = l;
        s.Top = t;
        s.width = w;
        s.Height = h;
        return s;
    };
    const struct
    {
        const char *name;
        RMainFormSize stored;
        bool isStored;
        QRect free, want;
    } cases[] = {
        {"first start", place(0, 0, 800, 600), false, screen, {43, 24, 1280, 720}},
        {"first start, small screen", place(0, 0, 800, 600), false, small, {20, 20, 760, 560}},
        {"first start above a task bar", place(0, 0, 800, 600), false, taskbar, {43, 20, 1280, 688}},
        {"a stored place that fits", place(100, 50, 900, 500), true, screen, {100, 50, 900, 500}},
        {"from a larger screen", place(1500, 900, 1920, 1080), true, screen, {0, 0, 1366, 768}},
        {"off the right edge", place(1000, 100, 800, 600), true, screen, {566, 100, 800, 600}},
        {"above the top", place(10, -300, 800, 600), true, screen, {10, 0, 800, 600}},
    };
    for (const auto &c : cases) {
        const RMainFormSize r = TFrmBaseMain::FitToScreen(c.stored, c.isStored, c.free);
        EXPECT_EQ(QRect(r.Left, r.Top, r.width, r.Height), c.want) << c.name;
    }
}

TEST(MainWindowButtons, WidthFromTheCaption)
{
    const std::pair<const char *, int> cases[] = {
        {"Option", 54}, {"系统", 48}, {"Lock", 40}, {"Exit!", 50}, {"Configure", 81}, {"Configuration", 104},
        {"", 0},
    };
    for (const auto &[caption, width] : cases)
        EXPECT_EQ(TFrmLiveEventMain::MenuButtonWidth(QString::fromUtf8(caption)), width) << caption;
}

TEST_F(MainWindowTest, ThePanelOfTheSystemButtonFitsItsCaptionAndEnds120PixelsLeftOfTheCaptionBarsEnd)
{
    TFrmLiveEventMain w;
    EXPECT_EQ(w.ButtonSystem->width(), 48);
    EXPECT_EQ(w.PanelMenu->width(), 53);
    for (const int width : {900, 1300}) {
        w.resize(width, 600);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.PanelMenu->geometry().right() + 1, w.cntHeader->width() - 120) << width;
        EXPECT_TRUE(w.ButtonSystem->isVisible());
    }
}

TEST_F(MainWindowTest, LockedOnEveryShowWithOnePollerAcrossTrayRestores)
{
    EventDsp = new TEventDsp();
    TFrmLiveEventMain w;
    w.show();
    ASSERT_TRUE(CurUser->Lock());
    EXPECT_TRUE(w.TimerStart->isActive());
    EXPECT_EQ(w.FieldStatusLoginStatus->text(), QStringLiteral("锁定"));
    EXPECT_EQ(w.N_UserLock->text(), w.Action_Unlock->text());
    // The clock shows from the first moment, not after its first second.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(w.ClockStatus->text()).hasMatch())
        << qPrintable(w.ClockStatus->text());
    w.TimerStartTimer();
    TEventLiveGet *poller = EventLiveGet;
    ASSERT_NE(poller, nullptr);
    EXPECT_TRUE(w.SoftCanColse);

    for (int restore = 0; restore < 2; ++restore) {
        CurUser->SetLock(false);
        w.hide();
        w.RestoreFromTray();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(CurUser->Lock()) << "restore " << restore;
        EXPECT_TRUE(w.TimerStart->isActive());
        w.TimerStartTimer();
        EXPECT_EQ(EventLiveGet, poller);
    }
}

// The status bar's fields show what the program sets as it runs: none is read from the language
// file or written into it, so a clock stored there by an older start never shows.
TEST_F(MainWindowTest, TheStatusBarsRunTimeTextsStayOutOfTheLanguageFile)
{
    const QString file = env.Folder() + QStringLiteral("/Language/Language0/FormLanguage.ini");
    IniFile(file).WriteString(QStringLiteral("TFrmLiveEventMain"), QStringLiteral("ClockStatus"),
                              QStringLiteral("05:27:48"));
    FreeFormLanguage();
    GetFormLanguage()->refreshX(); // the start-up opens the caption store
    EventDsp = new TEventDsp();
    TFrmLiveEventMain w;
    w.show();
    const QTime shown = QTime::fromString(w.ClockStatus->text(), QStringLiteral("HH:mm:ss"));
    ASSERT_TRUE(shown.isValid()) << qPrintable(w.ClockStatus->text());
    EXPECT_LE(std::abs(shown.secsTo(QTime::currentTime())), 2) << qPrintable(w.ClockStatus->text());
    FreeFormLanguage(); // written out
    IniFile ini(file);
    for (const char *field : {"GlyphStatusLgin", "FieldStatusLogin", "FieldStatusLoginStatus", "GlyphStatus1",
                              "VersionInfoStatus1", "FieldStatusSel", "FieldStatusVer"})
        EXPECT_EQ(ini.ReadString(QStringLiteral("TFrmLiveEventMain"), QLatin1String(field), QStringLiteral("<none>")),
                  QStringLiteral("<none>"))
            << field;
    // The caption of a control that is no run-time text is still kept there.
    EXPECT_NE(ini.ReadString(QStringLiteral("TFrmLiveEventMain"), QStringLiteral("Action_Lock"), QStringLiteral("<none>")),
              QStringLiteral("<none>"));
}

// A status text longer than the bar's room (the in-use notice names the data file by its whole
// path) never widens the window, which would push its caption's close past the screen's edge:
// the window keeps its width and its least width, the field keeps the whole text and shows it
// whole in its tooltip.
TEST_F(MainWindowTest, ALongStatusTextNeverWidensTheWindow)
{
    const QString notice =
        QStringLiteral("数据库文件 %1 正被另一个程序使用（已锁定），现在无法写入。请关闭使用它的程序（或等它完成）；"
                       "没有保存的内容请稍后再保存一次，操作日志会自动补写。")
            .arg(QStringLiteral("/tmp/velmora-display.zl0NfD/tmp/velmora-still-x9fgv7vc/") + QString(60, u'd') +
                 QStringLiteral("/VQData.mdb"));
    TFrmLiveEventMain w;
    w.resize(1000, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    struct Case
    {
        const char *what;
        QLabel *field;
        std::function<void(const QString &)> set;
    };
    const Case cases[] = {
        {"notice", w.VersionInfoStatus1, [&w](const QString &t) { w.ShowMessage(t); }},
        {"second notice", w.FieldStatusSel, [&w](const QString &t) { w.ShowMessage2(t); }},
        {"operator", w.FieldStatusLogin, [&w](const QString &t) { w.FieldStatusLogin->setText(t); }},
    };
    for (const Case &c : cases) {
        c.set(notice);
        QApplication::processEvents();
        EXPECT_EQ(w.width(), 1000) << c.what;
        EXPECT_LE(w.minimumWidth(), 1000) << c.what;
        EXPECT_LE(w.minimumSizeHint().width(), 1000) << c.what;
        EXPECT_LE(c.field->geometry().right(), w.StatusBar->width()) << c.what;
        EXPECT_EQ(c.field->text(), notice) << c.what;
        QHelpEvent tip(QEvent::ToolTip, c.field->rect().center(), c.field->mapToGlobal(c.field->rect().center()));
        QApplication::sendEvent(c.field, &tip);
        EXPECT_TRUE(QToolTip::isVisible()) << c.what;
        EXPECT_EQ(QToolTip::text(), notice) << c.what;
        QToolTip::hideText();
        c.set(QString());
    }
    // A text that fits is shown as it is, with no tooltip.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    w.ShowMessage(QStringLiteral("数据库文件已可以写入。"));
    QApplication::processEvents();
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), w.VersionInfoStatus1->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w.VersionInfoStatus1, &tip);
    EXPECT_FALSE(QToolTip::isVisible()) << qPrintable(QToolTip::text());
}

TEST_F(MainWindowTest, UnlockAsAnotherOperatorMakesThemTheLoggedInOperator)
{
    RUser op;
    op.UserCode = QStringLiteral("op2");
    op.UserName = QStringLiteral("Operator Two");
    op.PassWord = QStringLiteral("pw2");
    op.PowerStr = QStringLiteral("00000040") + QString(52, u'0'); // group 2: "Login"
    ASSERT_TRUE(AllUser->AddUser(op));
    TFrmLiveEventMain w;
    w.show();
    ASSERT_TRUE(CurUser->Lock());

    // A cancelled unlock leaves the client locked.
    vmtest::CancelLogin();
    w.SetLock(false);
    EXPECT_TRUE(CurUser->Lock());
    EXPECT_EQ(CurUser->Data().UserCode, QStringLiteral("admin"));

    vmtest::AnswerLogin(QStringLiteral("op2"), QStringLiteral("pw2"));
    w.SetLock(false);
    EXPECT_EQ(CurUser->Data().UserCode, QStringLiteral("op2"));
    EXPECT_FALSE(CurUser->Lock());
    EXPECT_EQ(w.FieldStatusLogin->text(), QStringLiteral("Operator Two"));
    EXPECT_TRUE(w.FieldStatusLoginStatus->text().isEmpty());
    EXPECT_EQ(w.N_UserLock->text(), w.Action_Lock->text());
}

TEST_F(MainWindowTest, LockedClientRefusesActionsWithAMessage)
{
    TFrmLiveEventMain w;
    int options = 0, links = 0;
    w.ShowOptions = [&] { ++options; };
    w.ShowDataLink = [&] { ++links; };
    w.show();
    for (QAction *a : {w.Action_Option, w.Action_Database, w.Action_EventType})
        a->trigger();
    EXPECT_EQ(options, 0);
    EXPECT_EQ(links, 0);
    EXPECT_EQ(messages.Texts.count(QStringLiteral("系统被锁定!")), 3);
    EXPECT_TRUE(w.isVisible());
    CurUser->SetLock(false);
    w.Action_Option->trigger();
    w.Action_EventType->trigger();
    EXPECT_EQ(options, 1);
    EXPECT_EQ(w.NowFrmManager.data(), GetFrmEventType());
    // Without a style editor the action calls nothing.
    w.Action_FormConfig->trigger();
    int configs = 0;
    w.OnFormConfig = [&] { ++configs; };
    w.Action_FormConfig->trigger();
    EXPECT_EQ(configs, 1);
}

// The lock closes the windows that stay open beside the main window and change something (the
// style editor; the face merge dialog); a command of the style editor that comes after the lock
// (a click already queued) refuses with the lock's message and saves nothing.
TEST_F(MainWindowTest, TheLockClosesTheStyleEditorAndItsCommandsRefuse)
{
    TFrmLiveEventMain w;
    w.show();
    CurUser->SetLock(false);
    TFrmStypeConfig *editor = CreateFrmStypeConfig();
    editor->AskStypeName = [](QString &name) {
        name = QStringLiteral("While locked");
        return true;
    };
    editor->show();
    TFrmFaceList *faces = GetFrmFaceList();
    faces->show();
    const QString setList = env.Folder() + QStringLiteral("/Config/Stype/StypeConfig.ini");
    auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes(setList);
    w.SetLock(true);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(faces->isVisible());
    messages.Texts.clear();
    editor->ButtonSaveas->click();
    editor->ButtonEditStype->click();
    EXPECT_EQ(messages.Texts.count(QStringLiteral("系统被锁定!")), 2);
    EXPECT_EQ(bytes(setList), before);
    faces->ButtonSave->click();
    EXPECT_EQ(messages.Texts.count(QStringLiteral("系统被锁定!")), 3);
    FreeFrmFaceList();
    FreeFrmStypeConfig();
}

// "退出" and the caption's close answer a locked client alike: both ask for the login; a
// cancelled one leaves the window open, a good one closes it.
TEST_F(MainWindowTest, ExitAndTheCaptionsCloseAskForTheLoginWhileLocked)
{
    for (const bool fromMenu : {true, false}) {
        TFrmLiveEventMain w;
        int shutDowns = 0;
        w.OnShutDown = [&] { ++shutDowns; };
        w.show();
        w.SoftCanColse = true;
        ASSERT_TRUE(CurUser->Lock());
        const auto closeIt = [&] {
            if (fromMenu)
                w.Action_Exit->trigger();
            else
                w.ToolButtonClose->click();
            QTest::qWait(20);
        };
        vmtest::CancelLogin();
        closeIt();
        EXPECT_EQ(shutDowns, 0) << fromMenu;
        EXPECT_TRUE(w.isVisible()) << fromMenu;
        EXPECT_EQ(messages.Texts.count(QStringLiteral("系统被锁定!")), 0) << fromMenu;
        vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
        closeIt();
        EXPECT_EQ(shutDowns, 1) << fromMenu;
        EXPECT_FALSE(w.isVisible()) << fromMenu;
    }
}

TEST_F(MainWindowTest, LanguageAndStyleMenus)
{
    TFrmLiveEventMain w;
    w.show();
    ASSERT_EQ(w.N_Language->actions().size(), 2);
    EXPECT_EQ(w.N_FrmStype->actions().size(), GetAllStype()->StypeSet.size());
    const QString caption = w.ButtonSystem->text();

    // Locked: nothing changes, the check mark stays.
    w.N_Language->actions()[1]->trigger();
    EXPECT_EQ(GetLangType()->DefaultLang(), 0);
    EXPECT_TRUE(w.N_Language->actions()[0]->isChecked());
    const int style = GetAllStype()->DefaultStype();
    if (!w.N_FrmStype->actions().isEmpty()) {
        w.PickStyle(style + 1);
        EXPECT_EQ(GetAllStype()->DefaultStype(), style);
    }

    // Unlocked: the language is the default from the next start; captions stay as started.
    CurUser->SetLock(false);
    w.N_Language->actions()[1]->trigger();
    EXPECT_EQ(GetLangType()->DefaultLang(), 1);
    EXPECT_TRUE(w.N_Language->actions()[1]->isChecked());
    EXPECT_EQ(w.ButtonSystem->text(), caption);
}

TEST_F(MainWindowTest, F11SwitchesTheDockedMapUnlessItJustSwitchedItself)
{
    FrmMap = new TFrmMap;
    FrmMapMain = new TFrmMapMain;
    FrmMap->SetMapMain(FrmMapMain);
    TFrmLiveEventMain w;
    w.show();
    w.DockForm(w.PanelClient, FrmMap);
    ASSERT_EQ(w.NowFrmManager.data(), FrmMap.data());
    ASSERT_EQ(GetConfig()->MapMain().Mode, 0);

    w.KeyF11();
    EXPECT_EQ(GetConfig()->MapMain().Mode, 1);
    FrmMapMain->Change = true; // it switched itself (its own F11)
    w.KeyF11();
    EXPECT_EQ(GetConfig()->MapMain().Mode, 1);
    EXPECT_FALSE(FrmMapMain->Change);
    w.KeyF11();
    EXPECT_EQ(GetConfig()->MapMain().Mode, 2);

    // Back in the main window by the map's own F11 (full screen -> docked) or its tab bar: once
    // the event loop has run, the main window's next F11 switches again.
    QTest::keyClick(FrmMapMain, Qt::Key_F11);
    ASSERT_EQ(GetConfig()->MapMain().Mode, 0);
    QCoreApplication::processEvents();
    w.KeyF11();
    EXPECT_EQ(GetConfig()->MapMain().Mode, 1);
    w.KeyF11();
    w.KeyF11();
    ASSERT_EQ(GetConfig()->MapMain().Mode, 0);
    QTabBar *caption = FrmMapMain->Pages()->tabBar();
    QTest::mouseDClick(caption, Qt::LeftButton, {}, caption->rect().center());
    ASSERT_EQ(GetConfig()->MapMain().Mode, 1);
    // Pressed in the map's window of its own, which has the keys (a window manager gives them
    // to a new window); two presses are two passes of the event loop.
    FrmMapMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FrmMapMain));
    QTest::keyClick(FrmMapMain, Qt::Key_F11);
    QCoreApplication::processEvents();
    FrmMapMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FrmMapMain));
    QTest::keyClick(FrmMapMain, Qt::Key_F11);
    ASSERT_EQ(GetConfig()->MapMain().Mode, 0);
    QCoreApplication::processEvents();
    w.KeyF11();
    EXPECT_EQ(GetConfig()->MapMain().Mode, 1);
    w.KeyF11();

    // Another list window docked: F11 leaves the map alone.
    w.DockForm(w.PanelClient, GetFrmEventType());
    w.KeyF11();
    EXPECT_EQ(GetConfig()->MapMain().Mode, 2);
    delete FrmMapMain.data();
    delete FrmMap.data();
}

// After another list window was docked, the system menu's "地图" (right after "事件类型") and
// the tray's "map" dock the map manager window again: it alone is shown in the client panel,
// filling it, it is the docked list window, and F11 switches the map.
TEST_F(MainWindowTest, TheMapCanAlwaysBeDockedBack)
{
    struct Case
    {
        const char *Way;
        int MainMode;      // the main window's stored mode when the tray is used
        int MapModeBefore; // the map's stored mode after the way back, before F11
    };
    const Case cases[] = {
        {"menu", 0, 0},
        {"tray", 0, 0},
        // Main window minimised to the tray, map docked: the map first goes to a window.
        {"tray", 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.Way) + " main mode " + std::to_string(c.MainMode));
        RMapMain place = GetConfig()->MapMain();
        place.Mode = 0;
        GetConfig()->SetMapMain(place);
        FrmMap = new TFrmMap;
        FrmMapMain = new TFrmMapMain;
        FrmMap->SetMapMain(FrmMapMain);
        {
            TFrmLiveEventMain w;
            w.resize(900, 600);
            w.show();
            w.StartForm();
            FrmMap->ShowMap();
            CurUser->SetLock(false);
            w.Action_EventType->trigger();
            ASSERT_EQ(w.NowFrmManager.data(), GetFrmEventType());

            const QList<QAction *> entries = w.PopupMenuSystem->actions();
            const int at = int(entries.indexOf(w.N_EventType));
            ASSERT_GE(at, 0);
            ASSERT_EQ(entries.value(at + 1), w.N_Map);
            EXPECT_EQ(w.N_Map->text(), QStringLiteral("地图"));
            if (std::string(c.Way) == "menu") {
                w.N_Map->trigger();
            } else {
                w.MainFormSize.Mode = c.MainMode;
                w.map1->trigger();
            }
            QApplication::processEvents();

            QList<QWidget *> shown;
            for (QWidget *child : w.PanelClient->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (child->isVisible())
                    shown << child;
            EXPECT_EQ(shown, QList<QWidget *>{FrmMap.data()});
            EXPECT_EQ(FrmMap->geometry(), w.PanelClient->rect());
            EXPECT_EQ(w.NowFrmManager.data(), FrmMap.data());
            EXPECT_EQ(GetConfig()->MapMain().Mode, c.MapModeBefore);
            EXPECT_EQ(FrmMapMain->parentWidget() == FrmMap.data(), c.MapModeBefore == 0);
            w.KeyF11();
            EXPECT_EQ(GetConfig()->MapMain().Mode, c.MapModeBefore + 1);
        }
        delete FrmMapMain.data();
        delete FrmMap.data();
        FreeFrmEventType();
    }
}

// The build's version: the status bar and the start screen (also in about mode) show it, two
// blanks and the program file's date-time.
TEST_F(MainWindowTest, VersionShownAsTheBuildSetsIt)
{
    SetProgramVersion();
    FreePublicFun();
    const QString version = QCoreApplication::applicationVersion();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch())
        << version.toStdString();
    const QString expected = version + QStringLiteral("  ") + GetPublicFun()->GetSoftFileDateTime();
    ASSERT_FALSE(GetPublicFun()->GetSoftFileDateTime().isEmpty());

    TFrmLiveEventMain w;
    w.StartForm();
    EXPECT_EQ(w.FieldStatusVer->text(), expected);
    for (const bool about : {false, true}) {
        TFrmStart *s = GetFrmStart();
        s->First = !about;
        s->SetValue(!about);
        s->show();
        EXPECT_EQ(s->LabelFileVer->text(), expected) << (about ? "about box" : "start screen");
        s->close();
    }
    FreeFrmStart();
}

} // namespace
