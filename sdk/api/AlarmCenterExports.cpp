// CMS_Init and CMS_UnInit, and the alarm center family: alarm connections to a list of devices
// without a login handle, alarms and connection reports through the caller's callbacks.

#include "api/CMSCenter.h"
#include "api/CloseInBackground.h"
#include "api/LoginInfoConversion.h"
#include "api/Morvane.h"
#include "api/SDKHandleManager.h"

#include <memory>
#include <new>

namespace {
// Asks for the kind as well as the number, so a handle of another family gives an error code. The
// shared pointer keeps the center alive for the caller's whole call, even if CMS_UnInit runs
// meanwhile on another thread.
int findCenter(int handle, std::shared_ptr<CMSCenter> &center)
{
    return SDKHandleManager::getInstance().find(handle, HandleKind::AlarmCenter, center);
}
} // namespace

// The center is made before a handle number is taken, so running out of memory uses up no number.
// *handle is written only on success.
int CMS_Init(int *handle)
{
    // A local object, so the gate is held until the function returns.
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    if (!handle)
        return -4;
    std::shared_ptr<CMSCenter> center;
    try {
        center = std::make_shared<CMSCenter>();
    } catch (const std::bad_alloc &) {
        return -4;
    }
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    // On failure the shared pointer frees the center.
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    // Registered before the caller gets the number, so the number already leads to its center.
    manager.registerObject(value, HandleKind::AlarmCenter, center);
    *handle = value;
    return 0;
}

int CMS_UnInit(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    std::shared_ptr<CMSCenter> center;
    // A handle of another family is refused: nothing is deleted.
    if (const int r = findCenter(handle, center); r != 0)
        return r;
    // No callback after this returns; its close commands to the device follow on a release worker.
    if (closeInBackground(handle, HandleKind::AlarmCenter, center, [](CMSCenter &c) { c.close(); }))
        center->silence();
    // Once the handle was found the answer is 0, whatever closeInBackground returned.
    return 0;
}

int CMS_AlarmCenter_Open(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<CMSCenter> center;
    if (const int r = findCenter(handle, center); r != 0)
        return r;
    return center->alarmCenter().open();
}

// Closes the connections but keeps the handle registered; CMS_UnInit releases it.
int CMS_AlarmCenter_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    std::shared_ptr<CMSCenter> center;
    if (const int r = findCenter(handle, center); r != 0)
        return r;
    center->alarmCenter().close();
    return 0;
}

int CMS_AlarmCenter_AddDeviceInfo(int handle, LoginInfo *info)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<CMSCenter> center;
    if (const int r = findCenter(handle, center); r != 0)
        return r;
    // Tested after the handle, so a bad handle with a null info reports the handle's code.
    if (!info)
        return -4;
    DeviceInfoEx device;
    loginInfoToDevice(*info, device);
    center->alarmCenter().addDeviceInfo(device);
    return 0;
}

int CMS_AlarmCenter_RemoveDeviceInfo(int handle, LoginInfo *info)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<CMSCenter> center;
    if (const int r = findCenter(handle, center); r != 0)
        return r;
    if (!info)
        return -4;
    DeviceInfoEx device;
    loginInfoToDevice(*info, device);
    // Only the address made from the LoginInfo picks the device to remove; its other fields play
    // no part.
    center->alarmCenter().removeDeviceInfo(device.getDeviceAddr());
    return 0;
}

int CMS_AlarmCenter_RemoveAll(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<CMSCenter> center;
    if (const int r = findCenter(handle, center); r != 0)
        return r;
    center->alarmCenter().removeAll();
    return 0;
}

int CMS_AlarmCenter_SetAlarmCallback(int handle, AlarmSourceCallback callback, SDKUserData user)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<CMSCenter> center;
    if (const int r = findCenter(handle, center); r != 0)
        return r;
    if (!center->alarmAdapter())
        return -4;
    // The listener is taken off before the adapter gets its new handle, callback and user, and put
    // back afterwards, so the adapter is not the listener while it changes.
    center->alarmCenter().setAlarmListener(nullptr);
    center->alarmAdapter()->set(handle, callback, user);
    center->alarmCenter().setAlarmListener(center->alarmAdapter());
    return 0;
}

int CMS_AlarmCenter_SetMessageCallback(int handle, AlarmCenterMessageCallback callback, SDKUserData user)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<CMSCenter> center;
    if (const int r = findCenter(handle, center); r != 0)
        return r;
    if (!center->messageAdapter())
        return -4;
    center->messageAdapter()->set(handle, callback, user);
    // Unlike the alarm callback, the adapter is set without taking the listener off first, and the
    // result of setMessageListener is passed on instead of a fixed 0.
    return center->alarmCenter().setMessageListener(center->messageAdapter());
}
