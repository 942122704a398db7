#pragma once

// The pull-command queue as the client watches it: the server program delivers the queued
// frames, so the client reads the pending counts and rows per controller (every 4500 ms,
// 1500 ms while rows wait, at once after SetData), never finishes a row, and logs and skips a
// row whose text is not a controller frame. The timer's reads run on a thread of their own with
// a connection of their own (TReadThread), so that a server that stops answering never holds
// the window; what they read is applied here, as a read on this thread would.

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>

#include "controllers/TKVTcpData.h"

class TMDHardware;
class TReadThread;

struct RPullCmd
{
    qint32 ID = 0;
    qint32 EmployeeID = 0;
    qint32 ControlID = 0;
    qint32 DoorAddress = 0;
    qint32 DataIndex = 0;
    qint32 Command = 0;
    qint32 Priority = 0;
    RFrame Frame;
};

class TAllPullCmd : public QObject
{
    Q_OBJECT
public:
    explicit TAllPullCmd(TMDHardware *Hardware = nullptr, int IdleMs = 4500, int BusyMs = 1500);
    ~TAllPullCmd() override;

    // Reads the table now, on this thread, and sets the next interval (after a row was queued).
    void Refresh();
    // The pending frames of a controller in delivery order (higher priority first, then as
    // queued).
    QList<RPullCmd> Pending(qint32 ControlID) const { return FQueues.value(ControlID); }
    // Pending rows per controller as the table counts them.
    const QHash<qint32, int> &Counts() const { return FCounts; }
    int Skipped() const { return FSkipped; }
    int Interval() const { return FTimer.interval(); }
    QTimer &Timer() { return FTimer; }
    // The passes whose rows were applied (a read on this thread or the timer's).
    int Passes() const { return FPasses; }
    const TReadThread &Reader() const { return *FReader; }

private:
    // What one pass reads: the counts, and the rows with their frames' text.
    struct RRows
    {
        QHash<qint32, int> Counts;
        QList<std::pair<RPullCmd, QString>> Rows;
    };
    // Reads both views through Hardware; false when a read failed (the rest is not read).
    static bool read(TMDHardware &Hardware, RRows &Out);
    // Decodes and orders the rows read, takes them over and sets the next interval.
    void apply(const RRows &Rows);
    // The timer's pass: read on the reader's thread, applied here.
    void timerPass();
    TMDHardware *hw() const;

    TMDHardware *FHardware;
    int FIdleMs, FBusyMs;
    QTimer FTimer;
    QHash<qint32, QList<RPullCmd>> FQueues;
    QHash<qint32, int> FCounts;
    int FSkipped = 0;
    int FPasses = 0;
    // Counts the reads on this thread: a timer's read asked for before one of them is dropped.
    quint64 FGen = 0;
    std::unique_ptr<TReadThread> FReader;
};

extern TAllPullCmd *AllPullCmd;
