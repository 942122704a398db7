// The map objects' filter sets read from their settings files, the counting object's windows,
// count and clear check, the pop-up menu and double-click registries with the panel's right-
// click and double-click, and the employee object's face rendered.
#include "FakeDevLookup.h"
#include "MapTestEnv.h"
#include "support/TestEnv.h"

#include "data/TUser.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TAllObjectFilter.h"
#include "foundation/TConfig.h"
#include "maps/TMapBEmployee.h"
#include "maps/TMapBTotall.h"
#include "maps/TMapObjectFactory.h"
#include "maps/TMapObjectMenu.h"
#include "maps/TXMitemObject.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>

namespace {

// Times of day on 2025-12-09.
TDateTime At(int h, int m)
{
    return 46000.0 + (h * 60 + m) / 1440.0;
}

REventDsp Event(quint8 Type, TDateTime When, qint32 Emp = 5)
{
    REventDsp e;
    e.Door.DoorID = 70;
    e.Control.ControlID = 7;
    e.Control.AreaID = 3;
    e.Event.EventType = Type;
    e.Event.EventTime = When;
    e.Emp.EmployeeID = Emp;
    e.Emp.DeptID = 2;
    e.Emp.JobID = 9;
    return e;
}

// Writes a map item's settings file as the stored form has it.
void WriteSettings(qint32 MapItemID, const QString &ARootXml)
{
    QDomDocument doc = TXMLFile::NewDocument();
    QDomDocument body;
    ASSERT_TRUE(body.setContent(ARootXml));
    for (QDomElement e = body.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        doc.documentElement().appendChild(doc.importNode(e, true));
    const QString file = TXMitemObject::FileNameOf(MapItemID);
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TXMLFile::Serialize(doc));
}

class MapObjectKindsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeConfig();
        FProgramRule = MapMenuLockedRule();
    }
    void TearDown() override
    {
        MapMenuLockedRule() = FProgramRule;
        FreeConfig();
    }
    static bool Unlocked() { return false; }
    std::function<bool()> FProgramRule;

    MapFolder Dir;
    FakeDevLookup Lookup;
};

TEST_F(MapObjectKindsTest, EventInFilterTestsEachKindHoldingItemsAllOrAny)
{
    struct Case
    {
        const char *name;
        std::map<QString, QString> filters; // FilterObjName key -> stored IDs
        const char *andOr;
        bool alarm;
        bool in;
    };
    const Case cases[] = {
        {"no items: every event", {}, "0", false, true},
        {"door listed", {{"flDoor", "71, 70"}}, "0", false, true},
        {"door not listed", {{"flDoor", "71"}}, "0", false, false},
        {"0 stands for all doors", {{"flDoor", "0"}}, "0", false, true},
        {"controller not listed", {{"FlControl", "8"}}, "0", false, false},
        {"event type stored as type plus one", {{"FlEventType", "12"}}, "0", false, true},
        {"the bare type number is another type", {{"FlEventType", "11"}}, "0", false, false},
        {"alarm type plus one", {{"FlEventType", "41"}}, "0", true, true},
        {"employee", {{"FlEmp", "5"}}, "0", false, true},
        {"department not listed", {{"FlDept", "3"}}, "0", false, false},
        {"job", {{"FlJob", "9"}}, "0", false, true},
        {"area of the controller", {{"FlArea", "3"}}, "0", false, true},
        {"other area", {{"FlArea", "4"}}, "0", false, false},
        {"and: one kind fails", {{"flDoor", "70"}, {"FlEmp", "6"}}, "1", false, false},
        {"or: one kind passes", {{"flDoor", "70"}, {"FlEmp", "6"}}, "0", false, true},
        {"and: every kind passes", {{"flDoor", "70"}, {"FlEmp", "5"}, {"FlJob", "9"}}, "1", false, true},
        {"or: every kind fails", {{"flDoor", "71"}, {"FlEmp", "6"}}, "0", false, false},
        {"cameras do not select events", {{"FlVideo", "99"}}, "0", false, true},
        {"a text that is no ID is left out, not read as all", {{"flDoor", "x, 71"}}, "0", false, false},
    };
    qint32 id = 100;
    for (const Case &c : cases) {
        ++id;
        QString xml = QStringLiteral("<Root><Config><Left>5</Left></Config><Filter>");
        for (const auto &[key, ids] : c.filters)
            xml += QStringLiteral("<%1>%2</%1>").arg(key, ids);
        xml += QStringLiteral("<FilterAndOr>%1</FilterAndOr></Filter></Root>").arg(QLatin1String(c.andOr));
        WriteSettings(id, xml);
        std::unique_ptr<TMapBObject> o(CreateMapObject(RMapItemData{id, 0, mdControl, 1, 7, QString()}));
        ASSERT_TRUE(o);
        REventDsp e = Event(11, At(9, 0));
        if (c.alarm) {
            e.IsAlarm = true;
            e.Alarm.EventType = 40;
        }
        EXPECT_EQ(o->EventInFilter(e), c.in) << c.name;
        EXPECT_EQ(o->ObjectFilter().FFilterOption.FilterAndOr, QLatin1String(c.andOr) == QLatin1String("1"))
            << c.name;
        EXPECT_EQ(o->StoredPlace().x(), 5) << "Config stays beside Filter: " << c.name;
    }
}

class CounterTest : public MapObjectKindsTest
{
protected:
    std::unique_ptr<TMapBTotall> Counter(qint32 ID)
    {
        return std::unique_ptr<TMapBTotall>(static_cast<TMapBTotall *>(
            CreateMapObject(RMapItemData{ID, 0, mdTotall, 1, 0, QStringLiteral("Hall")})));
    }
    void Windows(qint32 ID, const QList<RTotallTZ> &AWindows, const QString &AFilter = QString())
    {
        std::unique_ptr<TXMitemObject> s(TXMitemObject::AtPath(TXMitemObject::FileNameOf(ID)));
        TTotallTZ tz;
        tz.FXMitemObject = s.get();
        for (const RTotallTZ &w : AWindows)
            tz.AddItems(-1, w);
        if (!AFilter.isEmpty())
            s->SetString(QStringLiteral("Filter"), QStringLiteral("FlEmp"), AFilter);
    }
};

TEST_F(CounterTest, CountsEntriesAndExitsInsideItsWindowsAndClearsAfterTheClearTime)
{
    Windows(
        1, {RTotallTZ{0, QStringLiteral("Morning"), At(8, 0) - 46000, At(12, 0) - 46000, At(12, 30) - 46000}},
        QStringLiteral("5"));
    auto c = Counter(1);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->TotallTZ()->List.size(), 1) << "the windows come from its own settings file";
    struct Step
    {
        const char *what;
        REventDsp event;
        bool counted;
        qint32 count;
    };
    const Step steps[] = {
        {"entry in the window", Event(11, At(9, 0)), true, 1},
        {"another entry type", Event(62, At(9, 5)), true, 2},
        {"exit", Event(10, At(9, 30)), true, 1},
        {"exit", Event(63, At(9, 40)), true, 0},
        {"exit below zero", Event(10, At(9, 50)), true, 0},
        {"entry before the window", Event(11, At(7, 0)), false, 0},
        {"not an entry or exit type", Event(1, At(10, 0)), false, 0},
        {"employee outside the filter", Event(11, At(10, 0), 6), false, 0},
        {"entry", Event(16, At(10, 0)), true, 1},
        {"entry", Event(11, At(11, 59)), true, 2},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(c->EventDsp(s.event), s.counted) << s.what;
        EXPECT_EQ(c->Count(), s.count) << s.what;
    }
    c->CheckLive(At(12, 10));
    EXPECT_EQ(c->Count(), 2) << "before the clear time";
    c->CheckLive(At(12, 31));
    EXPECT_EQ(c->Count(), 0) << "after the clear time";
}

TEST_F(CounterTest, WithoutWindowsEveryEntryCounts)
{
    auto c = Counter(2);
    EXPECT_TRUE(c->EventDsp(Event(11, At(3, 0))));
    EXPECT_TRUE(c->EventDsp(Event(11, At(23, 0))));
    EXPECT_EQ(c->Count(), 2);
    c->CheckLive(At(23, 59));
    EXPECT_EQ(c->Count(), 2) << "no window, nothing to clear";
}

TEST_F(CounterTest, ItsTimerChecksTheClearTimeOnceASecondWhileStarted)
{
    // A window from a minute ago to 3 s from now, cleared a second after it ends.
    auto timeOfDay = [](double t) { return t - std::floor(t); };
    const TDateTime now = DateTimeValue::Now(), s = 1.0 / 86400;
    Windows(3, {RTotallTZ{0, QStringLiteral("Now"), timeOfDay(now - 60 * s), timeOfDay(now + 3 * s),
                          timeOfDay(now + 4 * s)}});
    auto c = Counter(3);
    ASSERT_TRUE(c->EventDsp(Event(11, DateTimeValue::Now())));
    ASSERT_EQ(c->Count(), 1);
    EXPECT_FALSE(c->TimerActive());
    QTest::qWait(1200);
    EXPECT_EQ(c->Count(), 1) << "no check before StartTimer(true)";
    c->StartTimer(true);
    EXPECT_TRUE(c->TimerActive());
    // The clear time is 4 s after the start; the sanitizers' slower ticks get 6 s more.
    QElapsedTimer waited;
    waited.start();
    while (c->Count() != 0 && waited.elapsed() < 10000)
        QTest::qWait(100);
    EXPECT_EQ(c->Count(), 0);
    // The windows are kept to the second (hh:mm:ss), so the clear time is the whole second at or
    // before now + 4 s.
    const TDateTime clearAt = std::floor((now + 4 * s) * 86400) / 86400;
    EXPECT_GE(DateTimeValue::Now(), clearAt) << "cleared before its clear time";
    c->StartTimer(false);
    EXPECT_FALSE(c->TimerActive());
}

TEST_F(MapObjectKindsTest, MenusOpenOnlyUnlockedAndWithItems)
{
    // A door with an item, a controller whose filler adds none, the live list without a filler.
    RegisterMapObjectMenu(mdDoor, [](TMapBObject *, QMenu *m) { m->addAction(QStringLiteral("Item")); });
    RegisterMapObjectMenu(mdControl, [](TMapBObject *, QMenu *) {});
    Lookup.AddControl(7, QStringLiteral("C7"));
    Lookup.AddDoor(70, 7, 0, QStringLiteral("Front"));
    struct Case
    {
        qint32 kind;
        bool locked;
        bool menu;
    };
    for (const Case c : {Case{mdDoor, false, true}, Case{mdDoor, true, false}, Case{mdControl, false, false},
                         Case{mdEventLive, false, false}}) {
        MapMenuLockedRule() = [locked = c.locked] { return locked; };
        std::unique_ptr<TMapBObject> o(
            CreateMapObject(RMapItemData{1, 0, c.kind, 1, c.kind == mdDoor ? 70 : 7, {}}));
        std::unique_ptr<QMenu> m(BuildMapObjectMenu(o.get()));
        EXPECT_EQ(m != nullptr, c.menu) << c.kind << " locked " << c.locked;
        if (m) {
            EXPECT_EQ(m->actions().size(), 1);
        }
    }
    RegisterMapObjectMenu(mdDoor, {});
    RegisterMapObjectMenu(mdControl, {});
}

TEST_F(MapObjectKindsTest, NoOperatorCountsAsLocked)
{
    SetCurUser(nullptr);
    EXPECT_TRUE(MapMenuLockedRule()());
    EXPECT_EQ(BuildMapObjectMenu(nullptr), nullptr);
}

TEST_F(MapObjectKindsTest, RightClickOpensTheMenuAndDoubleClickTheKindsActionOnly)
{
    Lookup.AddEmployee(5, QStringLiteral("E005"), QStringLiteral("Lin"));
    QStringList shown;
    int opened = 0;
    RegisterMapObjectMenu(mdEmployee, [](TMapBObject *, QMenu *m) { m->addAction(QStringLiteral("Show")); });
    RegisterMapObjectOpen(mdEmployee, [&opened](TMapBObject *) { ++opened; });

    // A map surface that would switch the display mode on a double-click.
    struct Surface : QWidget
    {
        int doubleClicks = 0;
        void mouseDoubleClickEvent(QMouseEvent *) override { ++doubleClicks; }
    } surface;
    surface.resize(300, 200);
    std::unique_ptr<TMapBObject> o(CreateMapObject(RMapItemData{9, 0, mdEmployee, 1, 5, {}}));
    o->ShowInMap(&surface);
    surface.show();

    for (const bool locked : {false, true}) {
        MapMenuLockedRule() = [locked] { return locked; };
        shown.clear();
        QTimer::singleShot(50, [&shown] {
            if (QWidget *p = QApplication::activePopupWidget()) {
                for (QAction *a : p->actions())
                    shown << a->text();
                p->close();
            }
        });
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(5, 5),
                                o->Panel()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(o->Panel(), &right);
        QTest::qWait(80);
        EXPECT_EQ(shown, locked ? QStringList() : QStringList{QStringLiteral("Show")}) << "locked " << locked;

        opened = 0;
        QTest::mouseDClick(o->Panel(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(opened, locked ? 0 : 1) << "locked " << locked;
        EXPECT_EQ(surface.doubleClicks, 0) << "the double-click stops at the object";
    }
    // A kind without an open action takes the double-click too, and does nothing.
    Lookup.AddControl(7, QStringLiteral("C7"));
    std::unique_ptr<TMapBObject> ctrl(CreateMapObject(RMapItemData{10, 0, mdControl, 1, 7, {}}));
    ctrl->ShowInMap(&surface);
    MapMenuLockedRule() = Unlocked;
    EXPECT_FALSE(OpenMapObject(ctrl.get()));
    QTest::mouseDClick(ctrl->Panel(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(surface.doubleClicks, 0);
    RegisterMapObjectMenu(mdEmployee, {});
    RegisterMapObjectOpen(mdEmployee, {});
}

// Whether a band of rows holds dark (text) pixels inside the panel's frame.
bool HasText(const QImage &AImage, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = 2; x < AImage.width() - 2; ++x)
            if (qGray(AImage.pixel(x, y)) < 100)
                return true;
    return false;
}

TEST_F(MapObjectKindsTest, EmployeeFaceShowsNameAboveCode)
{
    Lookup.AddEmployee(5, QStringLiteral("E005"), QStringLiteral("张三"));
    Lookup.AddEmployee(6, QString(), QStringLiteral("No Code"));
    struct Case
    {
        const char *png;
        qint32 emp;
        const char *caption;
        bool name;
        bool code;
    };
    for (const Case c : {Case{"MapEmployeeFace.png", 5, "", true, true},
                         Case{"MapEmployeeFaceNoCode.png", 6, "", true, false},
                         Case{"MapEmployeeFaceUnknown.png", 99, "Visitor", true, false},
                         Case{"MapEmployeeFaceBlank.png", 98, "", false, false}}) {
        std::unique_ptr<TMapBObject> o(
            CreateMapObject(RMapItemData{20, 0, mdEmployee, 1, c.emp, QString::fromUtf8(c.caption)}));
        ASSERT_TRUE(o);
        const QImage img = o->Panel()->grab().toImage();
        const QString png = QString::fromStdString(vmtest::outputFolder()) + QLatin1Char('/') + QLatin1String(c.png);
        ASSERT_TRUE(img.save(png, "PNG"));
        std::cout << "picture: " << png.toStdString() << std::endl;
        ASSERT_EQ(img.size(), o->PanelSize());
        EXPECT_EQ(QColor(img.pixel(3, 3)), QColor(Qt::white)) << c.png;
        const int mid = img.height() / 2;
        EXPECT_EQ(HasText(img, 2, mid - 1), c.name) << c.png;
        EXPECT_EQ(HasText(img, mid + 1, img.height() - 2), c.code) << c.png;
    }
}

} // namespace
