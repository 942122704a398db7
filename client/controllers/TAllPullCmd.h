#pragma once

// The pull-command queue as the client watches it: the server program delivers the queued
// frames, so the client reads the pending counts and rows per controller (every 4500 ms,
// 1500 ms while rows wait, at once after SetData), never finishes a row, and logs and skips a
// row whose text is not a controller frame.

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include "controllers/TKVTcpData.h"

class TMDHardware;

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

    // Reads the table now and sets the next interval.
    void Refresh();
    // The pending frames of a controller in delivery order (higher priority first, then as
    // queued).
    QList<RPullCmd> Pending(qint32 ControlID) const { return FQueues.value(ControlID); }
    // Pending rows per controller as the table counts them.
    const QHash<qint32, int> &Counts() const { return FCounts; }
    int Skipped() const { return FSkipped; }
    int Interval() const { return FTimer.interval(); }
    QTimer &Timer() { return FTimer; }

private:
    TMDHardware *hw() const;

    TMDHardware *FHardware;
    int FIdleMs, FBusyMs;
    QTimer FTimer;
    QHash<qint32, QList<RPullCmd>> FQueues;
    QHash<qint32, int> FCounts;
    int FSkipped = 0;
};

extern TAllPullCmd *AllPullCmd;
