// Event captures: a bounded queue, one worker below normal priority, outcomes on the UI thread.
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

namespace {
using Clock = std::chrono::steady_clock;

struct RJob
{
    QString File;
    TEventCaptures::TTake Take;
    QPointer<QObject> Context; // read on the UI thread only
    std::function<void(bool)> Outcome;
    Clock::time_point Posted;
};

// The queue and its counts. Lives until the process ends: the worker may still be finishing a
// capture while statics go, so it is never destroyed.
struct RState
{
    std::mutex Lock;
    std::condition_variable Wake;
    std::deque<RJob> Jobs;
    QSet<QString> Files; // queued or being written
    bool Thread = false;
    qint32 Waiting = 0; // queued + running
    TEventCaptures::RCounts Counts;
    qint64 LoggedSkipped = 0, LoggedLate = 0;
};

RState &State()
{
    static RState *state = new RState;
    return *state;
}

// Tells the outcome on the UI thread (the application object lives there), if its object is
// still there.
void Tell(RJob &AJob, bool ASaved)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || !AJob.Outcome)
        return;
    QMetaObject::invokeMethod(
        app,
        [context = AJob.Context, outcome = std::move(AJob.Outcome), ASaved] {
            if (context)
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

void Run()
{
    SetCurrentThreadIdle(); // the window and the live pictures come first
    RState &s = State();
    std::unique_lock<std::mutex> lock(s.Lock);
    for (;;) {
        s.Wake.wait(lock, [&] { return !s.Jobs.empty(); });
        RJob job = std::move(s.Jobs.front());
        s.Jobs.pop_front();
        const bool late = Clock::now() - job.Posted > std::chrono::milliseconds(TEventCaptures::MaxAgeMs);
        lock.unlock();
        const bool saved = !late && TakeInto(job);
        // A late capture is counted, not told: like a skipped one it never began.
        if (!late)
            Tell(job, saved);
        lock.lock();
        s.Files.remove(job.File);
        --s.Waiting;
        if (late)
            ++s.Counts.Late;
        else if (saved) {
            ++s.Counts.Written;
            const double after = std::chrono::duration<double, std::milli>(Clock::now() - job.Posted).count();
            s.Counts.WrittenAfterMsSum += after;
            s.Counts.WrittenAfterMsMax = std::max(s.Counts.WrittenAfterMsMax, after);
        }
        else
            ++s.Counts.Failed;
    }
}

// Once a minute on the UI thread: the captures skipped and given up since the last line.
void LogSkipped()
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
        VideoLogLine(QStringLiteral("TEventCaptures"), QStringLiteral("Post"),
                     QStringLiteral("%1 event pictures not taken in the last minute: %2 with %3 waiting, %4 "
                                    "waited over %5 ms")
                         .arg(skipped + late)
                         .arg(skipped)
                         .arg(TEventCaptures::MaxWaiting)
                         .arg(late)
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
    QObject::connect(timer, &QTimer::timeout, timer, &LogSkipped);
    timer->start();
}

// A program (or test) that ends without the shut-down sequence lets the capture under way end
// before the libraries' statics go.
void WaitAtQuit()
{
    RState &s = State();
    {
        std::lock_guard<std::mutex> guard(s.Lock);
        // Not begun: dropped.
        for (const RJob &job : s.Jobs)
            s.Files.remove(job.File);
        s.Waiting -= qint32(s.Jobs.size());
        s.Jobs.clear();
    }
    const QDeadlineTimer deadline(5000);
    while (TEventCaptures::Counts().Waiting > 0 && !deadline.hasExpired())
        QThread::msleep(5);
}
} // namespace

bool TEventCaptures::Post(QObject *AContext, const QString &AFile, TTake ATake, std::function<void(bool)> AOutcome)
{
    RState &s = State();
    StartLogTimer();
    {
        std::lock_guard<std::mutex> guard(s.Lock);
        if (s.Waiting >= MaxWaiting) {
            ++s.Counts.Skipped;
            return false;
        }
        ++s.Counts.Posted;
        ++s.Waiting;
        s.Files.insert(AFile);
        s.Jobs.push_back(RJob{AFile, std::move(ATake), AContext, std::move(AOutcome), Clock::now()});
        if (!s.Thread) {
            s.Thread = true;
            if (QCoreApplication::instance())
                qAddPostRoutine(&WaitAtQuit);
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
    RCounts c = s.Counts;
    c.Waiting = s.Waiting;
    return c;
}

void TEventCaptures::ResetLongest()
{
    RState &s = State();
    std::lock_guard<std::mutex> guard(s.Lock);
    s.Counts.WrittenAfterMsMax = 0;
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
