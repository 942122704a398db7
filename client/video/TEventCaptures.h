#pragma once

// Event pictures taken and written off the UI thread: a video map object's device hands over a
// capture (how to take it, the file it goes to, what to tell when it is known); a pool of
// workers sized to the machine, below the window's priority, takes them, each into a temporary
// name renamed when whole, and the outcome comes back on the UI thread. Each camera has a queue
// of its own and the cameras are served in turn, one picture of a camera at a time (its library
// takes them one by one anyway), so no camera waits behind another's burst. The captures
// waiting per camera are bounded: past MaxWaiting one is skipped and counted, as is one that
// waited longer than MaxAgeMs (its event's moment is gone); the software log says how many once
// a minute while any are, and at the close. Every operation here belongs to the UI thread, which
// never waits on a worker: the counts and the names in use are its own, kept from the ends the
// workers send it.

#include <QObject>
#include <QString>

#include <functional>

class TEventCaptures
{
public:
    // Captures of one camera handed over and not done yet, at most.
    static constexpr int MaxWaiting = 32;
    // A capture that waited longer than this is not taken: its picture would be of later.
    static constexpr int MaxAgeMs = 2000;
    // How often the software log tells the skipped captures (while any were).
    static constexpr int LogEveryMs = 60000;

    // Takes the picture into the given file; true when the picture was written. Runs on a
    // worker thread: it must not touch UI-thread state.
    using TTake = std::function<bool(const QString &AFile)>;

    // UI thread. Queues ATake for AFile in the queue of the camera ACamera (its device);
    // AOutcome(saved) runs on the UI thread once the file is written or the capture failed,
    // unless ACamera went meanwhile. False (AOutcome not called) when the capture is skipped
    // because MaxWaiting of that camera are waiting.
    static bool Post(QObject *ACamera, const QString &AFile, TTake ATake, std::function<void(bool)> AOutcome);

    // True while a queued capture will write AFile (a free capture name must not take it).
    static bool Pending(const QString &AFile);

    struct RCounts
    {
        qint64 Posted = 0, Written = 0, Failed = 0, Skipped = 0, Late = 0;
        qint32 Waiting = 0;
        // From handing a capture over to its file written: the sum and the longest.
        double WrittenAfterMsSum = 0, WrittenAfterMsMax = 0;
    };
    // All cameras.
    static RCounts Counts();
    // One camera's (zero for a camera that never posted).
    static RCounts Counts(const QObject *ACamera);
    // Starts the longest time to a written file again (benchmarks: one figure per case).
    static void ResetLongest();

    // The workers of the pool, at most: the machine's cores but one (the window's), at least one.
    static int PoolSize();

    // The workers' nice value: IdleNice (idle priority) unless set otherwise; each worker takes a
    // new value before its next picture. Tests that count on timely pictures set 0: at idle
    // priority a machine busy with other programs leaves a worker waiting for the processor for
    // seconds, past MaxAgeMs.
    static constexpr int IdleNice = 19;
    static void SetWorkerNice(int ANice);

    // Waits, running the UI thread's events (the outcomes among them), until nothing waits or
    // AMaxMs passed; true when all are done. Shut-down and tests.
    static bool Drain(int AMaxMs);

    // Writes the software log's line of the captures skipped or given up since the last line,
    // when there were any (the minute's timer calls it too).
    static void TellNotTaken();

    // The close, after the map objects went: takes what waits for up to AMaxMs, drops the rest
    // (counted as skipped), waits for those under way, and tells the count not yet told. UI
    // thread, before the software log goes.
    static void Close(int AMaxMs);
};
