#pragma once

// Event pictures taken and written off the UI thread: a video map object's device hands over a
// capture (how to take it, the file it goes to, what to tell when it is known); one worker
// thread, below normal priority, takes them in order, each into a temporary name renamed when
// whole, and the outcome comes back on the UI thread. The captures waiting are bounded: past
// MaxWaiting one is skipped and counted, as is one that waited longer than MaxAgeMs (its
// event's moment is gone); the software log says how many once a minute while any are.

#include <QObject>
#include <QString>

#include <functional>

class TEventCaptures
{
public:
    // Captures handed over and not done yet, at most.
    static constexpr int MaxWaiting = 32;
    // A capture that waited longer than this is not taken: its picture would be of later.
    static constexpr int MaxAgeMs = 2000;
    // How often the software log tells the skipped captures (while any were).
    static constexpr int LogEveryMs = 60000;

    // Takes the picture into the given file; true when the picture was written. Runs on the
    // worker thread: it must not touch UI-thread state.
    using TTake = std::function<bool(const QString &AFile)>;

    // UI thread. Queues ATake for AFile; AOutcome(saved) runs on the UI thread once the file is
    // written or the capture failed, unless AContext went meanwhile. False (AOutcome not
    // called) when the capture is skipped because MaxWaiting are waiting.
    static bool Post(QObject *AContext, const QString &AFile, TTake ATake, std::function<void(bool)> AOutcome);

    // True while a queued capture will write AFile (a free capture name must not take it).
    static bool Pending(const QString &AFile);

    struct RCounts
    {
        qint64 Posted = 0, Written = 0, Failed = 0, Skipped = 0, Late = 0;
        qint32 Waiting = 0;
        // From handing a capture over to its file written: the sum and the longest.
        double WrittenAfterMsSum = 0, WrittenAfterMsMax = 0;
    };
    static RCounts Counts();
    // Starts the longest time to a written file again (benchmarks: one figure per case).
    static void ResetLongest();

    // Waits, running the UI thread's events (the outcomes among them), until nothing waits or
    // AMaxMs passed; true when all are done. Shut-down and tests.
    static bool Drain(int AMaxMs);
};
