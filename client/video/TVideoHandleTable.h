#pragma once

// The devices by live view handle, for vendor library threads: ResetVideoTimer finds the first
// device holding a handle and resets its watchdog while the UI thread adds, re-keys and frees
// devices. A device enters when its handle is set and leaves before it is freed; a look-up
// holds the read side of the lock for the whole call, so the device cannot go meanwhile.

#include "video/ReadMostlyLock.h"

#include <QtGlobal>

#include <unordered_map>
#include <vector>

class TVideoBase;

class TVideoHandleTable
{
public:
    static TVideoHandleTable &Instance();

    // UI thread: files ADevice under AHandle (after the devices already there), moving it from
    // the handle it had.
    void Set(TVideoBase *ADevice, qint32 AHandle);
    // UI thread: takes ADevice out; waits for look-ups that hold it.
    void Remove(TVideoBase *ADevice);
    // Any thread: the first device holding AHandle gets ResetVideoTimer; false when none does.
    bool ResetVideoTimer(qint32 AHandle);

    int Count();

private:
    ReadMostlyLock FLock;
    std::unordered_map<qint32, std::vector<TVideoBase *>> FByHandle;
    std::unordered_map<TVideoBase *, qint32> FHandleOf;
};
