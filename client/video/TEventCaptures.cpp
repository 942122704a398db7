// Event captures: a queue per camera served in turn by a pool below the window's priority,
// outcomes on the UI thread.
#include "video/TEventCaptures.h"

#include "platform/IdlePriority.h"
#include "video/VideoLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <mutex>
#include <semaphore>
#include <thread>
#include <unordered_map>

namespace {
using Clock = std::chrono::steady_clock;

// The user-interface thread never waits for a lock that a worker holds: a worker at idle
// priority that is preempted inside it would hold the window for as long as the machine is
// busy. It hands captures over through a lock-free list and learns their ends from messages it
// receives; all counts and names are its own.

struct RJob
{
    const void *Camera = nullptr;
    QString File;
    TEventCaptures::TTake Take;
    QPointer<QObject> CameraObject; // read on the UI thread only
    std::function<void(bool)> Outcome;
    Clock::time_point Posted;
    RJob *Next = nullptr; // in the hand-over list
};

// The workers' side, under Lock (taken by workers, and by the close, never on the hot path).
struct RCameraQueue
{
    std::deque<RJob *> Jobs;
    bool Busy = false;
    bool Queued = false;
};

struct RWorkers
{
    std::atomic<RJob *> Inbox{nullptr}; // newest first
    std::counting_semaphore<> Ready{0}; // one per capture handed over
    std::mutex Lock;
    std::unordered_map<const void *, RCameraQueue> Cameras;
    std::deque<const void *> Turn; // cameras with a picture waiting and none under way
    std::atomic<int> Running{0};   // captures being taken
    std::atomic<int> Nice{TEventCaptures::IdleNice};
    bool Started = false;          // UI thread
};

RWorkers &Workers()
{
    // Never destroyed: a worker may still be finishing while statics go.
    static RWorkers *w = new RWorkers;
    return *w;
}

// The UI thread's side.
struct RBook
{
    QSet<QString> Files; // queued or being written
    TEventCaptures::RCounts Counts;
    QHash<const void *, TEventCaptures::RCounts> ByCamera;
    qint64 LoggedSkipped = 0, LoggedLate = 0;
};

RBook &Book()
{
    static RBook *b = new RBook;
    return *b;
}

enum class TEnd { Written, Failed, Late, Dropped };

void Count(TEventCaptures::RCounts &ACounts, TEnd AEnd, double AAfterMs)
{
    --ACounts.Waiting;
    switch (AEnd) {
    case TEnd::Written:
        ++ACounts.Written;
        ACounts.WrittenAfterMsSum += AAfterMs;
        ACounts.WrittenAfterMsMax = std::max(ACounts.WrittenAfterMsMax, AAfterMs);
        break;
    case TEnd::Failed:
        ++ACounts.Failed;
        break;
    case TEnd::Late:
        ++ACounts.Late;
        break;
    case TEnd::Dropped:
        ++ACounts.Skipped;
        break;
    }
}

// UI thread: a capture ended; its name is free again and, when it was taken, its camera hears.
void Ended(const void *ACamera, const QString &AFile, TEnd AEnd, double AAfterMs)
{
    RBook &b = Book();
    b.Files.remove(AFile);
    Count(b.Counts, AEnd, AAfterMs);
    Count(b.ByCamera[ACamera], AEnd, AAfterMs);
}

// From a worker: the end goes to the UI thread (the application object lives there). Without
// an application (its end) the book is not kept any more.
void TellEnd(RJob &AJob, TEnd AEnd, double AAfterMs)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [camera = AJob.Camera, file = AJob.File, object = AJob.CameraObject, outcome = std::move(AJob.Outcome), AEnd,
         AAfterMs] {
            Ended(camera, file, AEnd, AAfterMs);
            // A late or dropped capture is counted, not told: like a skipped one it never began.
            if (outcome && object && (AEnd == TEnd::Written || AEnd == TEnd::Failed))
                outcome(AEnd == TEnd::Written);
        },
        Qt::QueuedConnection);
}

bool TakeInto(RJob &AJob)
{
    // Whole or not at all: readers of the name never see half a picture.
    const QString part = AJob.File + QStringLiteral(".part");
    QFile::remove(part);
    bool ok = false;
    try {
        ok = AJob.Take(part) && QFile::exists(part);
    } catch (...) {
        ok = false;
    }
    if (ok)
        ok = std::rename(QFile::encodeName(part).constData(), QFile::encodeName(AJob.File).constData()) == 0;
    if (!ok)
        QFile::remove(part);
    return ok;
}

// Under the workers' lock: the captures handed over since, into their cameras' queues, oldest
// first.
void TakeInbox(RWorkers &w)
{
    RJob *list = w.Inbox.exchange(nullptr, std::memory_order_acquire);
    RJob *oldest = nullptr;
    while (list) {
        RJob *next = list->Next;
        list->Next = oldest;
        oldest = list;
        list = next;
    }
    for (RJob *job = oldest; job;) {
        RJob *next = job->Next;
        RCameraQueue &camera = w.Cameras[job->Camera];
        camera.Jobs.push_back(job);
        if (!camera.Busy && !camera.Queued) {
            camera.Queued = true;
            w.Turn.push_back(job->Camera);
        }
        job = next;
    }
}

void Run()
{
    // The window and the live pictures come first: the spare cores only.
    RWorkers &w = Workers();
    int nice = w.Nice.load();
    SetCurrentThreadNice(nice);
    for (;;) {
        w.Ready.acquire();
        if (const int want = w.Nice.load(); want != nice) {
            nice = want;
            SetCurrentThreadNice(nice);
        }
        std::unique_lock<std::mutex> lock(w.Lock);
        TakeInbox(w);
        // The camera whose turn it is gives one picture and goes to the end of the turn; a
        // worker that finds every waiting camera under way leaves it to the one that has it
        // (which serves the turn before it sleeps again).
        while (!w.Turn.empty()) {
            const void *key = w.Turn.front();
            w.Turn.pop_front();
            RCameraQueue &camera = w.Cameras[key];
            camera.Queued = false;
            if (camera.Jobs.empty())
                continue; // dropped by the close
            camera.Busy = true;
            RJob *job = camera.Jobs.front();
            camera.Jobs.pop_front();
            w.Running.fetch_add(1);
            lock.unlock();
            const bool late = Clock::now() - job->Posted > std::chrono::milliseconds(TEventCaptures::MaxAgeMs);
            const bool saved = !late && TakeInto(*job);
            const double after = std::chrono::duration<double, std::milli>(Clock::now() - job->Posted).count();
            TellEnd(*job, late ? TEnd::Late : saved ? TEnd::Written : TEnd::Failed, after);
            delete job;
            lock.lock();
            w.Running.fetch_sub(1);
            RCameraQueue &done = w.Cameras[key];
            done.Busy = false;
            if (!done.Jobs.empty() && !done.Queued) {
                done.Queued = true;
                w.Turn.push_back(key);
            }
            TakeInbox(w);
        }
    }
}

void LogNotTaken(qint64 ASkipped, qint64 ALate)
{
    VideoLogLine(QStringLiteral("TEventCaptures"), QStringLiteral("Post"),
                 QStringLiteral("%1 event pictures not taken since the last count: %2 with %3 of their camera "
                                "waiting, %4 waited over %5 ms")
                     .arg(ASkipped + ALate)
                     .arg(ASkipped)
                     .arg(TEventCaptures::MaxWaiting)
                     .arg(ALate)
                     .arg(TEventCaptures::MaxAgeMs));
}

void StartLogTimer()
{
    static QPointer<QTimer> timer;
    QCoreApplication *app = QCoreApplication::instance();
    if (timer || !app)
        return;
    timer = new QTimer(app);
    timer->setInterval(TEventCaptures::LogEveryMs);
    QObject::connect(timer, &QTimer::timeout, timer, &TEventCaptures::TellNotTaken);
    timer->start();
}

// UI thread: drops the captures not begun, counted as skipped.
void DropWaiting()
{
    RWorkers &w = Workers();
    std::vector<RJob *> dropped;
    {
        std::lock_guard<std::mutex> guard(w.Lock);
        TakeInbox(w);
        for (auto &[key, camera] : w.Cameras) {
            dropped.insert(dropped.end(), camera.Jobs.begin(), camera.Jobs.end());
            camera.Jobs.clear();
        }
    }
    for (RJob *job : dropped) {
        Ended(job->Camera, job->File, TEnd::Dropped, 0);
        delete job;
    }
}

// Waits for the captures under way (their ends are told through the event loop, or not at all
// once the application goes).
void WaitRunning(int AMaxMs)
{
    const QDeadlineTimer deadline(AMaxMs);
    while (Workers().Running.load() > 0 && !deadline.hasExpired())
        QThread::msleep(5);
}

// A program (or test) that ends without the shut-down sequence lets the captures under way end
// before the libraries' statics go, and says what it dropped.
void WaitAtQuit()
{
    DropWaiting();
    WaitRunning(5000);
    TEventCaptures::TellNotTaken();
}
} // namespace

int TEventCaptures::PoolSize()
{
    const int cores = int(std::thread::hardware_concurrency());
    return std::max(1, cores - 1);
}

void TEventCaptures::SetWorkerNice(int ANice)
{
    Workers().Nice.store(ANice);
}

bool TEventCaptures::Post(QObject *ACamera, const QString &AFile, TTake ATake, std::function<void(bool)> AOutcome)
{
    StartLogTimer();
    RBook &b = Book();
    RCounts &camera = b.ByCamera[ACamera];
    if (camera.Waiting >= MaxWaiting) {
        ++camera.Skipped;
        ++b.Counts.Skipped;
        return false;
    }
    ++camera.Posted;
    ++camera.Waiting;
    ++b.Counts.Posted;
    ++b.Counts.Waiting;
    b.Files.insert(AFile);
    RWorkers &w = Workers();
    if (!w.Started) {
        w.Started = true;
        if (QCoreApplication::instance())
            qAddPostRoutine(&WaitAtQuit);
        for (int i = 0; i < PoolSize(); ++i)
            std::thread(&Run).detach();
    }
    auto *job = new RJob{ACamera, AFile, std::move(ATake), ACamera, std::move(AOutcome), Clock::now(), nullptr};
    job->Next = w.Inbox.load(std::memory_order_relaxed);
    while (!w.Inbox.compare_exchange_weak(job->Next, job, std::memory_order_release, std::memory_order_relaxed)) {
    }
    w.Ready.release();
    return true;
}

bool TEventCaptures::Pending(const QString &AFile)
{
    return Book().Files.contains(AFile);
}

TEventCaptures::RCounts TEventCaptures::Counts()
{
    return Book().Counts;
}

TEventCaptures::RCounts TEventCaptures::Counts(const QObject *ACamera)
{
    return Book().ByCamera.value(ACamera);
}

void TEventCaptures::ResetLongest()
{
    RBook &b = Book();
    b.Counts.WrittenAfterMsMax = 0;
    for (RCounts &c : b.ByCamera)
        c.WrittenAfterMsMax = 0;
}

bool TEventCaptures::Drain(int AMaxMs)
{
    const QDeadlineTimer deadline(AMaxMs);
    for (;;) {
        // The ends come as messages.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QCoreApplication::sendPostedEvents();
        if (Counts().Waiting == 0)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
}

void TEventCaptures::TellNotTaken()
{
    RBook &b = Book();
    const qint64 skipped = b.Counts.Skipped - b.LoggedSkipped;
    const qint64 late = b.Counts.Late - b.LoggedLate;
    b.LoggedSkipped = b.Counts.Skipped;
    b.LoggedLate = b.Counts.Late;
    if (skipped > 0 || late > 0)
        LogNotTaken(skipped, late);
}

void TEventCaptures::Close(int AMaxMs)
{
    Drain(AMaxMs);
    DropWaiting();
    // Those under way end within moments (the late check runs before each take).
    Drain(AMaxMs);
    TellNotTaken();
}
