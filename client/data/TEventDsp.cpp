// The event dispatcher's queue, dispatch thread and handler calls.
#include "data/TEventDsp.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <vector>

#include "data/IDevLookup.h"
#include "data/ProgramFlags.h"
#include "data/TDebug.h"
#include "foundation/TConfig.h"
#include "platform/IdlePriority.h"

Q_LOGGING_CATEGORY(lcEventsShown, "velmora.events", QtWarningMsg)

TEventDsp *EventDsp = nullptr;

TEventDsp::TEventDsp(QObject *AOwner, TMDCard *Card, IDevLookup *Lookup)
    : QObject(AOwner), FShared(std::make_shared<RShared>()), FCard(Card), FLookup(Lookup)
{
    FShared->Owner = this;
    FLastEvent.EventID = -1;
    FThread = std::thread(&TEventDsp::run, FShared);
}

TEventDsp::~TEventDsp()
{
    isexit = true;
    RShared &s = *FShared;
    if (s.InDispatch > 0) {
        // Destroyed by one of its own handlers: the thread waits for that very handler, so it
        // cannot be joined here. The rest of the queue is dropped; the thread ends by itself
        // once the handler has returned, and keeps only the shared part alive.
        {
            std::lock_guard<std::mutex> lock(s.CS);
            s.List.clear();
        }
        s.Owner = nullptr;
        s.Terminated = true;
        FThread.detach();
    } else {
        // The thread hands the rest over through the event loop; keep it turning.
        while (Count() > 0) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        s.Terminated = true;
        while (!s.Ended) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        FThread.join();
        s.Owner = nullptr;
    }
    for (TDspEvent *h : {&OnEventMap, &OnEvent, &OnEventEmployee, &OnEvent2, &OnEventCard, &OnEventCards,
                         &OnEventWM, &OnEventMain})
        *h = nullptr;
    OnLoadingDspEvent = nullptr;
}

void TEventDsp::Add(const REventDsp &AData)
{
    std::lock_guard<std::mutex> lock(FShared->CS);
    FShared->List.push_back(AData);
}

int TEventDsp::Count() const
{
    std::lock_guard<std::mutex> lock(FShared->CS);
    return int(FShared->List.size());
}

void TEventDsp::run(std::shared_ptr<RShared> s)
{
    using Clock = std::chrono::steady_clock;
    SetCurrentThreadIdle();
    QObject *ui = QCoreApplication::instance();
    Clock::time_point lastHandOver{};
    std::vector<REventDsp> batch;
    while (!s->Terminated) {
        if (Clock::now() - lastHandOver >= std::chrono::milliseconds(HandOverMs)) {
            {
                std::lock_guard<std::mutex> lock(s->CS);
                const size_t n = std::min(s->List.size(), size_t(MaxHandOver));
                batch.assign(std::make_move_iterator(s->List.begin()),
                             std::make_move_iterator(s->List.begin() + std::ptrdiff_t(n)));
                s->List.erase(s->List.begin(), s->List.begin() + std::ptrdiff_t(n));
            }
            if (!batch.empty() && ui) {
                lastHandOver = Clock::now();
                QMetaObject::invokeMethod(
                    ui,
                    [s, &batch] {
                        // A handler may destroy the dispatcher: the rest of the batch is dropped.
                        for (const REventDsp &record : batch) {
                            if (!s->Owner)
                                break;
                            s->Owner->DispatchEvent(record);
                        }
                    },
                    Qt::BlockingQueuedConnection);
            }
            batch.clear();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    s->Ended = true;
}

void TEventDsp::DispatchEvent(const REventDsp &AData)
{
    const std::shared_ptr<RShared> s = FShared; // stays valid if a handler destroys this
    DataFShow = AData;
    const REventDsp data = AData;
    if (!AppExiting) {
        qCDebug(lcEventsShown, "shown %d %s", int(data.EventID), data.IsAlarm ? "alarm" : "card");
        // Copies: a handler may clear a slot, or destroy the dispatcher, while it runs.
        const std::array<TDspEvent, 8> handlers = {OnEventMap,   OnEvent,      OnEventEmployee, OnEvent2,
                                                   OnEventCard, OnEventCards, OnEventWM,       OnEventMain};
        ++s->InDispatch;
        for (const TDspEvent &h : handlers) {
            if (!h)
                continue;
            QString failure;
            try {
                h(data);
            } catch (const std::exception &e) {
                failure = QString::fromUtf8(e.what());
            } catch (...) {
                failure = QStringLiteral("unknown exception");
            }
            // An error of one handler is reported and the others still run.
            if (!failure.isNull() && Debug)
                Debug->AddDebug(false, QStringLiteral("event %1: %2").arg(data.EventID).arg(failure),
                                QStringLiteral("TEventDsp.DispatchEvent"), false, true);
            if (!s->Owner)
                break;
        }
        --s->InDispatch;
        if (!s->Owner)
            return;
    }
    if (GetConfig()->RunConfig().LargeImage)
        (FLookup ? FLookup : GetDevLookup())->FreePhoto(data.Emp.EmployeeID);
}
