// The message center family: what devices push (channel information, alarms, user events)
// through the caller's listeners, without a login handle.

#include "api/CallbackAdapters.h"
#include "api/CloseInBackground.h"
#include "api/LoginInfoConversion.h"
#include "api/Morvane.h"
#include "api/SDKHandleManager.h"
#include "services/SDKMessageCenter.h"

#include <memory>

namespace {
// The center behind one handle with the adapters its listeners are.
struct MessageCenterEntry
{
    // Declared first and so destroyed last, after this entry has let go of its own references to
    // the adapters below.
    SDKMessageCenter center;
    // The adapters are made with the entry, so the Set calls can use them without a null test. A
    // second Set changes the callback inside the same adapter.
    std::shared_ptr<ChannelInfoListener> channelInfo = std::make_shared<ChannelInfoListener>();
    std::shared_ptr<UserParamListener> userParam = std::make_shared<UserParamListener>();
    std::shared_ptr<AlarmListener> alarm = std::make_shared<AlarmListener>();
};

// The shared reference keeps the entry alive for the whole call, even if an Uninit on another
// thread takes the handle away meanwhile.
int findEntry(int handle, std::shared_ptr<MessageCenterEntry> &entry)
{
    return SDKHandleManager::getInstance().find(handle, HandleKind::MessageCenter, entry);
}

// A removal names its device by address, port and IP version alone; the user name, password and
// device id in the LoginInfo are not read.
InetAddr addressOf(const LoginInfo &info)
{
    InetAddr address;
    address.setIP(fieldText(info.Address));
    address.setPORT(info.Port);
    address.setIPProtoVer(info.IPProtoVer);
    return address;
}
} // namespace

int SDK_MessageCenter_Init(int *handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    // Tested after the gate, so a null pointer while the process is ending gives kEnding and not
    // -4.
    if (!handle)
        return -4;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    // Registered before the number is written to the caller, so a handle that can be seen already
    // leads to its entry.
    manager.registerObject(value, HandleKind::MessageCenter, std::make_shared<MessageCenterEntry>());
    *handle = value;
    return 0;
}

int SDK_MessageCenter_AddDevice(int handle, LoginInfo *info)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<MessageCenterEntry> entry;
    if (const int r = findEntry(handle, entry); r != 0)
        return r;
    // The handle is checked first: a bad handle together with a null info reports the handle's
    // error, not -4.
    if (!info)
        return -4;
    DeviceInfoEx device;
    loginInfoToDevice(*info, device);
    return entry->center.addDevice(device);
}

int SDK_MessageCenter_RemoveDevice(int handle, LoginInfo *info)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<MessageCenterEntry> entry;
    if (const int r = findEntry(handle, entry); r != 0)
        return r;
    if (!info)
        return -4;
    return entry->center.removeDevice(addressOf(*info));
}

int SDK_MessageCenter_RemoveAllDevice(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<MessageCenterEntry> entry;
    if (const int r = findEntry(handle, entry); r != 0)
        return r;
    return entry->center.removeAllDevice();
}

// The order matters: the callback is stored, then the adapter is handed to the center, then
// delivery is enabled, so the first event finds its callback in place.
int SDK_MessageCenter_SetChannelInfoListener(int handle, ChannelInfoCallback callback, SDKUserData user)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<MessageCenterEntry> entry;
    if (const int r = findEntry(handle, entry); r != 0)
        return r;
    entry->channelInfo->set(handle, callback, user);
    entry->center.setChannelInfoListener(entry->channelInfo, true);
    entry->center.enableChannelInfoListener(true);
    return 0;
}

int SDK_MessageCenter_SetUserParamListener(int handle, UserParamCallback callback, SDKUserData user)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<MessageCenterEntry> entry;
    if (const int r = findEntry(handle, entry); r != 0)
        return r;
    // No handle is stored here, unlike the other two listeners, because UserParamCallback has no
    // handle argument.
    entry->userParam->set(callback, user);
    entry->center.setUserParamListener(entry->userParam, true);
    entry->center.enableUserParamListener(true);
    return 0;
}

int SDK_MessageCenter_SetAlarmSourceListener(int handle, AlarmSourceCallback callback, SDKUserData user)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<MessageCenterEntry> entry;
    if (const int r = findEntry(handle, entry); r != 0)
        return r;
    entry->alarm->set(handle, callback, user);
    entry->center.setAlarmSourceListener(entry->alarm, true);
    entry->center.enableAlarmSourceListener(true);
    return 0;
}

int SDK_MessageCenter_Open(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<MessageCenterEntry> entry;
    if (const int r = findEntry(handle, entry); r != 0)
        return r;
    return entry->center.open();
}

// The handle stays registered after this call; SDK_MessageCenter_Uninit is what gives it up. With
// no result to return, a bad handle is passed over silently.
void SDK_MessageCenter_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return; // left unrun
    std::shared_ptr<MessageCenterEntry> entry;
    if (findEntry(handle, entry) != 0)
        return;
    entry->center.close();
}

void SDK_MessageCenter_Uninit(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return; // left unrun
    std::shared_ptr<MessageCenterEntry> entry;
    if (findEntry(handle, entry) != 0)
        return;
    // No callback after this returns; its close commands to the device follow on a release worker.
    if (closeInBackground(handle, HandleKind::MessageCenter, entry, [](MessageCenterEntry &e) { e.center.close(); })) {
        // Runs just for the call whose closeInBackground succeeded. The adapters are closed here
        // on the caller's thread, not on the worker, which is how callbacks end before the return.
        entry->channelInfo->close();
        entry->userParam->close();
        entry->alarm->close();
    }
}
