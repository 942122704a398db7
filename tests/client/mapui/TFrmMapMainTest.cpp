// The map windows: pages per map with the default page, display modes 0/1/2 stored in the
// settings and switched only from the caption strip, page cycling, the active page's window
// made current, saving the map windows' places, the progress window and the list window base.
#include "../maps/FakeDevLookup.h"
#include "../maps/MapTestEnv.h"

#include "foundation/TConfig.h"
#include "maps/TAllMapObject.h"
#include "maps/TMapBObject.h"
#include "maps/TXMLMap.h"
#include "mapui/TAllMap.h"
#include "mapui/TBFrm.h"
#include "mapui/TFrmMap.h"
#include "mapui/TFrmMapItem.h"
#include "mapui/TFrmMapMain.h"
#include "mapui/TFrmProcess.h"
#include "mapui/TMapItemChangeTimer.h"

#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test starts with three maps in memory and no windows, so it can register doors in Lookup or
// set AllMapObject before it calls Build. The windows, the map list and the settings are globals,
// so nothing may be left over for the next test.
class MapWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeConfig();
        FreeXMLMap();
        // The order of the names fixes the page indexes used below: Ground is 0, First is 1 and
        // Yard is 2.
        for (const char *name : {"Ground", "First", "Yard"}) {
            RMapData m{0, QString::fromUtf8(name), QString(), 0, 0, false, 0x00FFFFFF};
            GetXMLMap()->AddMap(m);
        }
    }
    // Must also work when Build never ran or a test has already deleted a window: deleting null
    // does nothing, and AllMap is checked before it is walked. The map list and the settings go
    // last, so they outlive the windows built on them.
    void TearDown() override
    {
        // The map windows go with the pages of the map main window.
        delete FrmMapMain.data();
        delete FrmMap.data();
        if (AllMap)
            for (TFrmMapItem *w : *AllMap)
                delete w;
        delete AllMap;
        AllMap = nullptr;
        // The shared pointer is cleared before the object is destroyed, so code that loads it
        // meanwhile gets null and not a half-destroyed object.
        delete AllMapObject.exchange(nullptr);
        FreeXMLMap();
        FreeConfig();
    }
    // The settings file is written before any window exists, so the windows come up with the
    // wanted values. AMoreConfig is pasted in as raw lines of the same section, each with its own
    // line end. InitMap runs last, once the two windows are connected.
    void Build(int DefaultMap, const QString &AMoreConfig = QString())
    {
        Dir.Write("map/mapform.ini",
                  QStringLiteral("[Config]\nDefaultMap=%1\n%2").arg(DefaultMap).arg(AMoreConfig).toUtf8());
        AllMap = new TAllMap;
        FrmMap = new TFrmMap;
        FrmMapMain = new TFrmMapMain;
        FrmMap->SetMapMain(FrmMapMain);
        FrmMapMain->InitMap();
    }

    MapFolder Dir;
    FakeDevLookup Lookup;
};

TEST_F(MapWindowsTest, OnePagePerMapWithTheDefaultPageActive)
{
    struct Case {
        int defaultMap;
        int page;
    };
    // A DefaultMap past the last page ends on the last one: with three pages, 7 gives index 2,
    // while 0 and 1 are used as they are.
    for (const Case c : {Case{1, 1}, Case{7, 2}, Case{0, 0}}) {
        // GoogleTest runs SetUp once per test, so each case resets the globals by hand; the first
        // pass only throws away the maps just added.
        TearDown();
        SetUp();
        Build(c.defaultMap);
        QTabWidget *pages = FrmMapMain->Pages();
        ASSERT_EQ(pages->count(), 3);
        EXPECT_EQ(pages->tabText(0), QStringLiteral("Ground"));
        EXPECT_EQ(pages->tabText(2), QStringLiteral("Yard"));
        EXPECT_EQ(pages->currentIndex(), c.page) << c.defaultMap;
    }
}

TEST_F(MapWindowsTest, ModesCycleThroughDockedWindowAndFullScreen)
{
    Build(0);
    FrmMap->resize(400, 300);
    FrmMap->show();
    FrmMap->ShowMap();
    EXPECT_EQ(GetConfig()->MapMain().Mode, 0);
    EXPECT_FALSE(FrmMapMain->isWindow());
    EXPECT_EQ(FrmMapMain->parentWidget(), FrmMap.data());

    QTest::keyClick(FrmMapMain, Qt::Key_F11);
    EXPECT_TRUE(FrmMapMain->Change);
    EXPECT_EQ(GetConfig()->MapMain().Mode, 1);
    EXPECT_TRUE(FrmMapMain->isWindow());
    EXPECT_FALSE(FrmMapMain->isFullScreen());
    EXPECT_TRUE(FrmMapMain->isVisible());
    // A window of its own keeps its bounds when it moves on to full screen.
    FrmMapMain->setGeometry(40, 50, 333, 222);
    // F11 has set Change, so it is cleared to see what the next call does: ShowMapSelfX switches
    // the mode but leaves Change alone, unlike F11, closing the window or a double click on the
    // caption.
    FrmMapMain->Change = false;
    FrmMapMain->ShowMapSelfX();
    EXPECT_EQ(GetConfig()->MapMain().Mode, 2);
    EXPECT_EQ(GetConfig()->MapMain().Width, 333);
    EXPECT_EQ(GetConfig()->MapMain().Height, 222);
    EXPECT_TRUE(FrmMapMain->isFullScreen());
    EXPECT_FALSE(FrmMapMain->Change);

    // Closing the full-screen window docks the map again.
    FrmMapMain->close();
    EXPECT_EQ(GetConfig()->MapMain().Mode, 0);
    EXPECT_TRUE(FrmMapMain->Change);
    EXPECT_FALSE(FrmMapMain->isWindow());
    EXPECT_TRUE(FrmMapMain->isVisible());
    // Mode 1 comes back at the stored place.
    FrmMapMain->ShowMapSelfX();
    EXPECT_EQ(FrmMapMain->geometry().size(), QSize(333, 222));
}

// The window of its own comes back whole on the screen, with room for the window manager's
// caption above it: a place stored above the screen (a frame at Top=-20) or beyond it is moved in.
TEST(MapWindowPlace, AStoredPlaceIsBroughtWholeOntoTheScreen)
{
    // The wanted values keep 40 pixels of the height free, so a window may reach down to 768 - 40
    // = 728. An 800 by 600 window stored at (1200, 700) therefore moves to 1366 - 800 = 566 and
    // 728 - 600 = 128, and one of 2000 by 1200 is cut to 1366 by 728.
    const QRect free(0, 0, 1366, 768);
    const struct
    {
        const char *name;
        QRect stored, want;
    } cases[] = {
        {"fits", {100, 50, 800, 600}, {100, 50, 800, 600}},
        {"frame above the screen", {0, -20, 800, 600}, {0, 0, 800, 600}},
        {"left of the screen", {-500, 100, 800, 600}, {0, 100, 800, 600}},
        {"below and right of it", {1200, 700, 800, 600}, {566, 128, 800, 600}},
        {"larger than the screen", {-10, -10, 2000, 1200}, {0, 0, 1366, 728}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFrmMapMain::PlaceOnScreen(c.stored, free), c.want) << c.name;
}

TEST_F(MapWindowsTest, PagesCycleEveryChangeTimeSecondsAndWrap)
{
    struct Case {
        const char *config;
        bool runs;
    };
    // Only a positive ChangeTime starts the timer; zero, a negative value and a missing key leave
    // it idle, though the timer object exists in all four cases.
    for (const Case c : {Case{"ChangeTime=1\n", true}, Case{"ChangeTime=0\n", false}, Case{"", false},
                         Case{"ChangeTime=-3\n", false}}) {
        TearDown();
        SetUp();
        Build(2, QString::fromLatin1(c.config));
        ASSERT_TRUE(MapItemChangeTimer) << c.config;
        EXPECT_EQ(MapItemChangeTimer->isActive(), c.runs) << c.config;
        QTabWidget *pages = FrmMapMain->Pages();
        ASSERT_EQ(pages->currentIndex(), 2);
        // Ticks fall at about 1000 and 2000 ms. Looking at 1200 and 2200 ms leaves some 200 ms of
        // slack after each, so page 2 has gone to 0 and then to 1.
        QTest::qWait(c.runs ? 1200 : 50);
        EXPECT_EQ(pages->currentIndex(), c.runs ? 0 : 2) << "the last page wraps to the first: " << c.config;
        if (c.runs) {
            QTest::qWait(1000);
            EXPECT_EQ(pages->currentIndex(), 1);
        }
    }
    // The timer goes with the map main window.
    delete FrmMapMain.data();
    EXPECT_FALSE(MapItemChangeTimer);
}

TEST_F(MapWindowsTest, OnlyTheCaptionStripSwitchesTheModeOnDoubleClick)
{
    Lookup.AddControl(7, QStringLiteral("C7"));
    Lookup.AddDoor(70, 7, 0, QStringLiteral("Front"));
    const qint32 ground = GetXMLMap()->MapList()[0].MapID;
    // The object list has to be in place before Build, since the door's panel is expected on the
    // Ground page as soon as the window shows.
    AllMapObject = new TAllMapObject(QList<RMapItemData>{RMapItemData{1, 0, mdDoor, ground, 70, QString()}});
    Build(0);
    FrmMap->resize(400, 300);
    FrmMap->show();
    FrmMap->ShowMap();
    TMPanel *door = AllMapObject.load()->Objects().first()->Panel();
    ASSERT_TRUE(door->isVisible());
    QWidget *background = (*AllMap)[0]->Surface();
    // Qt passes a mouse event that a widget ignores on to its parent, so a double click on the
    // door or the empty map could climb up to the map main window and undock it.
    for (QWidget *w : {static_cast<QWidget *>(door), background}) {
        QTest::mouseDClick(w, Qt::LeftButton, {}, w == door ? QPoint(5, 5) : QPoint(300, 250));
        EXPECT_EQ(GetConfig()->MapMain().Mode, 0) << w->objectName().toStdString();
        EXPECT_FALSE(FrmMapMain->Change);
        EXPECT_FALSE(FrmMapMain->isWindow());
    }
    QTabBar *caption = FrmMapMain->Pages()->tabBar();
    QTest::mouseDClick(caption, Qt::LeftButton, {}, caption->tabRect(0).center());
    EXPECT_EQ(GetConfig()->MapMain().Mode, 1);
    EXPECT_TRUE(FrmMapMain->Change);
    EXPECT_TRUE(FrmMapMain->isWindow());
}

TEST_F(MapWindowsTest, TheActivePagesWindowIsMadeCurrentOnPageAndModeChanges)
{
    Lookup.AddControl(7, QStringLiteral("C7"));
    Lookup.AddDoor(70, 7, 0, QStringLiteral("Front"));
    AllMapObject = new TAllMapObject(QList<RMapItemData>{});
    Build(0);
    // Objects added after the windows were built show once their page is the active one.
    const qint32 first = GetXMLMap()->MapList()[1].MapID, ground = GetXMLMap()->MapList()[0].MapID;
    TMapBObject *later = AllMapObject.load()->AddObject(RMapItemData{5, 0, mdDoor, first, 70, QString()});
    TMapBObject *here = AllMapObject.load()->AddObject(RMapItemData{6, 0, mdDoor, ground, 70, QString()});
    ASSERT_TRUE(later && here);
    FrmMapMain->resize(300, 200);
    FrmMapMain->show();
    // A panel without a parent is not on a map yet. Showing the main window does not place it; the
    // page change below does.
    EXPECT_EQ(later->Panel()->parentWidget(), nullptr);
    FrmMapMain->Pages()->setCurrentIndex(1);
    EXPECT_EQ(later->Panel()->parentWidget(), (*AllMap)[1]->Surface());
    EXPECT_TRUE(later->Panel()->isVisible());
    EXPECT_EQ(here->Panel()->parentWidget(), nullptr) << "only the active page";
    // The scroll place stays where the operator left it.
    TFrmMapItem *w = (*AllMap)[1];
    // The widget ends at 1900 + 50 = 1950 pixels, far beyond the 300 pixel window. Events are
    // processed before setValue because a scroll bar cuts a value to its current range, which may
    // not have grown yet.
    auto *far = new QWidget(w->Surface());
    far->setGeometry(1900, 1400, 50, 50);
    far->show();
    QCoreApplication::processEvents();
    w->horizontalScrollBar()->setValue(130);
    ASSERT_EQ(w->horizontalScrollBar()->value(), 130);
    FrmMapMain->Pages()->setCurrentIndex(0);
    FrmMapMain->Pages()->setCurrentIndex(1);
    EXPECT_EQ(w->horizontalScrollBar()->value(), 130);
    // A change of the display mode makes the active page current too.
    TMapBObject *more = AllMapObject.load()->AddObject(RMapItemData{7, 0, mdDoor, first, 70, QString()});
    // Page 1 is already active, yet a newly added object stays without a parent until the page is
    // made current again, here by the mode change.
    EXPECT_EQ(more->Panel()->parentWidget(), nullptr);
    FrmMapMain->ShowMapSelfX();
    EXPECT_EQ(more->Panel()->parentWidget(), w->Surface());
}

TEST_F(MapWindowsTest, MapManagerIsAListWindowWithoutAGridOfItsOwn)
{
    Build(0);
    FrmMap->resize(400, 300);
    FrmMap->show();
    FrmMap->ShowMap();
    QCoreApplication::processEvents();
    auto *manager = qobject_cast<TBFrmManager *>(FrmMap.data());
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->VTV->isVisible());
    EXPECT_EQ(FrmMapMain->geometry(), FrmMap->rect()) << "the map fills the window";
}

TEST_F(MapWindowsTest, SaveMapLocationStoresEachWindowsScrollPlace)
{
    Build(0);
    TFrmMapItem *first = (*AllMap)[1];
    // An object far out makes the map larger than its window.
    auto *far = new QWidget(first->Surface());
    far->setGeometry(1900, 1400, 50, 50);
    FrmMapMain->Pages()->setCurrentIndex(1);
    FrmMapMain->resize(300, 200);
    FrmMapMain->show();
    QCoreApplication::processEvents();
    ASSERT_GE(first->Surface()->width(), 1900);
    first->horizontalScrollBar()->setValue(120);
    first->verticalScrollBar()->setValue(45);
    AllMap->SaveMapLocation();
    // A second TXMLMap is a separate object from the one behind GetXMLMap(), so the places it
    // finds were really stored and not just changed in memory.
    TXMLMap stored;
    stored.GetMapDataSet();
    ASSERT_EQ(stored.MapList().size(), 3);
    EXPECT_EQ(stored.MapList()[1].left, 120);
    EXPECT_EQ(stored.MapList()[1].Top, 45);
    EXPECT_EQ(stored.MapList()[1].MapName, QStringLiteral("First"));
    EXPECT_EQ(stored.MapList()[0].left, 0);
}

TEST(TFrmProcessTest, StepsOncePerItemAndBreaksOnlyARunningJob)
{
    TFrmProcess *p = GetFrmProcess();
    EXPECT_EQ(GetFrmProcess(), p);
    // With running still false a break request is dropped, so it cannot stop a job that starts
    // later; once running is true the same call sets bebreak.
    BreakFrmProcess();
    EXPECT_FALSE(p->bebreak);
    p->OnLoadingEmp(1, 4);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(p->ButtonCancel->isVisible());
    EXPECT_EQ(p->ProgressBar->maximum(), 4);
    EXPECT_EQ(p->ProgressBar->value(), 1);
    p->OnLoadingEmp(2, 4);
    p->OnLoadingEmp(3, 5);
    EXPECT_EQ(p->ProgressBar->maximum(), 5);
    EXPECT_EQ(p->ProgressBar->value(), 3);
    p->running = true;
    BreakFrmProcess();
    EXPECT_TRUE(p->bebreak);
    FreeFrmProcess();
}

TEST(TBFrmTest, MessagesAndCountsReachTheirHandlersWhenAssigned)
{
    TBFrmManager frm;
    frm.ShowMsg(QStringLiteral("lost")); // no handler: nothing happens
    QStringList got;
    frm.OnShowMessage = [&](const QString &m) { got << "1:" + m; };
    frm.OnShowMessage2 = [&](const QString &m) { got << "2:" + m; };
    frm.OnRecordNum = [&](int n) { got << QStringLiteral("rec:%1").arg(n); };
    frm.ShowMsg(QStringLiteral("a"));
    frm.ShowMsg2(QStringLiteral("b"));
    // Only the first number reaches OnRecordNum. It is also kept, so RepainNumShow can report 12
    // again without an argument.
    frm.ShowNum(12, 3);
    frm.RepainNumShow();
    EXPECT_EQ(got, (QStringList{"1:a", "2:b", "rec:12", "rec:12"}));
}

} // namespace
