// Login, logout and the connection-state callback.

#include "api/CloseInBackground.h"
#include "api/DeferredRelease.h"
#include "api/LoginInfoConversion.h"
#include "api/LoginRecord.h"
#include "api/Morvane.h"
#include "api/SDKHandleManager.h"
#include "api/SessionHeartBeat.h"
#include "domain/records/SmallCommandRecords.h"
#include "protocol/DeviceSessionManager.h"
#include "protocol/RecordRequest.h"
#include "protocol/SDK_DeviceSessionCreator.h"
#include "protocol/TransferFactoryMap.h"
#include "services/SDK_DeviceController.h"

#include <memory>

namespace {
// The device's own summary on a new session (for all channels), read by a device controller
// that lives for this one read.
int askSummary(int sessionId, DeviceSummaryInfo &summary)
{
    SDK_DeviceController device;
    if (!device.attachSession(sessionId))
        return -3;
    return device.getDeviceSummaryInfo(summary);
}
} // namespace

int SDK_Login(int *handle, LoginInfo *info, int timeout)
{
    if (!info || !handle)
        return -4;
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding; // the process is ending
    // Before SDK_Init no transfer factory is registered: "Network protocol was not supported."
    if (!TransferFactoryMap::getInstance()->getFactory(kTCPTransferType))
        return -217;
    DeviceInfoEx device;
    loginInfoToDevice(*info, device);
    int sessionId = 0;
    if (const int r = SDK_DeviceSessionCreator::createSession(device, timeout, sessionId); r != 0)
        return r;
    DeviceSummaryInfo summary;
    if (const int r = askSummary(sessionId, summary); r != 0) {
        SDK_DeviceSessionCreator::destroySession(sessionId);
        return r;
    }
    device.setDeviceType(summary.getDeviceType());
    device.setDeviceID(summary.getDeviceId());
    device.setDeviceName(summary.getDeviceName());

    SDKHandleManager &manager = SDKHandleManager::getInstance();
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0) {
        SDK_DeviceSessionCreator::destroySession(sessionId);
        return r;
    }
    *handle = value;
    manager.registerObject(value, HandleKind::Login, std::make_shared<SDKController>(sessionId, device));
    SessionHeartBeat::getInstance().ensureRunning();
    return 0;
}

int SDK_Logout(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    if (const int r = manager.find(handle, HandleKind::Login, login); r != 0)
        return r == -4 && handle != 0 ? 0 : r;
    // The login goes in every case. Its logout runs on a release worker after the ends of this
    // session asked before it (their close commands use it; other devices' ends are not waited
    // for); the session's own error is reported
    // when the device answers within kEndBoundMs, and 0 (the login has ended) when it has not.
    manager.removeObject(handle, HandleKind::Login);
    const int session = login->markLoggedOut();
    return runBounded([session] { return SDK_DeviceSessionCreator::destroySession(session); }, kEndBoundMs, 0,
                      true, session);
}

int SDK_SetDeviceConnectStateClk(int handle, DeviceConnectStateCallback callback, SDKUserData user)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Borrowed<SDKController> login;
    if (const int r = SDKHandleManager::getInstance().borrow(handle, HandleKind::Login, login); r != 0)
        return r == -4 && handle != 0 ? 0 : r;
    login->setCallback(callback, user);
    return 0;
}
