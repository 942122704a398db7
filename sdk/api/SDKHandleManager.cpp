#include "api/SDKHandleManager.h"

#include "api/CallMarks.h"

#include <ctime>

static_assert(sizeof(uintptr_t) == 8, "the slot word keeps the kind above a 56-bit address");

void BorrowedObject::reset()
{
    if (m_mark)
        m_mark->store(nullptr, std::memory_order_release); // a waiting Close may go on
    m_mark = nullptr;
    m_object = nullptr;
    m_strong.reset();
}

uintptr_t SDKHandleManager::wordOf(HandleKind kind, const void *object)
{
    return uintptr_t(kind) << kKindShift | reinterpret_cast<uintptr_t>(object);
}

HandleMap mapOfKind(HandleKind kind)
{
    switch (kind) {
    case HandleKind::Login:
        return HandleMap::Login;
    case HandleKind::VideoController:
        return HandleMap::Media;
    case HandleKind::None:
    case HandleKind::Reserved:
        return HandleMap::None;
    default:
        return HandleMap::Object;
    }
}

SDKHandleManager &SDKHandleManager::getInstance()
{
    // Never destroyed: library threads may still look handles up while the process ends.
    static SDKHandleManager *instance = new SDKHandleManager();
    return *instance;
}

SDKHandleManager::SDKHandleManager()
    : m_slots(new Slot[size_t(kMaxHandle) + 1]), m_seed(uint32_t(std::time(nullptr)))
{
}

SDKHandleManager::~SDKHandleManager() = default;

bool SDKHandleManager::takeIfFree(int value)
{
    if (value < 1 || value > kMaxHandle)
        return false;
    Slot &slot = m_slots[size_t(value)];
    std::lock_guard<std::mutex> guard(slot.lock);
    if (slot.kind != HandleKind::None)
        return false;
    slot.kind = HandleKind::Reserved;
    slot.word.store(wordOf(HandleKind::Reserved, nullptr), std::memory_order_release);
    return true;
}

int SDKHandleManager::allocHandle(int *handle)
{
    // One allocation at a time, so the draw, the test and the reservation are one step.
    std::lock_guard<std::mutex> guard(m_allocLock);
    for (int i = 0; i < kDraws; ++i) {
        // A small LCG of our own: rand() is shared with the caller's program.
        m_seed = m_seed * 1103515245u + 12345u;
        const int value = int((m_seed >> 8) % 10000u);
        if (takeIfFree(value)) {
            *handle = value;
            return 0;
        }
    }
    for (int value = 1; value <= kMaxHandle; ++value) {
        if (takeIfFree(value)) {
            *handle = value;
            return 0;
        }
    }
    return kNoFreeHandle;
}

bool SDKHandleManager::registerObject(int handle, HandleKind kind, std::shared_ptr<void> object)
{
    if (handle < 1 || handle > kMaxHandle || !object || reinterpret_cast<uintptr_t>(object.get()) >> kKindShift)
        return false;
    Slot &slot = m_slots[size_t(handle)];
    std::lock_guard<std::mutex> guard(slot.lock);
    if (slot.kind != HandleKind::Reserved)
        return false;
    slot.kind = kind;
    slot.object = std::move(object);
    slot.word.store(wordOf(kind, slot.object.get()), std::memory_order_release);
    ++m_count;
    return true;
}

void SDKHandleManager::releaseHandle(int handle)
{
    if (handle < 1 || handle > kMaxHandle)
        return;
    Slot &slot = m_slots[size_t(handle)];
    std::lock_guard<std::mutex> guard(slot.lock);
    if (slot.kind == HandleKind::Reserved) {
        slot.kind = HandleKind::None;
        slot.word.store(0, std::memory_order_release);
    }
}

std::shared_ptr<void> SDKHandleManager::removeObject(int handle, HandleKind kind, bool wait)
{
    if (handle < 1 || handle > kMaxHandle)
        return nullptr;
    std::shared_ptr<void> removed;
    {
        Slot &slot = m_slots[size_t(handle)];
        std::lock_guard<std::mutex> guard(slot.lock);
        if (slot.kind != kind)
            return nullptr;
        removed = std::move(slot.object);
        slot.object.reset();
        slot.kind = HandleKind::None;
        slot.word.store(0, std::memory_order_seq_cst);
        --m_count;
    }
    // Calls in flight on other threads finish first; the object may die when the caller drops
    // the reference, outside the lock.
    if (wait)
        callmarks::waitUntilUnmarked(removed.get());
    return removed;
}

void SDKHandleManager::waitForCalls(const void *object)
{
    callmarks::waitUntilUnmarked(object);
}

int SDKHandleManager::lookup(int handle, HandleKind kind, std::shared_ptr<void> &out, bool checkValid)
{
    if (handle == 0)
        return -4;
    if (handle < 1 || handle > kMaxHandle)
        return checkValid ? -3 : -4;
    Slot &slot = m_slots[size_t(handle)];
    std::lock_guard<std::mutex> guard(slot.lock);
    if (slot.kind == HandleKind::None || slot.kind == HandleKind::Reserved)
        return checkValid ? -3 : -4;
    if (slot.kind != kind)
        return -4;
    out = slot.object;
    return 0;
}

int SDKHandleManager::borrow(int handle, HandleKind kind, BorrowedObject &out, bool checkValid)
{
    out.reset();
    if (handle == 0)
        return -4;
    if (handle < 1 || handle > kMaxHandle)
        return checkValid ? -3 : -4;
    Slot &slot = m_slots[size_t(handle)];
    callmarks::Record &mine = callmarks::mine();
    std::atomic<const void *> *mark = nullptr;
    for (auto &m : mine.marks) {
        if (!m.load(std::memory_order_relaxed)) {
            mark = &m;
            break;
        }
    }
    if (!mark) {
        // Every mark of this thread is in use (nested calls): a strong reference instead.
        const int r = lookup(handle, kind, out.m_strong, checkValid);
        out.m_object = out.m_strong.get();
        return r;
    }
    for (;;) {
        const uintptr_t word = slot.word.load(std::memory_order_acquire);
        const auto found = HandleKind(word >> kKindShift);
        if (found == HandleKind::None || found == HandleKind::Reserved)
            return checkValid ? -3 : -4;
        if (found != kind)
            return -4;
        void *object = reinterpret_cast<void *>(word & ((uintptr_t(1) << kKindShift) - 1));
        mark->store(object, std::memory_order_seq_cst);
        // Still in the table after the mark is visible: a Close from now on waits for us.
        if (slot.word.load(std::memory_order_seq_cst) == word) {
            out.m_mark = mark;
            out.m_object = object;
            return 0;
        }
        mark->store(nullptr, std::memory_order_relaxed);
    }
}

bool SDKHandleManager::isHandleValid(int handle)
{
    const HandleKind kind = kindOf(handle);
    return kind != HandleKind::None && kind != HandleKind::Reserved;
}

HandleKind SDKHandleManager::kindOf(int handle)
{
    if (handle < 1 || handle > kMaxHandle)
        return HandleKind::None;
    return HandleKind(m_slots[size_t(handle)].word.load(std::memory_order_acquire) >> kKindShift);
}

std::vector<std::pair<int, std::shared_ptr<void>>> SDKHandleManager::snapshot(HandleKind kind)
{
    std::vector<std::pair<int, std::shared_ptr<void>>> out;
    for (int handle = 1; handle <= kMaxHandle; ++handle) {
        Slot &slot = m_slots[size_t(handle)];
        std::lock_guard<std::mutex> guard(slot.lock);
        if (slot.kind == kind)
            out.emplace_back(handle, slot.object);
    }
    return out;
}

size_t SDKHandleManager::count()
{
    return m_count.load();
}
