// The map windows: pages per map with the default page, display modes 0/1/2 stored in the
// settings, saving the map windows' places, the progress window and the list window base.
#include "../maps/FakeDevLookup.h"
#include "../maps/MapTestEnv.h"

#include "foundation/TConfig.h"
#include "maps/TAllMapObject.h"
#include "maps/TXMLMap.h"
#include "mapui/TAllMap.h"
#include "mapui/TBFrm.h"
#include "mapui/TFrmMap.h"
#include "mapui/TFrmMapItem.h"
#include "mapui/TFrmMapMain.h"
#include "mapui/TFrmProcess.h"

#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MapWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeConfig();
        FreeXMLMap();
        for (const char *name : {"Ground", "First", "Yard"}) {
            RMapData m{0, QString::fromUtf8(name), QString(), 0, 0, false, 0x00FFFFFF};
            GetXMLMap()->AddMap(m);
        }
    }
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
        FreeXMLMap();
        FreeConfig();
    }
    void Build(int DefaultMap)
    {
        Dir.Write("map/mapform.ini", QStringLiteral("[Config]\nDefaultMap=%1\n").arg(DefaultMap).toUtf8());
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
    for (const Case c : {Case{1, 1}, Case{7, 2}, Case{0, 0}}) {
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
    frm.ShowNum(12, 3);
    frm.RepainNumShow();
    EXPECT_EQ(got, (QStringList{"1:a", "2:b", "rec:12", "rec:12"}));
}

} // namespace
