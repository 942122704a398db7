// The reads of a window's timer on a thread and a connection of their own.
#include "data/TReadThread.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

#include "data/TDataSystem.h"
#include "data/TEventLiveGet.h"
#include "data/TMDCard.h"
#include "data/TMDHardware.h"
#include "data/TStatementWatch.h"

#include <set>

namespace {
int failingReaders = 0; // user-interface thread only
}

// A thread with an event loop that runs the reads one at a time, over modules of its own made
// on that thread at its first read.
class TReadThread::TWorker
{
public:
    TWorker()
    {
        FObject = new QObject;
        FObject->moveToThread(&FThread);
        FThread.start();
        Live().insert(this);
    }
    ~TWorker()
    {
        Live().erase(this);
        // A read under way is cut and the ones queued after it skipped; the modules go on the
        // thread that made them.
        Stop();
        // Waited for: a queued call could still be pending when quit ends the loop, and would
        // then never run (the object and the modules left behind).
        QObject *object = FObject;
        auto release = [this, object] {
            FHardware.reset();
            FCard.reset();
            FSystem.reset();
            delete object;
        };
        if (FThread.isRunning())
            QMetaObject::invokeMethod(object, release, Qt::BlockingQueuedConnection);
        else
            release();
        FThread.quit();
        FThread.wait();
    }
    // Runs Read on the thread over Link and Config; Back gets the outcome there.
    void Run(const TDBLink *Link, const RDBConfig &Config, TRead Read,
             std::function<void(bool, const QString &)> Back)
    {
        QMetaObject::invokeMethod(
            FObject,
            [this, Link, Config, Read = std::move(Read), Back = std::move(Back)] {
                if (FStop)
                    return;
                FThreadId = std::this_thread::get_id();
                bool ok = false;
                QString error;
                {
                    TStatementWatch::TThreadDeadline bound(TDataSystem::RoadStatementMs + 300);
                    modulesFor(*Link, Config);
                    RModules m{*FSystem, *FCard, *FHardware};
                    try {
                        ok = Read(m);
                    } catch (const std::exception &e) {
                        error = QString::fromUtf8(e.what());
                    }
                    if (!ok && error.isEmpty())
                        error = FSystem->TakeFailure();
                    else
                        FSystem->TakeFailure(); // a failure a read got over is not the next one's
                    // The next read opens the connection anew: a failed one may have been
                    // cut, and the road's notice cuts every connection under watch.
                    if (!ok)
                        FSystem->Disconnect();
                }
                // The first failure cuts, from here, every statement under watch that meets
                // the same server: the window's thread may be the one waiting in one, and
                // could not take the outcome before it ends.
                if (!ok && !FFailing.exchange(true))
                    TStatementWatch::CutAll();
                else if (ok)
                    FFailing = false;
                if (!FStop)
                    Back(ok, error);
            },
            Qt::QueuedConnection);
    }

    // A read under way is cut and the ones queued after it skipped.
    void Stop()
    {
        FStop = true;
        if (FThreadId != std::thread::id())
            TStatementWatch::CutThread(FThreadId);
    }
    // The object that lives on the worker's thread.
    QObject *Object() const { return FObject; }
    // The workers that exist (user-interface thread).
    static std::set<TWorker *> &Live()
    {
        static std::set<TWorker *> live;
        return live;
    }

private:
    void modulesFor(const TDBLink &Link, const RDBConfig &Config)
    {
        if (FSystem && (&FSystem->Link() != &Link || !(FSystem->Config() == Config))) {
            FHardware.reset();
            FCard.reset();
            FSystem.reset();
        }
        if (!FSystem) {
            FSystem = std::make_unique<TDataSystem>(Link, nullptr, TDataSystem::TRole::Road, &Config);
            FCard = std::make_unique<TMDCard>(nullptr, FSystem.get());
            FHardware = std::make_unique<TMDHardware>(nullptr, FSystem.get());
        }
    }

    QThread FThread;
    QObject *FObject = nullptr;
    std::atomic<bool> FStop{false};
    std::atomic<std::thread::id> FThreadId{};
    std::atomic<bool> FFailing{false}; // the last read on this thread failed
    std::unique_ptr<TDataSystem> FSystem;
    std::unique_ptr<TMDCard> FCard;
    std::unique_ptr<TMDHardware> FHardware;
};

TReadThread::TReadThread(const QString &Name, TDataSystem *Main, QObject *AOwner)
    : QObject(AOwner), FName(Name), FMain(Main), FWorker(std::make_unique<TWorker>())
{
}

TReadThread::~TReadThread()
{
    FWorker.reset();
    if (std::exchange(FFailing, false))
        --failingReaders;
}

int TReadThread::FailingReaders()
{
    return failingReaders;
}

void TReadThread::StopAll()
{
    for (TWorker *w : TWorker::Live())
        w->Stop();
}

void TReadThread::WaitStopped(const QList<QObject *> &Others, int MaxMs)
{
    QList<QObject *> objects = Others;
    for (TWorker *w : TWorker::Live())
        objects << w->Object();
    objects.removeAll(nullptr);
    // One mark per thread, queued after what waits there: set once the thread got to it.
    auto done = std::make_shared<std::atomic<int>>(0);
    for (QObject *o : objects)
        QMetaObject::invokeMethod(o, [done] { ++*done; }, Qt::QueuedConnection);
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (*done >= objects.size() || waited.elapsed() >= MaxMs)
            loop.quit();
    });
    poll.start(10);
    if (*done < objects.size())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

TDataSystem *TReadThread::mainSystem() const
{
    return FMain ? FMain : GetDataSystem();
}

void TReadThread::Read(TRead Read, TDone Done)
{
    TDataSystem *main = mainSystem();
    ++FInFlight;
    QPointer<TReadThread> self(this);
    FWorker->Run(&main->Link(), main->Config(), std::move(Read),
                 [self, Done = std::move(Done)](bool ok, const QString &error) {
                     QMetaObject::invokeMethod(
                         self.data(),
                         [self, ok, error, Done] {
                             if (self)
                                 self->handBack(ok, error, Done);
                         },
                         Qt::QueuedConnection);
                 });
}

void TReadThread::handBack(bool Ok, const QString &Error, const TDone &Done)
{
    --FInFlight;
    // Told once per change of the whole road: the poller's reads and every reader's.
    const bool roadFailing = failingReaders > 0 || (EventLiveGet && EventLiveGet->RoadFailing());
    if (!Ok && !FFailing) {
        FFailing = true;
        ++failingReaders;
        const QString error = Error.isEmpty() ? QStringLiteral("the %1 read failed").arg(FName) : Error;
        qWarning("TReadThread(%s): %s", qUtf8Printable(FName), qUtf8Printable(error));
        // The reader's thread has cut the statements under way; what was opened since (the
        // window's connection reopened) meets the same server.
        if (!roadFailing) {
            TStatementWatch::CutAll();
            if (TDataSystem *ds = mainSystem())
                ds->RoadFailed(error);
        }
    } else if (Ok && FFailing) {
        FFailing = false;
        --failingReaders;
        if (failingReaders == 0 && !(EventLiveGet && EventLiveGet->RoadFailing()))
            if (TDataSystem *ds = mainSystem())
                ds->RoadAnswered();
    }
    if (Done)
        Done(Ok);
}
