#pragma once

// Objects by a vendor library's handle, for the plain C callbacks of the vendor families: a
// callback looks its object up and works on it inside With, which never waits; Set and Remove
// (UI thread, or a family's own status thread) publish a new copy of the table and return only
// once no callback still holds the old one. So an object that has left the table (its streams
// stopped first) is reached by no callback and may be freed. Handle 0 and negative handles are
// never filed.

#include "video/ReaderEpochs.h"

#include <QtGlobal>

#include <atomic>
#include <mutex>
#include <unordered_map>

template <class T> class TCallbackTable
{
public:
    ~TCallbackTable() { delete FPublished.exchange(nullptr); }

    // Files AObject under AHandle (replacing what it had); a handle of 0 or below only takes
    // it out.
    void Set(T *AObject, qint32 AHandle)
    {
        std::lock_guard<std::mutex> guard(FWriter);
        for (auto it = FTable.begin(); it != FTable.end();)
            it = it->second == AObject ? FTable.erase(it) : std::next(it);
        if (AHandle > 0)
            FTable[AHandle] = AObject;
        Publish();
    }
    void Remove(T *AObject) { Set(AObject, 0); }

    // Any thread: runs AWork(object) for the object filed under AHandle; false when none is.
    template <class F> bool With(qint32 AHandle, F &&AWork)
    {
        std::atomic<int> *in = FReaders.Enter();
        T *found = nullptr;
        if (const TMap *table = FPublished.load(std::memory_order_seq_cst)) {
            auto it = table->find(AHandle);
            if (it != table->end())
                found = it->second;
        }
        if (found)
            AWork(found);
        FReaders.Leave(in);
        return found != nullptr;
    }

    int Count()
    {
        std::lock_guard<std::mutex> guard(FWriter);
        return int(FTable.size());
    }

private:
    using TMap = std::unordered_map<qint32, T *>;
    void Publish()
    {
        const TMap *old = FPublished.exchange(new TMap(FTable), std::memory_order_seq_cst);
        FReaders.Synchronize();
        delete old;
    }

    ReaderEpochs FReaders;
    std::atomic<const TMap *> FPublished{nullptr};
    std::mutex FWriter;
    TMap FTable;
};
