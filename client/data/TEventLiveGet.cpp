// The database event poller: read positions, the three polls and the fill of each row.
#include "data/TEventLiveGet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <exception>
#include <type_traits>

#include "data/IDevLookup.h"
#include "data/TDataOp.h"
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

TEventLiveGet::TEventLiveGet(const REventDsp &Value, QObject *AOwner, TMDCard *Card, TMDHardware *Hardware,
                             IDevLookup *Lookup, int IntervalMs)
    : QObject(AOwner), FCard(Card), FHardware(Hardware), FLookup(Lookup), FTimer(new QTimer(this)),
      FLastEvent(Value)
{
    FLastEvent.EventID = 0;
    FLastAlarm.EventID = 0;
    Now = monotonicMs;
    FTimer->setInterval(IntervalMs);
    connect(FTimer, &QTimer::timeout, this, &TEventLiveGet::timerPass);
    FTimer->start();
}

TEventLiveGet::~TEventLiveGet()
{
    // Passes run on this thread and never process events, so none is running now.
    BeExiting = true;
    FCanExit = true;
    FTimer->stop();
    FTimer->disconnect();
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
    if (beginPass())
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
    TMDCard *card = FCard ? FCard : GetMDCard();
    const qint64 now = Now();
    if (!FCards.Based) {
        // Starting point: the newest row, or 0 on an empty table. Nothing is dispatched.
        auto q = card->GetEmpLastEventP(REventDsp());
        if (!q)
            return;
        if (q->next())
            FCards.Last = TDataOp::Field(*q, QStringLiteral("EventID")).toInt();
        FCards.Based = true;
        FLastEvent.EventID = FCards.Last;
        return;
    }
    FPendingCards =
        readBatch(card->GetCardEventsAfter(readFrom(FCards, now)), kCardColumns, cEventID, FCards, now);
    FNextCard = 0;
    FUseESD = GetConfig()->OEMConfig().UseESD;
    FLastEvent.EventID = FCards.Last;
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
        if (fillCardEvent(row, r, FUseESD) && timeIsSet(r.Event.EventTime))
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

bool TEventLiveGet::fillCardEvent(const QVariantList &row, REventDsp &r, bool useESD)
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
    const QString stored = row[cCardNo].toString();
    r.Event.Card = GetConfig()->MastInputCard(stored).value_or(stored);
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
    r.EventType = GetEventType()->GetEvent(r.Event.EventType);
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
        look->RefreshPhoto(e->EmployeeID);
        r.Emp = *e;
    } else if (const REmployee *byCard = look->RefreshEmpFrmDBbyCard(r.Event.Card)) {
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
    TMDCard *card = FCard ? FCard : GetMDCard();
    const qint64 now = Now();
    if (!FAlarms.Based) {
        auto q = card->GetLastAlarmEvent(REventDsp());
        if (!q)
            return;
        if (q->next())
            FAlarms.Last = TDataOp::Field(*q, QStringLiteral("EventID")).toInt();
        FAlarms.Based = true;
        FLastAlarm.EventID = FAlarms.Last;
        return;
    }
    const QList<QVariantList> rows =
        readBatch(card->GetAlarmsAfter(readFrom(FAlarms, now)), kAlarmColumns, aEventID, FAlarms, now);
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
    r.EventType = GetEventType()->GetEvent(r.Alarm.EventType);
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
    auto q = hw->GetControlDataSet();
    if (!q)
        return;
    IDevLookup *look = lookup();
    while (q->next()) {
        const qint32 id = TDataOp::Field(*q, QStringLiteral("ControlID")).toInt();
        const RControl *known = look->GetControlByID(id);
        if (!known)
            continue; // no controller object takes it
        RControlStatusDsp st; // fresh per row
        st.Control = ControlFromRow(*q);
        const qint32 type = TDataOp::Field(*q, QStringLiteral("Type")).toInt();
        // A type this client does not know keeps the controller's own type.
        if (type < 0 || type > KVFace)
            st.Control.ControlType = known->ControlType;
        st.ControlFun = st.Control.ControlFun;
        st.ControlStatus.DoorStatus = quint8(TDataOp::Field(*q, QStringLiteral("DoorOpen")).toInt());
        st.ControlStatus.Online = TDataOp::Field(*q, QStringLiteral("Online")).toBool();
        st.ControlStatus.AEnable = st.Control.Enabled;
        look->SendStatus(st);
    }
}
