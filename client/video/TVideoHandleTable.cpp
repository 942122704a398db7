// The live view handle table behind the map object list's ResetVideoTimer.
#include "video/TVideoHandleTable.h"

#include "video/TVideoBase.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

TVideoHandleTable &TVideoHandleTable::Instance()
{
    static TVideoHandleTable table;
    return table;
}

void TVideoHandleTable::Set(TVideoBase *ADevice, qint32 AHandle)
{
    std::unique_lock guard(FLock);
    auto had = FHandleOf.find(ADevice);
    if (had != FHandleOf.end()) {
        if (had->second == AHandle)
            return;
        std::vector<TVideoBase *> &old = FByHandle[had->second];
        old.erase(std::remove(old.begin(), old.end(), ADevice), old.end());
        if (old.empty())
            FByHandle.erase(had->second);
        had->second = AHandle;
    } else {
        FHandleOf.emplace(ADevice, AHandle);
    }
    FByHandle[AHandle].push_back(ADevice);
}

void TVideoHandleTable::Remove(TVideoBase *ADevice)
{
    std::unique_lock guard(FLock);
    auto had = FHandleOf.find(ADevice);
    if (had == FHandleOf.end())
        return;
    std::vector<TVideoBase *> &list = FByHandle[had->second];
    list.erase(std::remove(list.begin(), list.end(), ADevice), list.end());
    if (list.empty())
        FByHandle.erase(had->second);
    FHandleOf.erase(had);
}

bool TVideoHandleTable::ResetVideoTimer(qint32 AHandle)
{
    std::shared_lock guard(FLock);
    auto it = FByHandle.find(AHandle);
    if (it == FByHandle.end() || it->second.empty())
        return false;
    it->second.front()->ResetVideoTimer();
    return true;
}

int TVideoHandleTable::Count()
{
    std::shared_lock guard(FLock);
    return int(FHandleOf.size());
}
