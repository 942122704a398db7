#pragma once
// The database event poller: on a 250 ms timer of the user-interface thread it reads the card
// events and alarms that the server program wrote since the last pass, fills each into an
// event record from the device look-up, drops the events of controllers outside the
// operator's areas and queues the rest for the dispatcher; then it hands every controller's
// state to its controller object.
//
// The first pass only takes a starting point (the newest IDs), so nothing stored before the
// poller started is dispatched. Server writers can commit IDs out of order: an ID skipped
// below the newest one read stays awaited for GapOpenMs and is dispatched when it arrives;
// no ID is dispatched twice. A row whose fill fails is logged and passed over. A pass reads
// its rows whole before it fills them (a fill may query the same connection), at most
// MaxBatch of them; the rest follow in the next pass.

#include <QList>
#include <QObject>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

#include "foundation/UDataType.h"

class IDevLookup;
class QTimer;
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
    // at once with IntervalMs.
    explicit TEventLiveGet(const REventDsp &Value, QObject *AOwner = nullptr, TMDCard *Card = nullptr,
                           TMDHardware *Hardware = nullptr, IDevLookup *Lookup = nullptr,
                           int IntervalMs = Interval);
    // Sets Exiting and stops the timer.
    ~TEventLiveGet() override;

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
    bool CanExit() const { return FCanExit; }
    const REventDsp &LastEvent() const { return FLastEvent; }
    const REventDsp &LastAlarm() const { return FLastAlarm; }
    QTimer *Timer() const { return FTimer; }
    // Card event rows read and not yet filled (a timer pass in progress).
    qsizetype pendingCards() const { return FPendingCards.size() - FNextCard; }
    // Skipped IDs still awaited (card events, alarms).
    int OpenCardGaps() const { return int(FCards.Gaps.size()); }
    int OpenAlarmGaps() const { return int(FAlarms.Gaps.size()); }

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
    // Decides for a row read after the start point whether it is new: notes skipped IDs and
    // advances Last. False for a row already handled.
    bool take(RStream &s, qint32 id, qint64 now);
    // The ID after which the next read starts (below the oldest awaited gap).
    qint32 readFrom(RStream &s, qint64 now);

    // The new rows of a read (the named columns of each), taken in through take(), before
    // anything else runs on the connection.
    QList<QVariantList> readBatch(std::optional<QSqlQuery> q, std::initializer_list<const char *> names,
                                  int idColumn, RStream &s, qint64 now);
    // The timer's pass: reads, then fills a slice per turn of the event loop, then the rest.
    bool beginPass();
    void timerPass();
    void continuePass();
    // Alarms and controller states (unless a step failed), then the timer again.
    void endPass(bool rest);
    // Runs a step; false after an error (logged) or when the step answers false.
    template <class F> bool guarded(const char *what, F step);
    void readCardEvents();
    // Fills and queues the next row read; false when none is left.
    bool fillNextCard();
    bool fillCardEvent(const QVariantList &row, REventDsp &r, bool useESD);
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
};

// The program-wide poller (one for the life of the program, made by the main window's start
// timer); null otherwise.
extern TEventLiveGet *EventLiveGet;
