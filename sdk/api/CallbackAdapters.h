#pragma once
// The six adapters that turn the library's events into the caller's callbacks: each holds the
// caller's (handle, callback, user word), swapped and read as one unit under a small lock, copies
// the event record into a zero-filled flat struct of the exported interface and calls the
// callback on the delivering thread. No callback installed: the event is dropped.

#include "api/CallbackScope.h"
#include "api/DeliveryMarks.h"
#include "api/Morvane.h"
#include "base/ListenerInterfaces.h"
#include "services/IAVDataListener.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class AlarmInfo;
class ChannelInfo;
class DeviceSummaryInfo;
class UserParamEvent;

// The record-to-struct fills, exposed for the tests of the layouts.
void fillUserParamEventInfo(const UserParamEvent &record, UserParamEventInfo &out);
void fillChannelInfoData(const ChannelInfo &record, ChannelInfoData &out);
void fillAlarmSourceInfo(const AlarmInfo &record, AlarmSourceInfo &out);
void fillAVFrameInfo(const AVFrameData &frame, const AVFrameExtras &extras, AVFrameInfo &out);
void fillDiscoveredDeviceInfo(const DeviceSummaryInfo &record, DiscoveredDeviceInfo &out);

// One registered callback with its handle and user word.
template <class Callback> struct CallbackSlot
{
    int handle = 0;
    Callback callback = nullptr;
    SDKUserData user = 0;
};

template <class Callback> class GuardedSlot
{
public:
    void set(int handle, Callback callback, SDKUserData user)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_slot = {handle, callback, user};
    }
    // Runs deliver(slot) when a callback is set and the slot is not closed, marked as a callback
    // of the library; false when nothing was called.
    template <class Deliver> bool call(Deliver deliver)
    {
        CallbackSlot<Callback> slot;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_closed || !m_slot.callback)
                return false;
            slot = m_slot;
            m_calling.enter();
        }
        {
            CallbackScope scope;
            deliver(slot);
        }
        std::lock_guard<std::mutex> guard(m_lock);
        m_calling.leave(m_idle);
        return true;
    }
    // The object's Close: nothing is called from now on, and a call under way on another thread
    // ends first (never this thread's own: a Close from inside that very call), or is waited for
    // boundMs only (-1: no bound) and then is the slot's last. True when none is under way.
    bool close(int boundMs = -1)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_closed = true;
        return m_calling.waitForOthers(guard, m_idle, boundMs);
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_idle;
    CallbackSlot<Callback> m_slot;
    DeliveryMarks m_calling;
    bool m_closed = false;
};

class UserParamListener : public IUserParamListener
{
public:
    void set(UserParamCallback callback, SDKUserData user) { m_slot.set(0, callback, user); }
    void close() { m_slot.close(); }
    int onUserParamEvent(UserParamEvent *event) override;

private:
    GuardedSlot<UserParamCallback> m_slot;
};

class ChannelInfoListener : public IChannelInfoListener
{
public:
    void set(int handle, ChannelInfoCallback callback, SDKUserData user) { m_slot.set(handle, callback, user); }
    void close() { m_slot.close(); }
    int onChannelInfo(ChannelInfo *info) override;

private:
    GuardedSlot<ChannelInfoCallback> m_slot;
};

class AlarmListener : public AlarmSourceListener
{
public:
    void set(int handle, AlarmSourceCallback callback, SDKUserData user) { m_slot.set(handle, callback, user); }
    void close() { m_slot.close(); }
    int onAlarm(AlarmInfo *alarm) override;

private:
    GuardedSlot<AlarmSourceCallback> m_slot;
};

class AlarmCenter2MessageListener : public IAlarmCenter2MessageListener
{
public:
    void set(int handle, AlarmCenterMessageCallback callback, SDKUserData user)
    {
        m_slot.set(handle, callback, user);
    }
    void close() { m_slot.close(); }
    int onAlarmCenterMessage(const char *deviceAddress, const char *deviceId, int code) override;

private:
    GuardedSlot<AlarmCenterMessageCallback> m_slot;
};

// Frames and stream messages of one video controller: two independent triples.
class AVDataListener : public IAVDataListener
{
public:
    void setFrameCallback(int handle, AVDataCallback callback, SDKUserData user)
    {
        m_frames.set(handle, callback, user);
    }
    void setMessageCallback(int handle, AVMessageCallback callback, SDKUserData user)
    {
        m_messages.set(handle, callback, user);
    }
    int onAVData(AVFrameData &frame, const AVFrameExtras &extras) override;
    int onMessage(int channelId, int streamId, int code) override;
    // After a Close: every later event is dropped, whatever callbacks are set afterwards. A
    // frame or message callback under way on another thread is waited for up to boundMs in all
    // (-1: no bound); one that takes longer is the last.
    void close(int boundMs = -1)
    {
        if (boundMs < 0) {
            m_frames.close();
            m_messages.close();
            return;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        m_frames.close(boundMs);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        m_messages.close(int(std::max<int64_t>(0, left.count())));
    }

private:
    GuardedSlot<AVDataCallback> m_frames;
    GuardedSlot<AVMessageCallback> m_messages;
};

class DeviceDescorveryListener : public IDeviceDiscoveryListener
{
public:
    void set(int handle, DeviceDiscoveryCallback callback, SDKUserData user) { m_slot.set(handle, callback, user); }
    void close() { m_slot.close(); }
    // Replaces the device type filter; empty: every device is reported.
    void setTypeFilter(const std::vector<int> &types);
    unsigned char onDeviceDiscovered(DeviceSummaryInfo *device) override;

private:
    GuardedSlot<DeviceDiscoveryCallback> m_slot;
    std::mutex m_filterLock;
    std::vector<int> m_filter;
};
