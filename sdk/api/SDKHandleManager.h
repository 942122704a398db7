#pragma once
// The process-wide handle manager of the exported interface: hands out handle values 1 to 9999
// (drawn at random, reserved in the same locked step, a linear search after 100 misses), keeps
// every opened object under its handle with shared ownership and a kind tag, and runs the
// logins' keep-alive thread "SessionHeartBeatThread" (see LoginKeepAlive.h).
//
// Two look-ups. find() gives a strong reference that the caller may keep. borrow() gives the
// object for the length of one export call: it marks the object in the calling thread's own
// record (CallMarks.h) and takes no lock, so threads calling exports on the same handles write
// no shared line; removeObject() waits until no other thread's call still uses the object, so
// a Close never frees (or closes) an object under a call in flight. The table is an array
// indexed by handle; each slot has a lock of its own (m_objLock split per handle) for changes
// and a word (kind and object address) that borrow() reads.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// Which family an object belongs to. Logins and video controllers have maps of their own (the
// keep-alive walks them); every other kind shares the object map.
enum class HandleKind : uint8_t {
    None = 0,
    Reserved,
    Login,
    VideoController,
    LivePlayer,
    PTZController,
    RecordPlayback,       // the pair behind a record-by-date handle
    RecordDataController, // its members
    RecordReader,
    MessageCenter,
    AlarmCenter,
    DeviceDiscovery,
    AudioController,
    InterPhone,
    DeviceController, // the device controller families
    NVRDeviceController,
    IPCDeviceController,
    RemoteSensor,
    RecordQuery, // the query families
    LogInfoQuery,
    AlarmInfoQuery,
};

enum class HandleMap : uint8_t { None, Object, Login, Media };

HandleMap mapOfKind(HandleKind kind);

// An object an export uses for the length of its call (SDKHandleManager::borrow). Stays on the
// thread that took it; a Close of the handle waits until it is reset or destroyed.
class BorrowedObject
{
public:
    BorrowedObject() = default;
    ~BorrowedObject() { reset(); }
    BorrowedObject(const BorrowedObject &) = delete;
    BorrowedObject &operator=(const BorrowedObject &) = delete;
    void reset();
    void *raw() const { return m_object; }

private:
    friend class SDKHandleManager;
    std::atomic<const void *> *m_mark = nullptr;
    void *m_object = nullptr;
    std::shared_ptr<void> m_strong; // used when the thread's marks are all taken
};

template <class T> class Borrowed : public BorrowedObject
{
public:
    T *get() const { return static_cast<T *>(raw()); }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }
};

class SDKHandleManager
{
public:
    static constexpr int kMaxHandle = 9999;
    static constexpr int kDraws = 100;
    // "Too many handles": every value 1 to 9999 is taken.
    static constexpr int kNoFreeHandle = -16;

    static SDKHandleManager &getInstance();

    SDKHandleManager();
    ~SDKHandleManager();
    SDKHandleManager(const SDKHandleManager &) = delete;
    SDKHandleManager &operator=(const SDKHandleManager &) = delete;

    // Draws a free value, reserves it and writes it through handle; kNoFreeHandle (handle
    // unchanged) when all 9999 are taken.
    int allocHandle(int *handle);
    // Registers an object under a handle this caller reserved; false when the handle is not
    // reserved (nothing stored).
    bool registerObject(int handle, HandleKind kind, std::shared_ptr<void> object);
    // Gives a reserved handle back (an Open that failed before registering).
    void releaseHandle(int handle);
    // Erases the handle's entry when it holds this kind, then (with wait) waits until no
    // call on another thread still uses the object (borrow); the removed reference, or null.
    // A close that does not wait here waits with waitForCalls() on a release worker.
    std::shared_ptr<void> removeObject(int handle, HandleKind kind, bool wait = true);
    // Blocks until no call on another thread borrows object.
    static void waitForCalls(const void *object);

    // The common opening of a handle-taking export: 0 and a strong reference, or -4 (handle 0,
    // or not of this kind), -3 (in no map; only when checkValid).
    int lookup(int handle, HandleKind kind, std::shared_ptr<void> &out, bool checkValid = true);
    template <class T> int find(int handle, HandleKind kind, std::shared_ptr<T> &out, bool checkValid = true)
    {
        std::shared_ptr<void> any;
        const int r = lookup(handle, kind, any, checkValid);
        if (r == 0)
            out = std::static_pointer_cast<T>(any);
        return r;
    }

    // The same opening and codes as lookup(), without a lock and without touching the object's
    // reference count: the object stays valid until out is reset.
    int borrow(int handle, HandleKind kind, BorrowedObject &out, bool checkValid = true);

    // True when the handle names a registered object of any kind.
    bool isHandleValid(int handle);
    HandleKind kindOf(int handle);

    // Every registered object of a kind, in ascending handle order, as strong references.
    std::vector<std::pair<int, std::shared_ptr<void>>> snapshot(HandleKind kind);
    size_t count();

private:
    struct alignas(64) Slot
    {
        std::mutex lock; // over changes of kind and object
        HandleKind kind = HandleKind::None;
        std::shared_ptr<void> object;
        std::atomic<uintptr_t> word{0}; // kind << kKindShift | object address, for borrow()
    };
    static constexpr int kKindShift = 56;
    static uintptr_t wordOf(HandleKind kind, const void *object);

    bool takeIfFree(int value);

    std::mutex m_allocLock;
    std::unique_ptr<Slot[]> m_slots; // kMaxHandle + 1, indexed by handle
    std::atomic<size_t> m_count{0};
    uint32_t m_seed;
};
