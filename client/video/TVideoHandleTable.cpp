// The live view handle table behind the map object list's ResetVideoTimer.
#include "video/TVideoHandleTable.h"

#include "video/TVideoBase.h"

#include <algorithm>

// Keeps two tables under the writer lock, device to handle and handle to devices, and publishes a
// read-only copy of the second one. Look-ups read that copy without taking the lock. A list keeps
// filing order: with A and then B under handle 5, a look-up of 5 reaches A, and once A moves to 7
// it reaches B.
TVideoHandleTable &TVideoHandleTable::Instance()
{
    static TVideoHandleTable table;
    return table;
}

TVideoHandleTable::~TVideoHandleTable()
{
    delete FPublished.exchange(nullptr);
}

void TVideoHandleTable::Publish()
{
    // The swap must come before the wait: readers entering later load the new copy, so only those
    // already inside can hold the old one.
    const TByHandle *old = FPublished.exchange(new TByHandle(FByHandle), std::memory_order_seq_cst);
    FReaders.Synchronize();
    delete old;
}

void TVideoHandleTable::Set(TVideoBase *ADevice, qint32 AHandle)
{
    std::lock_guard<std::mutex> guard(FWriter);
    auto had = FHandleOf.find(ADevice);
    if (had != FHandleOf.end()) {
        // An unchanged handle keeps the device's place in its list and costs no new copy.
        if (had->second == AHandle)
            return;
        std::vector<TVideoBase *> &old = FByHandle[had->second];
        old.erase(std::remove(old.begin(), old.end(), ADevice), old.end());
        // The old handle is still the key for this erase, so had->second is overwritten only
        // afterwards.
        if (old.empty())
            FByHandle.erase(had->second);
        had->second = AHandle;
    } else {
        FHandleOf.emplace(ADevice, AHandle);
    }
    FByHandle[AHandle].push_back(ADevice);
    Publish();
}

void TVideoHandleTable::Remove(TVideoBase *ADevice)
{
    std::lock_guard<std::mutex> guard(FWriter);
    auto had = FHandleOf.find(ADevice);
    if (had == FHandleOf.end())
        return;
    std::vector<TVideoBase *> &list = FByHandle[had->second];
    list.erase(std::remove(list.begin(), list.end(), ADevice), list.end());
    if (list.empty())
        FByHandle.erase(had->second);
    FHandleOf.erase(had);
    Publish();
}

bool TVideoHandleTable::ResetVideoTimer(qint32 AHandle)
{
    // Enter precedes the load and Leave follows the last use of the device; in between, Remove
    // cannot return, so the device cannot be freed under this call.
    std::atomic<int> *in = FReaders.Enter();
    bool found = false;
    if (const TByHandle *table = FPublished.load(std::memory_order_seq_cst)) {
        auto it = table->find(AHandle);
        if (it != table->end() && !it->second.empty()) {
            it->second.front()->ResetVideoTimer();
            found = true;
        }
    }
    FReaders.Leave(in);
    return found;
}

int TVideoHandleTable::Count()
{
    std::lock_guard<std::mutex> guard(FWriter);
    return int(FHandleOf.size());
}
