// The dispatcher's start-up load and replay of each employee's last event on both engines,
// the alarm query list, an event's text and its snapshot picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "EventRoadFixture.h"
#include "data/TAllAlarmEvent.h"
#include "data/TEventDsp.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TImage.h"
#include "foundation/TPublicObject.h"

namespace {

class EventReplayTest : public vmtest::EventRoadTest
{
};

TEST_P(EventReplayTest, EachEmployeesLastEventIsLoadedAndReplayedInTimeOrder)
{
    const TDateTime t0 = DateTimeValue::Now() - 1.0;
    cardEvent(doorB, ctlB, QStringLiteral("1001"), 11, t0);
    const qint32 bobLast = cardEvent(doorA, ctlA, QStringLiteral("1002"), 10, t0 + 0.1);
    const qint32 annLast = cardEvent(doorB, ctlB, QStringLiteral("1001"), 12, t0 + 0.2);
    cardEvent(doorB, ctlB, QStringLiteral("9999"), 11, t0 + 0.3); // nobody's card: no employee
    lookup->Refresh();
    TEventDsp dsp(nullptr, card.get(), lookup.get());
    EXPECT_EQ(dsp.LastEvent().EventID, -1);
    QList<std::pair<qint32, qint32>> loading;
    dsp.OnLoadingDspEvent = [&](qint32 i, qint32 all) { loading << std::pair{i, all}; };
    dsp.InitLastEventData();
    ASSERT_EQ(dsp.LastList().size(), 2);
    EXPECT_EQ(dsp.LastList()[0].EventID, bobLast);
    EXPECT_EQ(dsp.LastList()[1].EventID, annLast);
    EXPECT_EQ(dsp.LastEvent().EventID, annLast);
    EXPECT_EQ(loading, (QList<std::pair<qint32, qint32>>{{1, 2}, {2, 2}}));
    const REventDsp &bob = dsp.LastList()[0];
    EXPECT_EQ(bob.Emp.EmployeeName, QStringLiteral("Bob"));
    EXPECT_EQ(bob.Control.ControlName, QStringLiteral("CtlA"));
    EXPECT_EQ(bob.Door.DoorName, QStringLiteral("DoorA"));
    EXPECT_FALSE(bob.IsAlarm || bob.isLive || bob.isData);
    EXPECT_EQ(lookup->LastEventDsp(emp1).EventID, annLast);
    EXPECT_EQ(lookup->LastEventDsp(emp2).EventID, bobLast);

    // The replay calls its handlers in its own order, on this thread, and sets CanExit.
    QStringList calls;
    const auto slot = [&](const char *n) { return [&calls, n](const REventDsp &r) { calls << QStringLiteral("%1:%2").arg(QLatin1String(n)).arg(r.EventID); }; };
    dsp.OnEventMap = slot("Map");
    dsp.OnEvent = slot("Event");
    dsp.OnEvent2 = slot("2");
    dsp.OnEventEmployee = slot("Employee");
    dsp.OnEventWM = slot("WM");
    dsp.OnEventMain = slot("Main");
    dsp.OnEventCard = slot("Card"); // not part of the replay
    dsp.OnLoadingDspEvent = [&](qint32 i, qint32 all) { calls << QStringLiteral("Loading:%1/%2").arg(i).arg(all); };
    EXPECT_FALSE(dsp.CanExit());
    dsp.DspLastEvent();
    EXPECT_TRUE(dsp.CanExit());
    const QString b = QString::number(bobLast);
    EXPECT_EQ(calls.mid(0, 7), (QStringList{QStringLiteral("Map:") + b, QStringLiteral("Event:") + b,
                                            QStringLiteral("2:") + b, QStringLiteral("Employee:") + b,
                                            QStringLiteral("Loading:0/2"), QStringLiteral("WM:") + b,
                                            QStringLiteral("Main:") + b}));
    EXPECT_EQ(calls.size(), 14);
}

TEST_P(EventReplayTest, LargeImageLoadsNothingAndInOutOnlyTellsOnlyPassages)
{
    cardEvent(doorB, ctlB, QStringLiteral("1001"), 11);
    cardEvent(doorB, ctlB, QStringLiteral("1002"), 30); // not an entry or exit type
    lookup->Refresh();
    {
        configure({{"RUNCONFIG", "LargeImage", "1"}});
        TEventDsp dsp(nullptr, card.get(), lookup.get());
        dsp.InitLastEventData();
        EXPECT_TRUE(dsp.LastList().isEmpty());
        EXPECT_EQ(dsp.LastEvent().EventID, 0);
        dsp.DspLastEvent();
        EXPECT_TRUE(dsp.CanExit());
    }
    configure({{"RUNCONFIG", "LargeImage", "0"}, {"OEM", "PYCTO", "1"}});
    TEventDsp dsp(nullptr, card.get(), lookup.get());
    dsp.InitLastEventData();
    EXPECT_EQ(dsp.LastList().size(), 2);
    EXPECT_GT(lookup->LastEventDsp(emp1).EventID, 0);
    EXPECT_EQ(lookup->LastEventDsp(emp2).EventID, 0);
}

TEST_P(EventReplayTest, AlarmQueryFillsControllerAreaDoorAndNote)
{
    configure({{"FORM", "EvenNote", "1"}});
    const qint32 a1 = alarm(doorB, ctlB, 31);
    const qint32 a2 = alarm(4242, 999, 32);
    ASSERT_TRUE(env.PeerExec(
        QStringLiteral("update TAlarm set UserID = 1, Note = 'checked' where EventID = %1").arg(a1)));
    AllUser = new TAllUser();
    AllUser->InitAllDataX();
    lookup->Refresh();
    TMDEvent events(nullptr, GetDBLink());
    TAllAlarmEvent list(&events, lookup.get());
    EXPECT_EQ(DateTimeValue::ToQt(list.QData().FrmTime), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(DateTimeValue::ToQt(list.QData().ToTime), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    RQury q = list.QData();
    q.FrmTime -= 1;
    ASSERT_TRUE(list.QAlarmEvent(q));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.QData().RecNum, 2);
    EXPECT_EQ(list[0].EventID, a1);
    EXPECT_EQ(list[0].AreaStr, QStringLiteral("A|B"));
    EXPECT_EQ(list[0].Control.ControlName, QStringLiteral("CtlB"));
    EXPECT_EQ(list[0].Alarm.Door, 1);
    EXPECT_EQ(list[0].Alarm.EventType, 31);
    EXPECT_EQ(list[0].Alarm.EventNote.Note, QStringLiteral("checked"));
    EXPECT_EQ(list[0].Alarm.EventNote.UserName, QStringLiteral("admin"));
    EXPECT_EQ(list[1].EventID, a2);
    EXPECT_EQ(list[1].Control.ControlID, 0);
    EXPECT_EQ(list[1].Door.DoorID, 0);

    // Removing asks first; on yes the entry leaves the list and the row stays.
    bool answer = false;
    OperatorMessage::SetHandler([&](OperatorMessage::Icon, OperatorMessage::Buttons, const QString &,
                                    const QString &) { return answer; });
    EXPECT_FALSE(list.DeleteAlarmEvent(list[0]));
    EXPECT_EQ(list.size(), 2);
    answer = true;
    EXPECT_TRUE(list.DeleteAlarmEvent(list[0]));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].EventID, a2);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TAlarm")).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, EventReplayTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

TEST(EventText, ACardEventWithoutEmployeeGivesFiveFramedLines)
{
    REventDsp r;
    r.Event.Card = QStringLiteral("1234");
    r.Control.ControlName = QStringLiteral("Gate");
    r.Control.ControlType = KVGate1;
    r.Door.DoorName = QStringLiteral(R"({"In":"North in","Out":"North out"})");
    r.Door.Address = 1;
    r.EventType.EventCH = QStringLiteral("Granted");
    const QString text = TEventDsp::GetEventString(r);
    const QStringList parts = text.split(QChar(13));
    // CR label:value CR, five times: an empty part before each line and between them.
    ASSERT_EQ(parts.size(), 11) << text.toStdString();
    EXPECT_TRUE(parts[1].endsWith(QStringLiteral(":1234")));
    EXPECT_TRUE(parts[3].contains(u':'));
    EXPECT_TRUE(parts[5].endsWith(QStringLiteral(":Gate")));
    EXPECT_TRUE(parts[7].endsWith(QStringLiteral(":North out")));
    EXPECT_TRUE(parts[9].endsWith(QStringLiteral(":Granted")));
    for (int i : {0, 2, 4, 6, 8, 10})
        EXPECT_TRUE(parts[i].isEmpty());
    r.Emp.EmployeeID = 3;
    r.Emp.EmployeeCode = QStringLiteral("E3");
    EXPECT_EQ(TEventDsp::GetEventString(r).split(QChar(13)).size(), 15);
    r.IsAlarm = true;
    EXPECT_EQ(TEventDsp::GetEventString(r).split(QChar(13)).size(), 9);
}

TEST(EventPicture, TheFirstJpgOfTheEventsTimeIsShown)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(0));
    const QString name = QStringLiteral("20260102030405-1234");
    const QString day = TPublicObject::GetPhotofullFileName(QString(), name);
    const QDir dir = QFileInfo(day).dir();
    ASSERT_TRUE(dir.exists());
    QImage red(4, 4, QImage::Format_RGB32), blue(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("20260102030405-0.JPG")), "JPG"));
    ASSERT_TRUE(blue.save(dir.filePath(QStringLiteral("20260102030405-1.jpg")), "JPG"));
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("20260102030405-2.jpg")), "JPG"));
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("20260102030406-0.jpg")), "JPG"));
    TImage image;
    REventDsp r;
    r.PhotoFileName = name;
    TEventDsp::ShowvideoImage(&image, r);
    EXPECT_EQ(image.toolTip(), dir.filePath(QStringLiteral("20260102030405-1.jpg")));
    ASSERT_FALSE(image.Picture().Empty());
    const QColor c = image.Picture().Image.pixelColor(1, 1);
    EXPECT_GT(c.blue(), 200);
    EXPECT_LT(c.red(), 60);
    // An event without a picture name leaves the control as it is; one without files clears it.
    TEventDsp::ShowvideoImage(&image, REventDsp());
    EXPECT_FALSE(image.Picture().Empty());
    r.PhotoFileName = QStringLiteral("20250101000000-9");
    TEventDsp::ShowvideoImage(&image, r);
    EXPECT_TRUE(image.Picture().Empty());
    EXPECT_TRUE(image.toolTip().isEmpty());
}

} // namespace
