// The database event poller: read positions, the three polls and the fill of each row.
#include "data/TEventLiveGet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>
#include <type_traits>

#include "data/IDevLookup.h"
#include "data/TDataOp.h"
#include "data/TDataSystem.h"
#include "data/TStatementWatch.h"
#include "data/TDebug.h"
#include "data/TEventDsp.h"
#include "data/TEventType.h"
#include "data/TMDCard.h"
#include "data/TMDHardware.h"
#include "data/TRowRecords.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"

TEventLiveGet *EventLiveGet = nullptr;

namespace {

qint64 monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

enum { cEventID, cModify, cEmployeeID, cEventTime, cCardNo, cEventType, cControlID, cDoorID, cESDValue };
const std::initializer_list<const char *> kCardColumns = {"EventID",   "modify",    "EmployeeID",
                                                          "EventTime", "CardNo",    "EventType",
                                                          "ControlID", "DoorID",    "ESDValue"};
enum { aEventID, aEventTime, aAlarmType, aControlID, aDoorID };
const std::initializer_list<const char *> kAlarmColumns = {"EventID", "EventTime", "AlarmType", "ControlID",
                                                           "DoorID"};

// An event time after 1 January 1900.
bool timeIsSet(TDateTime t)
{
    return t > 2.0;
}

} // namespace

// Positions of the named columns in a result, looked up once per pass; -1 when absent.
struct TEventLiveGet::RColumns
{
    explicit RColumns(const QSqlQuery &q, std::initializer_list<const char *> names)
    {
        const QSqlRecord r = q.record();
        for (const char *n : names)
            At.append(r.indexOf(QLatin1String(n)));
    }
    // The named columns of the current row, in the order of the names (null when absent).
    QVariantList Row(const QSqlQuery &q) const
    {
        QVariantList out;
        out.reserve(At.size());
        for (int at : At)
            out.append(at < 0 ? QVariant() : q.value(at));
        return out;
    }
    QList<int> At;
};

// A thread with an event loop that runs the timer's reads one at a time, over modules of its
// own made on that thread at its first read (their connection belongs to it).
class TEventLiveGet::TReader
{
public:
    explicit TReader(const TDBLink &Link) : FLink(Link)
    {
        FWorker = new QObject;
        FWorker->moveToThread(&FThread);
        FThread.start();
    }
    // A read under way is cut and the rest of its pass skipped.
    void Stop()
    {
        FStop = true;
        if (FThreadId != std::thread::id())
            TStatementWatch::CutThread(FThreadId);
    }
    // The object that lives on the reader's thread.
    QObject *Object() const { return FWorker; }
    ~TReader()
    {
        // The modules go on the thread that made them (waited for: a quit alone may end the
        // thread's loop before it ran, and the connection would be closed here, off its thread).
        Stop();
        QObject *worker = FWorker;
        QMetaObject::invokeMethod(
            worker,
            [this, worker] {
                FHardware.reset();
                FCard.reset();
                FSystem.reset();
                delete worker;
            },
            Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
    }
    // Opens the reader's connection for Config, so that the first read finds it open.
    void Prepare(const RDBConfig &Config)
    {
        QMetaObject::invokeMethod(
            FWorker,
            [this, Config] {
                if (!FStop)
                    modulesFor(Config);
            },
            Qt::QueuedConnection);
    }
    // Reads from the positions in r on the reader's thread; the poller gets the result
    // through its event loop.
    void Read(RRead r, qint64 now, TEventLiveGet *poller)
    {
        QPointer<TEventLiveGet> to(poller);
        QMetaObject::invokeMethod(
            FWorker,
            [this, r = std::move(r), now, to]() mutable {
                if (FStop)
                    return;
                FThreadId = std::this_thread::get_id();
                {
                    TStatementWatch::TThreadDeadline bound(TDataSystem::RoadStatementMs + 300);
                    modulesFor(r.Config);
                    readAll(*FCard, *FHardware, r, now);
                }
                if (!r.Ok()) {
                    r.Error = FSystem->TakeFailure();
                    if (r.Error.isEmpty())
                        r.Error = QStringLiteral("the event read failed");
                }
                if (FStop)
                    return;
                QMetaObject::invokeMethod(
                    to.data(), [to, r = std::move(r)]() mutable {
                        if (to)
                            to->readDone(std::move(r));
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

private:
    // The modules over Config (the window's settings: when the operator chose another
    // database in the link dialog, that one); on the reader's thread.
    void modulesFor(const RDBConfig &Config)
    {
        if (FSystem && !(FSystem->Config() == Config)) {
            FHardware.reset();
            FCard.reset();
            FSystem.reset();
        }
        if (!FSystem) {
            TStatementWatch::TThreadDeadline bound(TDataSystem::RoadStatementMs + 300);
            FSystem = std::make_unique<TDataSystem>(FLink, nullptr, TDataSystem::TRole::Road, &Config);
            FCard = std::make_unique<TMDCard>(nullptr, FSystem.get());
            FHardware = std::make_unique<TMDHardware>(nullptr, FSystem.get());
        }
    }

    const TDBLink &FLink;
    QThread FThread;
    QObject *FWorker = nullptr;
    std::atomic<bool> FStop{false};
    std::atomic<std::thread::id> FThreadId{};
    std::unique_ptr<TDataSystem> FSystem;
    std::unique_ptr<TMDCard> FCard;
    std::unique_ptr<TMDHardware> FHardware;
};

namespace {

// The starting point taken ahead of the next poller (card events, alarms), and the database
// it was taken on.
struct RStartingPoint
{
    qint32 Cards = 0, Alarms = 0;
    RDBConfig Config;
};
std::optional<RStartingPoint> g_startingPoint;

} // namespace

bool TEventLiveGet::TakeStartingPoint(TMDCard *Card)
{
    g_startingPoint.reset();
    TMDCard &card = Card ? *Card : *GetMDCard();
    auto newest = [](std::optional<QSqlQuery> q) -> std::optional<qint32> {
        if (!q)
            return std::nullopt;
        const qint32 id = q->next() ? TDataOp::Field(*q, QStringLiteral("EventID")).toInt() : 0;
        q->finish();
        return id;
    };
    const auto cards = newest(card.GetEmpLastEventP(REventDsp()));
    if (!cards)
        return false;
    const auto alarms = newest(card.GetLastAlarmEvent(REventDsp()));
    if (!alarms)
        return false;
    g_startingPoint = RStartingPoint{*cards, *alarms, card.DataSystem()->Config()};
    return true;
}

std::optional<qint32> TEventLiveGet::PendingStartingPoint()
{
    if (!g_startingPoint)
        return std::nullopt;
    return g_startingPoint->Cards;
}

TEventLiveGet::TEventLiveGet(const REventDsp &Value, QObject *AOwner, TMDCard *Card, TMDHardware *Hardware,
                             IDevLookup *Lookup, int IntervalMs)
    : QObject(AOwner), FCard(Card), FHardware(Hardware), FLookup(Lookup), FTimer(new QTimer(this)),
      FLastEvent(Value)
{
    FLastEvent.EventID = 0;
    FLastAlarm.EventID = 0;
    const TDataSystem *ds = mainSystem();
    if (const auto start = std::exchange(g_startingPoint, std::nullopt); start && start->Config == ds->Config()) {
        FCards.Based = FAlarms.Based = true;
        FLastEvent.EventID = FCards.Last = start->Cards;
        FLastAlarm.EventID = FAlarms.Last = start->Alarms;
    }
    if (FCards.Based)
        qCDebug(lcEventsShown, "starting point %d %d", int(FCards.Last), int(FAlarms.Last));
    Now = monotonicMs;
    FTimer->setInterval(IntervalMs);
    connect(FTimer, &QTimer::timeout, this, &TEventLiveGet::timerPass);
    FTimer->start();
    FReader = std::make_unique<TReader>(ds->Link());
    FReader->Prepare(ds->Config());
}

TEventLiveGet::~TEventLiveGet()
{
    // Passes run on this thread and never process events, so none is running now; a read of
    // the reader's is cut, and its answer dropped.
    BeExiting = true;
    FCanExit = true;
    FTimer->stop();
    FTimer->disconnect();
    FReader.reset();
}

QObject *TEventLiveGet::StopReader()
{
    if (!FReader)
        return nullptr;
    FReader->Stop();
    return FReader->Object();
}

TDataSystem *TEventLiveGet::mainSystem() const
{
    return (FCard ? FCard : GetMDCard())->DataSystem();
}

IDevLookup *TEventLiveGet::lookup() const
{
    return FLookup ? FLookup : GetDevLookup();
}

void TEventLiveGet::Add(const REventDsp &AData)
{
    lookup()->ReportEvent(AData);
    if (OnAdd)
        OnAdd(AData);
    else if (EventDsp)
        EventDsp->Add(AData);
}

// Every pass starts alike: the timer stopped, nothing read while the program ends, then the
// new rows read whole; false when the pass ends there.
bool TEventLiveGet::beginPass()
{
    FTimer->stop();
    if (BeExiting) {
        FCanExit = true;
        return false;
    }
    if (!guarded("PollTimer", [this] { readCardEvents(); })) {
        endPass(false);
        return false;
    }
    return true;
}

void TEventLiveGet::PollTimer()
{
    if (!beginPass())
        return;
    while (guarded("PollCardEvents", [this] { return fillNextCard(); })) {
    }
    endPass(true);
}

void TEventLiveGet::timerPass()
{
    FTimer->stop();
    if (BeExiting) {
        FCanExit = true;
        return;
    }
    RRead r;
    r.Cards = FCards;
    r.Alarms = FAlarms;
    r.Config = mainSystem()->Config();
    r.Emps.Needs = lookup()->EmpRowsNeeded();
    FUseESD = GetConfig()->OEMConfig().UseESD;
    FReader->Read(std::move(r), Now(), this);
}

void TEventLiveGet::readDone(RRead r)
{
    if (BeExiting) {
        FCanExit = true;
        return;
    }
    // Told once per change: the window's connection is closed and the operator told while
    // the reads fail, and told again when one gets through.
    if (!r.Ok() && !FRoadFailing) {
        FRoadFailing = true;
        // Statements of other connections under way met the same server.
        TStatementWatch::CutAll();
        // The operator's notice and its text log line carry the error (not the debug queue,
        // whose saved entries would make a second line).
        qWarning("TEventLiveGet.PollTimer: %s", qUtf8Printable(r.Error));
        if (TDataSystem *ds = mainSystem())
            ds->RoadFailed(r.Error);
    } else if (r.Ok() && FRoadFailing) {
        FRoadFailing = false;
        if (TDataSystem *ds = mainSystem())
            ds->RoadAnswered();
    }
    if (r.Emps.Statements > 0) {
        FLookupCost.Rows += r.CardRows.size();
        FLookupCost.Statements += r.Emps.Statements;
        FLookupCost.Micros += r.Emps.Micros;
    }
    FCards = std::move(r.Cards);
    FAlarms = std::move(r.Alarms);
    FLastEvent.EventID = FCards.Last;
    FPendingCards = std::move(r.CardRows);
    FNextCard = 0;
    FRead = std::move(r);
    FFromReader = true;
    continuePass();
}

void TEventLiveGet::continuePass()
{
    if (BeExiting) {
        FCanExit = true;
        return;
    }
    // Rows that cost statements of their own (photo and employee reloads) are filled a slice at a
    // time: between slices the event loop hands the dispatcher's records to the map, so filling
    // and showing overlap instead of the one waiting for the other.
    QElapsedTimer slice;
    slice.start();
    while (guarded("PollCardEvents", [this] { return fillNextCard(); })) {
        if (slice.nsecsElapsed() >= SliceUs * 1000 && pendingCards() > 0) {
            QTimer::singleShot(0, this, &TEventLiveGet::continuePass);
            return;
        }
    }
    endPass(true);
}

void TEventLiveGet::endPass(bool rest)
{
    if (std::exchange(FFromReader, false)) {
        const RRead r = std::exchange(FRead, RRead());
        // A read that failed ended the pass there.
        if (rest && r.CardsRead && r.AlarmsRead && guarded("PollAlarms", [&] { fillAlarms(r.AlarmRows); }) &&
            r.StatesRead)
            guarded("PollControllerStatus", [&] { sendStates(r.States); });
        FTimer->start();
        return;
    }
    if (rest) {
        for (void (TEventLiveGet::*poll)() :
             {&TEventLiveGet::PollAlarms, &TEventLiveGet::PollControllerStatus})
            if (!guarded("PollTimer", [&] { (this->*poll)(); }))
                break;
    }
    FTimer->start();
}

template <class F> bool TEventLiveGet::guarded(const char *what, F step)
{
    // Any error of a poll ends this pass; a pass whose step answers false has nothing more to do.
    try {
        if constexpr (std::is_same_v<decltype(step()), bool>)
            return step();
        else {
            step();
            return true;
        }
    } catch (const std::exception &e) {
        rowFailed(what, 0, QString::fromUtf8(e.what()));
        return false;
    }
}

void TEventLiveGet::rowFailed(const char *what, qint32 id, const QString &msg)
{
    const QString text = id > 0 ? QStringLiteral("EventID %1 passed over: %2").arg(id).arg(msg) : msg;
    qWarning("TEventLiveGet.%s: %s", what, qUtf8Printable(text));
    if (Debug)
        Debug->AddDebug(false, text, QStringLiteral("TEventLiveGet.") + QString::fromLatin1(what), false, true);
}

qint32 TEventLiveGet::readFrom(RStream &s, qint64 now)
{
    // A gap that stayed open too long was a rolled-back insert: give up on it.
    for (auto it = s.Gaps.begin(); it != s.Gaps.end();)
        it = now - it->second >= GapOpenMs ? s.Gaps.erase(it) : std::next(it);
    return s.Gaps.empty() ? s.Last : s.Gaps.begin()->first - 1;
}

bool TEventLiveGet::take(RStream &s, qint32 id, qint64 now)
{
    if (id <= s.Last)
        return s.Gaps.erase(id) > 0; // a late commit fills its gap; anything else was handled
    if (id - s.Last - 1 <= MaxGaps) {
        for (qint32 k = s.Last + 1; k < id; ++k)
            s.Gaps.emplace(k, now);
    }
    s.Last = id;
    return true;
}

// Card events

void TEventLiveGet::PollCardEvents()
{
    readCardEvents();
    while (fillNextCard()) {
    }
}

void TEventLiveGet::readCardEvents()
{
    if (pendingCards() > 0)
        return; // the rows read before are shown first
    FPendingCards.clear();
    FNextCard = 0;
    readStream(&TMDCard::GetEmpLastEventP, &TMDCard::GetCardEventsAfter, FCard ? *FCard : *GetMDCard(),
               kCardColumns, cEventID, FCards, FPendingCards, Now());
    FUseESD = GetConfig()->OEMConfig().UseESD;
    FLastEvent.EventID = FCards.Last;
}

bool TEventLiveGet::readStream(std::optional<QSqlQuery> (TMDCard::*base)(const REventDsp &),
                               std::optional<QSqlQuery> (TMDCard::*after)(qint32), TMDCard &Card,
                               std::initializer_list<const char *> names, int idColumn, RStream &s,
                               QList<QVariantList> &rows, qint64 now)
{
    // Reading a result's rows and releasing it talk to the server too (the rest of a forward-only
    // result): each stays under watch until its query is gone, so that a cut reaches them.
    if (!s.Based) {
        // Starting point: the newest row, or 0 on an empty table. Nothing is dispatched.
        auto q = (Card.*base)(REventDsp());
        if (!q)
            return false;
        TStatementWatch::TGuard reading(q->driver());
        if (q->next())
            s.Last = TDataOp::Field(*q, QStringLiteral("EventID")).toInt();
        q->finish();
        q.reset();
        s.Based = true;
        qCDebug(lcEventsShown, "starting point of a table %d", int(s.Last));
        return true;
    }
    auto q = (Card.*after)(readFrom(s, now));
    if (!q)
        return false;
    TStatementWatch::TGuard reading(q->driver());
    rows = readBatch(std::move(q), names, idColumn, s, now);
    return true;
}

void TEventLiveGet::readAll(TMDCard &Card, TMDHardware &Hardware, RRead &r, qint64 now)
{
    // As a pass on the window's thread: card events (with what their fill looks up), alarms,
    // controller states; a read that fails ends the pass.
    const RStream before = r.Cards;
    r.CardsRead = readStream(&TMDCard::GetEmpLastEventP, &TMDCard::GetCardEventsAfter, Card, kCardColumns,
                             cEventID, r.Cards, r.CardRows, now);
    if (!r.CardsRead)
        return;
    // A look-up that fails leaves the rest unread (the fill finds no row for them).
    const bool lookedUp = readEmployees(Card, r);
    r.AlarmsRead = readStream(&TMDCard::GetLastAlarmEvent, &TMDCard::GetAlarmsAfter, Card, kAlarmColumns,
                              aEventID, r.Alarms, r.AlarmRows, now);
    if (r.AlarmsRead) {
        if (auto q = Hardware.GetControlDataSet()) {
            r.States = controllerStates(*q);
            q->finish();
            r.StatesRead = true;
        }
    }
    if (!lookedUp && !r.Ok()) {
        // The server went away under the look-ups: the rows are read again, with their
        // employees, once it answers (none of them was shown).
        r.Cards = before;
        r.CardRows.clear();
    }
}

bool TEventLiveGet::readEmployees(TMDCard &Card, RRead &r)
{
    if (!r.Emps.Needs.Any())
        return true;
    for (const QVariantList &row : std::as_const(r.CardRows)) {
        if (quint8(row[cModify].toInt()) > 0)
            continue; // passed over before any look-up
        const std::optional<QString> stored = GetConfig()->SaveInputCard(shownCard(row[cCardNo].toString()));
        if (!r.Emps.Read(Card, row[cEmployeeID].toInt(), stored))
            return false;
    }
    return true;
}

QString TEventLiveGet::shownCard(const QString &stored)
{
    return GetConfig()->MastInputCard(stored).value_or(stored);
}

bool TEventLiveGet::fillNextCard()
{
    if (pendingCards() == 0) {
        FPendingCards.clear();
        FNextCard = 0;
        return false;
    }
    const QVariantList &row = FPendingCards[FNextCard++];
    REventDsp r; // a fresh record per row: nothing carries over from the row before
    try {
        if (fillCardEvent(row, r, FUseESD, FFromReader ? &FRead.Emps : nullptr) && timeIsSet(r.Event.EventTime))
            Add(r);
    } catch (const std::exception &e) {
        rowFailed("PollCardEvents", row[cEventID].toInt(), QString::fromUtf8(e.what()));
    }
    FLastEvent = std::move(r);
    FLastEvent.EventID = FCards.Last;
    return true;
}

QList<QVariantList> TEventLiveGet::readBatch(std::optional<QSqlQuery> q,
                                             std::initializer_list<const char *> names, int idColumn,
                                             RStream &s, qint64 now)
{
    // The whole batch is read before any row is filled: a fill may run statements of its own
    // on the same connection (an employee reloaded by card, a photo), and the server's driver
    // drops the rest of a result that is still being read when another statement runs.
    QList<QVariantList> rows;
    if (!q)
        return rows;
    const RColumns cols(*q, names);
    while (rows.size() < MaxBatch && q->next()) {
        QVariantList row = cols.Row(*q);
        if (take(s, row[idColumn].toInt(), now))
            rows.append(std::move(row));
    }
    // The rows after a full batch are read by the next pass (they lie above Last).
    q->finish();
    return rows;
}

bool TEventLiveGet::fillCardEvent(const QVariantList &row, REventDsp &r, bool useESD, const REmpRows *rows)
{
    r.IsAlarm = false;
    r.isLive = true;
    r.isData = false;
    r.EventID = row[cEventID].toInt();
    r.Modify = quint8(row[cModify].toInt());
    if (r.Modify > 0)
        return false;
    bool shown = true;
    r.Emp.EmployeeID = row[cEmployeeID].toInt();
    r.Event.EventTime = TDataOp::TimeOf(row[cEventTime]);
    r.Event.Card = shownCard(row[cCardNo].toString());
    r.Event.EventType = quint8(row[cEventType].toInt());
    r.Control.ControlID = row[cControlID].toInt();
    r.Door.DoorID = row[cDoorID].toInt();
    r.ESD = 0;
    r.ESDResult = 0;
    if (useESD) {
        const qint32 v = row[cESDValue].toInt();
        r.ESD = quint8((v >> 8) & 0xFF);
        r.ESDResult = quint8(v & 0xFF);
        r.Event.ESDResult = r.ESDResult;
    }
    r.EventType = GetEventType()->ForEvent(r.Event.EventType, false);
    IDevLookup *look = lookup();
    if (const RControl *c = look->GetControlByID(r.Control.ControlID)) {
        r.Control = *c;
        if (!look->AreaInUser(c->AreaID))
            shown = false;
    } else {
        r.Control.ControlID = 0;
        r.Control.ControlName.clear();
    }
    fillDoor(r, false);
    const REmployee *e = look->GetEmployeeByIndex(r.Emp.EmployeeID);
    if (e && e->CardNo == r.Event.Card) {
        if (rows)
            look->RefreshPhotoFrom(e->EmployeeID, *rows);
        else
            look->RefreshPhoto(e->EmployeeID);
        r.Emp = *e;
    } else if (const REmployee *byCard = rows ? look->RefreshEmpFrmRowsbyCard(r.Event.Card, *rows)
                                              : look->RefreshEmpFrmDBbyCard(r.Event.Card)) {
        if (!byCard->Deleted)
            r.Emp = *byCard;
    } else {
        r.Emp.EmployeeCode.clear();
        r.Emp.EmployeeName.clear();
        r.Emp.EmployeeID = 0;
    }
    r.PhotoFileName = TPublicObject::GetVideoFileName(false, r.Event.EventTime, QString(), QString(), r.Event.Card);
    return shown;
}

void TEventLiveGet::fillDoor(REventDsp &r, bool alarm)
{
    if (const RDoor *d = lookup()->GetDoorByID(r.Door.DoorID)) {
        r.Door = *d;
        r.Event.Door = quint8(d->Address);
        if (alarm)
            r.Alarm.Door = quint8(d->Address);
    } else {
        r.Door.DoorID = 0;
        r.Door.DoorName.clear();
    }
}

// Alarms

void TEventLiveGet::PollAlarms()
{
    QList<QVariantList> rows;
    if (readStream(&TMDCard::GetLastAlarmEvent, &TMDCard::GetAlarmsAfter, FCard ? *FCard : *GetMDCard(),
                   kAlarmColumns, aEventID, FAlarms, rows, Now()))
        fillAlarms(rows);
}

void TEventLiveGet::fillAlarms(const QList<QVariantList> &rows)
{
    REventDsp r;
    for (const QVariantList &row : rows) {
        r = REventDsp();
        try {
            if (fillAlarm(row, r) && timeIsSet(r.Alarm.EventTime))
                Add(r);
        } catch (const std::exception &e) {
            rowFailed("PollAlarms", row[aEventID].toInt(), QString::fromUtf8(e.what()));
        }
    }
    if (!rows.isEmpty())
        FLastAlarm = std::move(r);
    FLastAlarm.EventID = FAlarms.Last;
}

bool TEventLiveGet::fillAlarm(const QVariantList &row, REventDsp &r)
{
    r.IsAlarm = true;
    r.isLive = true;
    r.isData = false;
    r.EventID = row[aEventID].toInt();
    r.Alarm.EventTime = TDataOp::TimeOf(row[aEventTime]);
    r.Alarm.EventType = quint8(row[aAlarmType].toInt());
    r.Event.EventTime = r.Alarm.EventTime;
    r.Event.EventType = r.Alarm.EventType;
    r.Control.ControlID = row[aControlID].toInt();
    r.Door.DoorID = row[aDoorID].toInt();
    r.EventType = GetEventType()->ForEvent(r.Alarm.EventType, true);
    IDevLookup *look = lookup();
    if (const RControl *c = look->GetControlByID(r.Control.ControlID)) {
        r.Control = *c;
        if (!look->AreaInUser(c->AreaID))
            return false;
    } else {
        r.Control.ControlID = 0;
        r.Control.ControlName.clear();
    }
    fillDoor(r, true);
    r.Emp.EmployeeID = 0;
    // An unknown controller keeps type 0, whose doors show their own name.
    r.PhotoFileName = TPublicObject::GetVideoFileName(
        true, r.Alarm.EventTime, r.Control.ControlName,
        IDevLookup::GetGataName(r.Control.ControlType, 0, r.Door.DoorName), QString());
    return true;
}

// Controller states

void TEventLiveGet::PollControllerStatus()
{
    TMDHardware *hw = FHardware ? FHardware : GetMDHardware();
    if (auto q = hw->GetControlDataSet())
        sendStates(controllerStates(*q));
}

QList<std::pair<RControlStatusDsp, qint32>> TEventLiveGet::controllerStates(QSqlQuery &q)
{
    QList<std::pair<RControlStatusDsp, qint32>> out;
    while (q.next()) {
        RControlStatusDsp st; // fresh per row
        st.Control = ControlFromRow(q);
        st.ControlFun = st.Control.ControlFun;
        st.ControlStatus.DoorStatus = quint8(TDataOp::Field(q, QStringLiteral("DoorOpen")).toInt());
        st.ControlStatus.Online = TDataOp::Field(q, QStringLiteral("Online")).toBool();
        st.ControlStatus.AEnable = st.Control.Enabled;
        // The type as stored: one this client does not know is put right by sendStates.
        out.append({std::move(st), TDataOp::Field(q, QStringLiteral("Type")).toInt()});
    }
    return out;
}

void TEventLiveGet::sendStates(const QList<std::pair<RControlStatusDsp, qint32>> &states)
{
    IDevLookup *look = lookup();
    for (auto [st, type] : states) {
        const RControl *known = look->GetControlByID(st.Control.ControlID);
        if (!known)
            continue; // no controller object takes it
        // A type this client does not know keeps the controller's own type.
        if (type < 0 || type > KVFace)
            st.Control.ControlType = known->ControlType;
        look->SendStatus(st);
    }
}
