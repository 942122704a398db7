#pragma once
// The event dispatcher: every event the client shows passes through its one queue, from any
// thread; a dispatch thread at idle priority hands what waits to the user-interface thread in
// batches, at most one hand-over every HandOverMs, and the user-interface thread calls the
// assigned handlers for each record of a batch in queue order, in a fixed order of handlers.
// Whatever the handlers draw is then painted once per batch. It also loads and replays each
// employee's last event at start-up, and gives an event's text and snapshot.

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "foundation/UDataType.h"

class IDevLookup;
class QSqlRecord;
class TImage;
class TMDCard;

// A handler of one event record, called on the user-interface thread.
using TDspEvent = std::function<void(const REventDsp &)>;
// Progress of the last-event load and replay: (rows done or position, row count).
using TOnLoadingDspEvent = std::function<void(qint32 index, qint32 All)>;

// The records the dispatcher shows and replays, one debug line each ("shown <EventID> card|alarm",
// "replayed <EventID>"); off unless QT_LOGGING_RULES turns "velmora.events" on.
Q_DECLARE_LOGGING_CATEGORY(lcEventsShown)

class TEventDsp : public QObject
{
    Q_OBJECT
public:
    // Starts the dispatch thread at once. Card reads the last events (GetMDCard when none);
    // Lookup finds their controllers, doors and employees (GetDevLookup when none).
    explicit TEventDsp(QObject *AOwner = nullptr, TMDCard *Card = nullptr, IDevLookup *Lookup = nullptr);
    // User-interface thread. Waits until the queue is empty (the rest is dispatched, without
    // handlers while the program is exiting), then ends the thread. Destroyed from inside one
    // of its own handlers, it drops the rest of the queue and lets the thread end by itself.
    ~TEventDsp() override;

    // Shortest time between two hand-overs to the user-interface thread: what arrives
    // meanwhile is handed over, and drawn, together.
    static constexpr int HandOverMs = 40;
    // Records handed over at most at once (a backlog goes in several hand-overs, so the
    // user-interface thread never stands still for long).
    static constexpr int MaxHandOver = 500;

    // Appends a copy to the queue; any thread.
    void Add(const REventDsp &AData);
    // Records waiting.
    int Count() const;

    // Loads every employee's last event into LastList (not with the settings' LargeImage).
    void InitLastEventData();
    // Calls the handlers with each loaded last event, on the calling thread; sets CanExit.
    void DspLastEvent();
    // The event as lines of label and value, each framed by carriage returns.
    static QString GetEventString(const REventDsp &AData);
    // Shows the event's snapshot: the first ".jpg" of its day folder whose name starts with
    // the event's time part.
    static void ShowvideoImage(TImage *AImage, const REventDsp &AData);

    // What the user-interface thread runs for each record of a hand-over.
    void DispatchEvent(const REventDsp &AData);

    const REventDsp &LastEvent() const { return FLastEvent; }
    const QList<REventDsp> &LastList() const { return FLastList; }
    bool CanExit() const { return FCanExit; }

    TDspEvent OnEventMap, OnEvent, OnEventEmployee, OnEvent2, OnEventCard, OnEventCards, OnEventWM, OnEventMain;
    TOnLoadingDspEvent OnLoadingDspEvent;
    // The record being dispatched.
    REventDsp DataFShow;

private:
    // What the thread and the queued calls share; outlives the dispatcher when the thread
    // still runs.
    struct RShared
    {
        std::mutex CS;
        std::deque<REventDsp> List;
        std::atomic<bool> Terminated{false};
        std::atomic<bool> Ended{false};
        TEventDsp *Owner = nullptr; // user-interface thread only; null once destroyed
        int InDispatch = 0;         // user-interface thread only
    };
    static void run(std::shared_ptr<RShared> s);
    REventDsp lastEventFromRow(const QSqlRecord &q, int row, bool tellEmployee);

    std::shared_ptr<RShared> FShared;
    std::thread FThread;
    TMDCard *FCard = nullptr;
    IDevLookup *FLookup = nullptr;
    std::atomic<bool> isexit{false};
    bool FCanExit = false;
    REventDsp FLastEvent;
    QList<REventDsp> FLastList;
};

// The program-wide dispatcher (created in the start-up step "loadingData"); null otherwise.
extern TEventDsp *EventDsp;
