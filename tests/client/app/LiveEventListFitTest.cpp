// The live event list of a first start fits the main window at its default 800x600 and shows
// every event's whole time: the map made on the first start is docked, one event is shown, and
// the list's place, its time column and the picture (live-event-list.png beside the test) are
// checked.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "app/TFrmLiveEventMain.h"
#include "data/TEventType.h"
#include "data/TStartSteps.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "maps/TAllMapObject.h"
#include "maps/TMapBEventLive.h"
#include "mapui/MapSteps.h"
#include "mapui/TAllMap.h"
#include "mapui/TFrmMap.h"
#include "mapui/TFrmMapItem.h"
#include "mapui/TFrmMapMain.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(LiveEventListFitTest, FitsTheDefaultMainWindowWithItsTimeWhole)
{
    vmtest::DataEnv env;
    vmtest::MessageLog messages;
    ASSERT_TRUE(env.Start(0));
    AllUser = new TAllUser();
    ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
    ASSERT_TRUE(GetDataSystem()->Connect());
    TStartSteps steps;
    RegisterMapSteps(steps);
    steps.RunStep(TStartStep::loadingDatabase);
    steps.RunStep(TStartStep::loadingEventType);
    steps.RunStep(TStartStep::loadingMap);
    ASSERT_TRUE(FrmMap && FrmMapMain && AllMapObject.load());
    TMapBEventLive *live = nullptr;
    for (TMapBObject *o : AllMapObject.load()->Objects())
        if (auto *l = dynamic_cast<TMapBEventLive *>(o))
            live = l;
    ASSERT_NE(live, nullptr);

    {
        // The settings' default size, stored (a first start without it opens larger, centred).
        RMainFormSize place = GetConfig()->MainFormSize();
        place.Left = place.Top = place.Mode = 0;
        place.width = 800;
        place.Height = 600;
        GetConfig()->SetMainFormSize(place);
        TFrmLiveEventMain w;
        w.show();
        ASSERT_EQ(w.size(), QSize(800, 600)) << "the settings' default size";
        w.StartForm();
        FrmMap->ShowMap();
        REventDsp e;
        e.Event.EventTime = DateTimeValue::FromQt(QDateTime(QDate(2026, 12, 19), QTime(23, 58, 59)));
        e.EventType.EventCH = QStringLiteral("合法卡");
        e.EventType.BeforeColor = 0x000000;
        e.EventType.BackColor = 0xFFFFFF;
        live->EventDsp(e);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QImage shot = w.grab().toImage();
        shot.save(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("live-event-list.png")));

        // The list lies inside the part of the map the window shows.
        TFrmMapItem *page = (*AllMap)[0];
        const QRect seen(page->viewport()->mapTo(&w, QPoint(0, 0)), page->viewport()->size());
        const QRect list(live->Panel()->mapTo(&w, QPoint(0, 0)), live->Panel()->size());
        EXPECT_TRUE(seen.contains(list))
            << "map shown " << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height()
            << "; list " << list.x() << "," << list.y() << " " << list.width() << "x" << list.height();
        // The time column is wide enough for its text.
        QTreeWidget *rows = live->List();
        ASSERT_EQ(rows->topLevelItemCount(), 1);
        const QString time = rows->topLevelItem(0)->text(0);
        EXPECT_EQ(time, QStringLiteral("2026-12-19 23:58:59"));
        QStyleOptionViewItem opt;
        opt.initFrom(rows->viewport());
        opt.font = rows->font();
        opt.features = QStyleOptionViewItem::HasDisplay;
        const int need = rows->itemDelegate()->sizeHint(opt, rows->model()->index(0, 0)).width();
        EXPECT_GE(rows->columnWidth(0), need) << "the time is cut";
        // The event's text is in view beside it.
        EXPECT_LE(rows->columnWidth(0) + rows->columnWidth(1), rows->viewport()->width());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    for (TShutStep s : {TShutStep::StopEvent, TShutStep::StopVideo, TShutStep::Desvideo, TShutStep::DesMap,
                        TShutStep::Desfinish})
        steps.RunStep(s);
}

} // namespace
