#pragma once
// The database event poller: on a 250 ms timer of the user-interface thread it reads the card
// events and alarms that the server program wrote since the last pass, fills each into an
// event record from the device look-up, drops the events of controllers outside the
// operator's areas and queues the rest for the dispatcher; then it hands every controller's
// state to its controller object.
//
// The first pass only takes a starting point (the newest IDs), so nothing stored before the
// poller started is dispatched; TakeStartingPoint takes it earlier (before the main window
// shows), so that nothing written between then and the poller's start is lost. Server writers can commit IDs out of order: an ID skipped
// below the newest one read stays awaited for GapOpenMs and is dispatched when it arrives;
// no ID is dispatched twice. A row whose fill fails is logged and passed over. A pass reads
// its rows whole before it fills them (a fill may query the same connection), at most
// MaxBatch of them; the rest follow in the next pass.
//
// The timer's passes read on a thread of their own, over a connection of their own, so a
// server that stops answering never holds the window: the reads end after
// TDataSystem::RoadStatementMs, and the poller tells the main data system that the server
// does not answer (RoadFailed) and, once a read gets through again, that it does
// (RoadAnswered). The rows read are filled and queued on the user-interface thread as before.
// What the fill of those rows would reload (the employee rows, photos and access rows that the
// look-up's EmpRowsNeeded names) is read there too, once per employee and card in a pass, and
// the fill takes it from there: the window's connection runs no statement for the road.

#include <QList>
#include <QObject>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "data/IDevLookup.h"
#include "data/TDBLink.h"
#include "foundation/UDataType.h"

class QThread;
class QTimer;
class TDataSystem;
class TMDCard;
class TMDHardware;

class TEventLiveGet : public QObject
{
    Q_OBJECT
public:
    using TAddEvent = std::function<void(const REventDsp &)>;
    // A monotonic clock in milliseconds.
    using TNow = std::function<qint64()>;

    static constexpr int Interval = 250;
    static constexpr qint64 GapOpenMs = 10000;
    // Skipped IDs awaited at most at once; a larger jump is taken as given up at once.
    static constexpr qint32 MaxGaps = 10000;
    // New rows of one table taken in by one pass.
    static constexpr qsizetype MaxBatch = 1000;
    // How long (microseconds) a timer pass fills card events before the event loop turns once.
    static constexpr int SliceUs = 300;

    // LastEvent := Value with EventID 0. Reads through Card and Hardware (the program-wide
    // modules when none), looks up through Lookup (GetDevLookup when none). The timer starts
    // at once with IntervalMs; the timer's reader opens its connection meanwhile.
    explicit TEventLiveGet(const REventDsp &Value, QObject *AOwner = nullptr, TMDCard *Card = nullptr,
                           TMDHardware *Hardware = nullptr, IDevLookup *Lookup = nullptr,
                           int IntervalMs = Interval);
    // Sets Exiting and stops the timer.
    ~TEventLiveGet() override;

    // Takes the starting point now (the newest card event and alarm IDs, through Card or the
    // program-wide module) for the next poller made: rows written after this call are shown
    // by it, the ones before are not, however late the poller starts. False when a read
    // failed: that poller then takes its starting point at its first pass.
    static bool TakeStartingPoint(TMDCard *Card = nullptr);
    // The newest card event ID of the starting point taken for the next poller, none when none
    // is pending: what is replayed before that poller runs stops there, so that a row written
    // after it is shown once, by the poller.
    static std::optional<qint32> PendingStartingPoint();

    // Queues a record for the dispatcher (OnAdd when set, else the program-wide dispatcher).
    void Add(const REventDsp &AData);

    // One pass at once: card events, alarms, controller states; the timer is off meanwhile.
    // The timer's own passes spread the card events' fill over turns of the event loop
    // (SliceUs at a time), so that the dispatcher's handovers to the map run in between.
    void PollTimer();
    // Reads and fills the new card events at once.
    void PollCardEvents();
    void PollAlarms();
    void PollControllerStatus();

    bool Exiting() const { return BeExiting; }
    void SetExiting(bool Value) { BeExiting = Value; }
    // The program ends: the reader's read under way is cut and the rest of its pass skipped.
    // The object on the reader's thread (for TReadThread::WaitStopped), or null.
    QObject *StopReader();
    bool CanExit() const { return FCanExit; }
    const REventDsp &LastEvent() const { return FLastEvent; }
    const REventDsp &LastAlarm() const { return FLastAlarm; }
    QTimer *Timer() const { return FTimer; }
    // Card event rows read and not yet filled (a timer pass in progress).
    qsizetype pendingCards() const { return FPendingCards.size() - FNextCard; }
    // Skipped IDs still awaited (card events, alarms).
    int OpenCardGaps() const { return int(FCards.Gaps.size()); }
    int OpenAlarmGaps() const { return int(FAlarms.Gaps.size()); }
    // The timer's last read did not get through (the server was told not to answer).
    bool RoadFailing() const { return FRoadFailing; }
    // The starting points are taken (the first pass that read both tables has run): rows
    // written from now on are shown.
    bool Started() const { return FCards.Based && FAlarms.Based; }
    // What the timer's reads ahead of the fill cost so far: card events read with them, their
    // statements and the time they took on the reader's thread.
    struct RLookupCost
    {
        qint64 Rows = 0, Statements = 0, Micros = 0;
    };
    const RLookupCost &LookupCost() const { return FLookupCost; }

    TAddEvent OnAdd;
    TNow Now;

private:
    // Positions of a result's columns, looked up once per pass.
    struct RColumns;
    // The read position of one table.
    struct RStream
    {
        bool Based = false;              // the starting point is taken
        qint32 Last = 0;                 // highest EventID read
        std::map<qint32, qint64> Gaps;   // skipped IDs below Last and when they were noticed
    };
    // What one pass reads, and the read positions after it: made on the reader's thread
    // from copies of the positions, taken over on this one.
    struct RRead
    {
        RStream Cards, Alarms;
        QList<QVariantList> CardRows, AlarmRows;
        QList<std::pair<RControlStatusDsp, qint32>> States; // and the type as stored
        REmpRows Emps; // what the fill of CardRows reads, read ahead
        bool CardsRead = false, AlarmsRead = false, StatesRead = false;
        QString Error;
        RDBConfig Config; // the window's connection settings when the read was asked for
        bool Ok() const { return CardsRead && AlarmsRead && StatesRead; }
    };
    // The reader's thread and its modules.
    class TReader;
    // Decides for a row read after the start point whether it is new: notes skipped IDs and
    // advances Last. False for a row already handled.
    static bool take(RStream &s, qint32 id, qint64 now);
    // The ID after which the next read starts (below the oldest awaited gap).
    static qint32 readFrom(RStream &s, qint64 now);

    // The new rows of a read (the named columns of each), taken in through take(), before
    // anything else runs on the connection.
    static QList<QVariantList> readBatch(std::optional<QSqlQuery> q, std::initializer_list<const char *> names,
                                         int idColumn, RStream &s, qint64 now);
    // The reads of one pass through Card and Hardware, from the positions in r.
    static void readAll(TMDCard &Card, TMDHardware &Hardware, RRead &r, qint64 now);
    // The employee rows that the fill of r's card events needs (r.Emps.Needs); false when a
    // statement failed.
    static bool readEmployees(TMDCard &Card, RRead &r);
    // A stored card in the form the fill shows (the settings' reader format).
    static QString shownCard(const QString &stored);
    // The starting point of one table (its newest row), or its new rows.
    static bool readStream(std::optional<QSqlQuery> (TMDCard::*base)(const REventDsp &),
                           std::optional<QSqlQuery> (TMDCard::*after)(qint32), TMDCard &Card,
                           std::initializer_list<const char *> names, int idColumn, RStream &s,
                           QList<QVariantList> &rows, qint64 now);
    static QList<std::pair<RControlStatusDsp, qint32>> controllerStates(QSqlQuery &q);
    // A read of the reader came back: its positions taken over, its rows filled.
    void readDone(RRead r);
    void fillAlarms(const QList<QVariantList> &rows);
    void sendStates(const QList<std::pair<RControlStatusDsp, qint32>> &states);
    TDataSystem *mainSystem() const;
    // The timer's pass: reads, then fills a slice per turn of the event loop, then the rest.
    bool beginPass();
    void timerPass();
    void continuePass();
    // Alarms and controller states (unless a step failed), then the timer again.
    void endPass(bool rest);
    // Whether the timer's pass works on rows the reader read (else it reads itself).
    bool FFromReader = false;
    RRead FRead;
    // Runs a step; false after an error (logged) or when the step answers false.
    template <class F> bool guarded(const char *what, F step);
    void readCardEvents();
    // Fills and queues the next row read; false when none is left.
    bool fillNextCard();
    // Rows: the employee rows read ahead (none: the look-up reloads them).
    bool fillCardEvent(const QVariantList &row, REventDsp &r, bool useESD, const REmpRows *rows);
    bool fillAlarm(const QVariantList &row, REventDsp &r);
    void fillDoor(REventDsp &r, bool alarm);
    void rowFailed(const char *what, qint32 id, const QString &msg);
    IDevLookup *lookup() const;

    TMDCard *FCard = nullptr;
    TMDHardware *FHardware = nullptr;
    IDevLookup *FLookup = nullptr;
    QTimer *FTimer = nullptr;
    bool BeExiting = false;
    bool FCanExit = false;
    REventDsp FLastEvent;
    REventDsp FLastAlarm;
    RStream FCards, FAlarms;
    QList<QVariantList> FPendingCards;
    qsizetype FNextCard = 0;
    bool FUseESD = false;
    bool FRoadFailing = false;
    RLookupCost FLookupCost;
    std::unique_ptr<TReader> FReader;
};

// The program-wide poller (one for the life of the program, made by the main window's start
// timer); null otherwise.
extern TEventLiveGet *EventLiveGet;
