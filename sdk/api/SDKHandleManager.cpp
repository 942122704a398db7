#include "api/SDKHandleManager.h"

#include <ctime>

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
    if (handle < 1 || handle > kMaxHandle || !object)
        return false;
    Slot &slot = m_slots[size_t(handle)];
    std::lock_guard<std::mutex> guard(slot.lock);
    if (slot.kind != HandleKind::Reserved)
        return false;
    slot.kind = kind;
    slot.object = std::move(object);
    ++m_count;
    return true;
}

void SDKHandleManager::releaseHandle(int handle)
{
    if (handle < 1 || handle > kMaxHandle)
        return;
    Slot &slot = m_slots[size_t(handle)];
    std::lock_guard<std::mutex> guard(slot.lock);
    if (slot.kind == HandleKind::Reserved)
        slot.kind = HandleKind::None;
}

std::shared_ptr<void> SDKHandleManager::removeObject(int handle, HandleKind kind)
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
        --m_count;
    }
    // The object may die here, outside the lock.
    return removed;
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

bool SDKHandleManager::isHandleValid(int handle)
{
    const HandleKind kind = kindOf(handle);
    return kind != HandleKind::None && kind != HandleKind::Reserved;
}

HandleKind SDKHandleManager::kindOf(int handle)
{
    if (handle < 1 || handle > kMaxHandle)
        return HandleKind::None;
    Slot &slot = m_slots[size_t(handle)];
    std::lock_guard<std::mutex> guard(slot.lock);
    return slot.kind;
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
