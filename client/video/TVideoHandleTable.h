#pragma once

// The devices by live view handle, for vendor library threads: ResetVideoTimer finds the first
// device holding a handle and resets its watchdog while the UI thread adds, re-keys and frees
// devices. Look-ups never wait: the UI thread publishes a new copy of the table for each change
// and, before Set or Remove returns, waits until no look-up still holds the old copy; so a
// device that has left the table (before it is freed) is reached by nobody.

#include "video/ReaderEpochs.h"

#include <QtGlobal>

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

class TVideoBase;

class TVideoHandleTable
{
public:
    static TVideoHandleTable &Instance();
    ~TVideoHandleTable();

    // UI thread: files ADevice under AHandle (after the devices already there), moving it from
    // the handle it had.
    void Set(TVideoBase *ADevice, qint32 AHandle);
    // UI thread: takes ADevice out; returns once no look-up can reach it.
    void Remove(TVideoBase *ADevice);
    // Any thread: the first device holding AHandle gets ResetVideoTimer; false when none does.
    bool ResetVideoTimer(qint32 AHandle);

    int Count();

private:
    using TByHandle = std::unordered_map<qint32, std::vector<TVideoBase *>>;
    // Publishes the writer's table as the new copy and frees the old one once unreachable.
    void Publish();

    ReaderEpochs FReaders;
    std::atomic<const TByHandle *> FPublished{nullptr};
    std::mutex FWriter;
    TByHandle FByHandle;                              // the writer's table
    std::unordered_map<TVideoBase *, qint32> FHandleOf; // the writer's index
};
