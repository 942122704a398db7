// The live event list of a first start fits the main window at its default 800x600 and shows
// every event's whole time; in a 1366x768 main window (the size it takes maximised on such a
// screen) it takes the room its map shows and every column is readable without scrolling. The
// map made on the first start is docked, events are shown, and the list's place, its columns
// and the pictures (live-event-list.png, live-event-list-1366.png beside the test) are checked.
// At 800x600 it is fitted to the width it has at the end, whichever width it had before.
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

#include <memory>

#include <gtest/gtest.h>

namespace {

class LiveEventListFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(0));
        AllUser = new TAllUser();
        ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
        ASSERT_TRUE(GetDataSystem()->Connect());
        RegisterMapSteps(steps);
        steps.RunStep(TStartStep::loadingDatabase);
        steps.RunStep(TStartStep::loadingEventType);
        steps.RunStep(TStartStep::loadingMap);
        ASSERT_TRUE(FrmMap && FrmMapMain && AllMapObject.load());
        for (TMapBObject *o : AllMapObject.load()->Objects())
            if (auto *l = dynamic_cast<TMapBEventLive *>(o))
                live = l;
        ASSERT_NE(live, nullptr);
    }
    void TearDown() override
    {
        for (TShutStep s : {TShutStep::StopEvent, TShutStep::StopVideo, TShutStep::Desvideo, TShutStep::DesMap,
                            TShutStep::Desfinish})
            steps.RunStep(s);
    }

    // An event as the list shows it, at the given second of one day.
    static REventDsp Event(int second, const QString &type, const QString &controller, const QString &card,
                           const QString &name)
    {
        REventDsp e;
        e.EventID = second;
        e.Event.EventTime = DateTimeValue::FromQt(QDateTime(QDate(2026, 12, 19), QTime(23, 58, 0).addSecs(second)));
        e.EventType.EventCH = type;
        e.EventType.BeforeColor = 0x000000;
        e.EventType.BackColor = 0xFFFFFF;
        e.Control.ControlName = controller;
        if (!controller.isEmpty())
            e.Door.DoorName = QStringLiteral("大厅东门-出门");
        e.Event.Card = card;
        e.Emp.EmployeeName = name;
        return e;
    }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    static QString Out(const QString &name)
    {
        return QDir(QString::fromStdString(vmtest::outputFolder())).filePath(name);
    }

    vmtest::DataEnv env;
    vmtest::MessageLog messages;
    TStartSteps steps;
    TMapBEventLive *live = nullptr;
};

TEST_F(LiveEventListFitTest, FitsTheDefaultMainWindowWithItsTimeWhole)
{
    // The settings' default size, stored (a first start without it opens larger, centred).
    GetConfig()->SetMainFormSize(RMainFormSize{0, 0, 800, 600, 0});
    TFrmLiveEventMain w;
    w.show();
    ASSERT_EQ(w.size(), QSize(800, 600)) << "the settings' default size";
    w.StartForm();
    FrmMap->ShowMap();
    live->EventDsp(Event(59, QStringLiteral("合法卡"), QString(), QString(), QString()));
    Settle();
    w.grab().toImage().save(Out(QStringLiteral("live-event-list.png")));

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
    // Narrower than the columns' usual widths, the middle columns give up their air: the
    // controller's caption ("控制器", once behind the scroll bar) and the card's are whole and in
    // view without scrolling sideways.
    live->EventDsp(Event(58, QStringLiteral("门长时间未关报警"), QStringLiteral("控制器-0001"),
                         QStringLiteral("4294967295"), QStringLiteral("欧阳小明")));
    Settle();
    QHeaderView *header = rows->header();
    const int headerMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c + 1 < header->count(); ++c) {
        const QString caption = rows->headerItem()->text(c);
        EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(caption) + headerMargin)
            << qPrintable(caption) << " is cut";
        EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), rows->viewport()->width())
            << qPrintable(caption) << " is out of view";
    }
    EXPECT_EQ(rows->topLevelItem(rows->topLevelItemCount() - 1)->text(0).size(), 19);
    EXPECT_GE(rows->columnWidth(0), need) << "the time is cut";
    Settle();
}

TEST_F(LiveEventListFitTest, Takes1366x768MaximisedRoomWithEveryColumnWhole)
{
    // Maximised on a 1366x768 screen, the borderless main window covers the whole screen.
    // The offscreen screen is 800x600, and a stored place is kept on the screen: the window is
    // given the 1366x768 screen's size once shown.
    GetConfig()->SetMainFormSize(RMainFormSize{0, 0, 1366, 768, 0});
    TFrmLiveEventMain w;
    w.show();
    w.setGeometry(0, 0, 1366, 768);
    ASSERT_EQ(w.size(), QSize(1366, 768));
    w.StartForm();
    FrmMap->ShowMap();
    const REventDsp events[] = {
        Event(1, QStringLiteral("合法卡"), QStringLiteral("控制器-0001"), QStringLiteral("4294967295"),
              QStringLiteral("欧阳小明")),
        Event(2, QStringLiteral("门长时间未关报警"), QStringLiteral("控制器-0002"), QStringLiteral("0012345678"),
              QStringLiteral("张三")),
    };
    for (const REventDsp &e : events)
        live->EventDsp(e);
    Settle();
    w.grab().toImage().save(Out(QStringLiteral("live-event-list-1366.png")));

    // The list takes the room right and below its place, and lies inside what the map shows.
    TFrmMapItem *page = (*AllMap)[0];
    const QRect seen(page->viewport()->mapTo(&w, QPoint(0, 0)), page->viewport()->size());
    const QRect list(live->Panel()->mapTo(&w, QPoint(0, 0)), live->Panel()->size());
    EXPECT_TRUE(seen.contains(list)) << "list " << list.width() << "x" << list.height();
    EXPECT_GE(list.right(), seen.right() - 20) << "the list stops short of the map's right edge";
    EXPECT_GE(list.bottom(), seen.bottom() - 20) << "the list stops short of the map's bottom edge";

    QTreeWidget *rows = live->List();
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    QHeaderView *header = rows->header();
    EXPECT_FALSE(rows->horizontalScrollBar()->isVisible()) << "the columns need scrolling";
    EXPECT_LE(header->length(), rows->viewport()->width());
    // Each caption, and each shown value, fits its column: measured with the fonts they are drawn
    // in, with the header's and the cells' own margins.
    const int headerMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int cellMargin =
        2 * (rows->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rows) + 1);
    for (int c = 0; c < header->count(); ++c) {
        const QString caption = rows->headerItem()->text(c);
        const int width = header->sectionSize(c);
        EXPECT_GE(width, header->fontMetrics().horizontalAdvance(caption) + headerMargin)
            << qPrintable(caption) << " is cut";
        for (int r = 0; r < rows->topLevelItemCount(); ++r) {
            const QString text = rows->topLevelItem(r)->text(c);
            EXPECT_GE(width, rows->fontMetrics().horizontalAdvance(text) + cellMargin)
                << qPrintable(caption) << ": " << qPrintable(text) << " is cut";
        }
        // The whole section is in view.
        EXPECT_LE(header->sectionViewportPosition(c) + width, rows->viewport()->width()) << qPrintable(caption);
    }
    for (const char *caption : {"控制器", "卡号"}) {
        bool found = false;
        for (int c = 0; c < header->count(); ++c)
            found = found || rows->headerItem()->text(c) == QString::fromUtf8(caption);
        EXPECT_TRUE(found) << caption;
    }
    Settle();
}

// The ways a user comes to the list at 800x600: it must be fitted to the width it has at the end,
// whatever width it had before. The middle columns' captions are whole and in view without
// scrolling sideways (the room allows them all), and the last one is reached by the list's
// horizontal scroll bar when it lies beyond the view.
struct RListRoute
{
    const char *Name;
    const char *What;
    QSize StartSize; // the main window's size first
    int Rows;        // events shown at the start
    int F11;         // F11 presses after it (0 docked, 1 own window, 2 full screen, 3 docked)
    QSize EndSize;   // the main window's size at the end
    int RowsAfter;   // events shown at the end
};

class LiveEventListRouteTest : public LiveEventListFitTest, public ::testing::WithParamInterface<RListRoute>
{};

TEST_P(LiveEventListRouteTest, EveryCaptionReachableAt800x600)
{
    const RListRoute &r = GetParam();
    SCOPED_TRACE(r.What);
    GetConfig()->SetMainFormSize(RMainFormSize{0, 0, 800, 600, 0});
    // F11's own window a little smaller than the offscreen screen's 800 pixels (a window as wide as
    // the screen is made smaller).
    GetConfig()->SetMapMain(RMapMain{790, 560, 0, 0, 0});
    TFrmLiveEventMain main;
    TFrmLiveEventMain *w = &main;
    w->show();
    w->setGeometry(QRect(QPoint(0, 0), r.StartSize));
    w->StartForm();
    FrmMap->ShowMap();
    int second = 0;
    const auto show = [&](int n) {
        for (int i = 0; i < n; ++i, ++second)
            live->EventDsp(Event(second % 60, QStringLiteral("门长时间未关报警"), QStringLiteral("控制器-0001"),
                                 QStringLiteral("4294967295"), QStringLiteral("欧阳小明")));
        Settle();
    };
    show(r.Rows);
    for (int i = 0; i < r.F11; ++i) {
        w->KeyF11();
        Settle();
    }
    w->setGeometry(QRect(QPoint(0, 0), r.EndSize));
    Settle();
    show(r.RowsAfter);
    QWidget *shown = r.F11 % 3 == 1 ? static_cast<QWidget *>(FrmMapMain) : w;
    ASSERT_GE(shown->size().width(), 790) << "the window the list is seen in";
    ASSERT_LE(shown->size().width(), 800) << "the window the list is seen in";
    shown->grab().toImage().save(Out(QStringLiteral("at-800.png")));

    QTreeWidget *rows = live->List();
    QHeaderView *header = rows->header();
    const int view = rows->viewport()->width();
    const int headerMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < header->count(); ++c) {
        const QString caption = rows->headerItem()->text(c);
        EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(caption) + headerMargin)
            << qPrintable(caption) << " is cut";
        if (c + 1 < header->count()) {
            EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), view)
                << qPrintable(caption) << " is out of view (columns " << header->length() << " wide in " << view
                << ")";
        }
    }
    // Beyond the view, the last column is reached sideways.
    if (header->length() > view) {
        EXPECT_TRUE(rows->horizontalScrollBar()->isVisible()) << "no way to the last column";
        EXPECT_GE(rows->horizontalScrollBar()->maximum(), header->length() - view);
    }
    // The list itself lies in what its map window shows.
    TFrmMapItem *page = (*AllMap)[0];
    const QRect seen(page->viewport()->mapTo(shown, QPoint(0, 0)), page->viewport()->size());
    const QRect list(live->Panel()->mapTo(shown, QPoint(0, 0)), live->Panel()->size());
    EXPECT_TRUE(seen.contains(list)) << "list " << list.x() << "," << list.y() << " " << list.width() << "x"
                                     << list.height();
}

const RListRoute ListRoutes[] = {
    {"RowsFillIt", "events fill the list (its vertical scroll bar comes)", {800, 600}, 1, 0, {800, 600}, 40},
    {"RestoredFrom1366", "restored to 800x600 from 1366x768", {1366, 768}, 40, 0, {800, 600}, 0},
    {"OwnWindowFrom1366", "F11's own window at 800x600 from a 1366x768 main window", {1366, 768}, 40, 1, {1366, 768}, 0},
    {"BackFromFullScreen", "F11 through full screen back into the 800x600 window", {800, 600}, 1, 3, {800, 600}, 40},
};
void PrintTo(const RListRoute &r, std::ostream *os)
{
    *os << r.What;
}
std::string RouteName(const ::testing::TestParamInfo<RListRoute> &i)
{
    return i.param.Name;
}
INSTANTIATE_TEST_SUITE_P(Routes, LiveEventListRouteTest, ::testing::ValuesIn(ListRoutes), RouteName);

} // namespace
