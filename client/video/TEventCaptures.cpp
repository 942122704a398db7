// Event captures: a queue per camera served in turn by a pool below the window's priority,
// outcomes on the UI thread.
#include "video/TEventCaptures.h"

#include "platform/IdlePriority.h"
#include "video/VideoLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace {
using Clock = std::chrono::steady_clock;

struct RJob
{
    QString File;
    TEventCaptures::TTake Take;
    QPointer<QObject> Camera; // read on the UI thread only
    std::function<void(bool)> Outcome;
    Clock::time_point Posted;
};

struct RCamera
{
    std::deque<RJob> Jobs;
    bool Busy = false;  // a worker takes one of its pictures
    bool Queued = false; // in the turn
    TEventCaptures::RCounts Counts;
};

// The queues and their counts. Live until the process ends: a worker may still be finishing a
// capture while statics go, so they are never destroyed.
struct RState
{
    std::mutex Lock;
    std::condition_variable Wake;
    // By camera; an entry stays (with its counts) once made.
    std::unordered_map<const void *, RCamera> Cameras;
    // Cameras with a picture waiting and none under way, in the order they are served.
    std::deque<const void *> Turn;
    QSet<QString> Files; // queued or being written
    int Threads = 0, Idle = 0;
    TEventCaptures::RCounts Counts;
    qint64 LoggedSkipped = 0, LoggedLate = 0;
};

RState &State()
{
    static RState *state = new RState;
    return *state;
}

// Tells the outcome on the UI thread (the application object lives there), if its camera is
// still there.
void Tell(RJob &AJob, bool ASaved)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || !AJob.Outcome)
        return;
    QMetaObject::invokeMethod(
        app,
        [camera = AJob.Camera, outcome = std::move(AJob.Outcome), ASaved] {
            if (camera)
                outcome(ASaved);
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

void Count(TEventCaptures::RCounts &ACounts, bool ALate, bool ASaved, double AAfterMs)
{
    --ACounts.Waiting;
    if (ALate)
        ++ACounts.Late;
    else if (ASaved) {
        ++ACounts.Written;
        ACounts.WrittenAfterMsSum += AAfterMs;
        ACounts.WrittenAfterMsMax = std::max(ACounts.WrittenAfterMsMax, AAfterMs);
    } else
        ++ACounts.Failed;
}

void Run()
{
    SetCurrentThreadIdle(); // the window and the live pictures come first: the spare cores only
    RState &s = State();
    std::unique_lock<std::mutex> lock(s.Lock);
    for (;;) {
        ++s.Idle;
        s.Wake.wait(lock, [&] { return !s.Turn.empty(); });
        --s.Idle;
        // The camera whose turn it is gives one picture and goes to the end of the turn.
        const void *key = s.Turn.front();
        s.Turn.pop_front();
        RCamera &camera = s.Cameras[key];
        camera.Queued = false;
        camera.Busy = true;
        RJob job = std::move(camera.Jobs.front());
        camera.Jobs.pop_front();
        const bool late = Clock::now() - job.Posted > std::chrono::milliseconds(TEventCaptures::MaxAgeMs);
        lock.unlock();
        const bool saved = !late && TakeInto(job);
        // A late capture is counted, not told: like a skipped one it never began.
        if (!late)
            Tell(job, saved);
        const double after = std::chrono::duration<double, std::milli>(Clock::now() - job.Posted).count();
        lock.lock();
        RCamera &done = s.Cameras[key];
        done.Busy = false;
        if (!done.Jobs.empty()) {
            done.Queued = true;
            s.Turn.push_back(key);
        }
        s.Files.remove(job.File);
        Count(s.Counts, late, saved, after);
        Count(done.Counts, late, saved, after);
        if (!s.Turn.empty())
            s.Wake.notify_one();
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

// Drops the captures not begun, counted as skipped.
void DropWaiting()
{
    RState &s = State();
    std::lock_guard<std::mutex> guard(s.Lock);
    for (auto &[key, camera] : s.Cameras) {
        const qint64 dropped = qint64(camera.Jobs.size());
        for (const RJob &job : camera.Jobs)
            s.Files.remove(job.File);
        camera.Jobs.clear();
        camera.Queued = false;
        camera.Counts.Waiting -= qint32(dropped);
        camera.Counts.Skipped += dropped;
        s.Counts.Waiting -= qint32(dropped);
        s.Counts.Skipped += dropped;
    }
    s.Turn.clear();
}

void WaitRunning(int AMaxMs)
{
    const QDeadlineTimer deadline(AMaxMs);
    while (TEventCaptures::Counts().Waiting > 0 && !deadline.hasExpired())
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

bool TEventCaptures::Post(QObject *ACamera, const QString &AFile, TTake ATake, std::function<void(bool)> AOutcome)
{
    RState &s = State();
    StartLogTimer();
    {
        std::lock_guard<std::mutex> guard(s.Lock);
        RCamera &camera = s.Cameras[ACamera];
        if (camera.Counts.Waiting >= MaxWaiting) {
            ++camera.Counts.Skipped;
            ++s.Counts.Skipped;
            return false;
        }
        ++camera.Counts.Posted;
        ++camera.Counts.Waiting;
        ++s.Counts.Posted;
        ++s.Counts.Waiting;
        s.Files.insert(AFile);
        camera.Jobs.push_back(RJob{AFile, std::move(ATake), ACamera, std::move(AOutcome), Clock::now()});
        if (!camera.Busy && !camera.Queued) {
            camera.Queued = true;
            s.Turn.push_back(ACamera);
        }
        // One more worker while every one is busy and the machine has cores to spare.
        if (s.Idle == 0 && s.Threads < PoolSize()) {
            if (s.Threads == 0 && QCoreApplication::instance())
                qAddPostRoutine(&WaitAtQuit);
            ++s.Threads;
            std::thread(&Run).detach();
        }
    }
    s.Wake.notify_one();
    return true;
}

bool TEventCaptures::Pending(const QString &AFile)
{
    RState &s = State();
    std::lock_guard<std::mutex> guard(s.Lock);
    return s.Files.contains(AFile);
}

TEventCaptures::RCounts TEventCaptures::Counts()
{
    RState &s = State();
    std::lock_guard<std::mutex> guard(s.Lock);
    return s.Counts;
}

TEventCaptures::RCounts TEventCaptures::Counts(const QObject *ACamera)
{
    RState &s = State();
    std::lock_guard<std::mutex> guard(s.Lock);
    const auto it = s.Cameras.find(ACamera);
    return it == s.Cameras.end() ? RCounts() : it->second.Counts;
}

void TEventCaptures::ResetLongest()
{
    RState &s = State();
    std::lock_guard<std::mutex> guard(s.Lock);
    s.Counts.WrittenAfterMsMax = 0;
    for (auto &[key, camera] : s.Cameras)
        camera.Counts.WrittenAfterMsMax = 0;
}

bool TEventCaptures::Drain(int AMaxMs)
{
    const QDeadlineTimer deadline(AMaxMs);
    for (;;) {
        const bool idle = Counts().Waiting == 0;
        // The outcomes told before the last capture was counted done.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QCoreApplication::sendPostedEvents();
        if (idle)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
}

void TEventCaptures::TellNotTaken()
{
    RState &s = State();
    qint64 skipped = 0, late = 0;
    {
        std::lock_guard<std::mutex> guard(s.Lock);
        skipped = s.Counts.Skipped - s.LoggedSkipped;
        late = s.Counts.Late - s.LoggedLate;
        s.LoggedSkipped = s.Counts.Skipped;
        s.LoggedLate = s.Counts.Late;
    }
    if (skipped > 0 || late > 0)
        LogNotTaken(skipped, late);
}

void TEventCaptures::Close(int AMaxMs)
{
    Drain(AMaxMs);
    DropWaiting();
    // Those under way end within moments (the late check runs before each take).
    WaitRunning(AMaxMs);
    QCoreApplication::sendPostedEvents();
    TellNotTaken();
}
