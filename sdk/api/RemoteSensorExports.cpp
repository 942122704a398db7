// The remote sensor family: a sensor's settings by key (34, 2321, 2337, 2353) with values 0 to
// 100, written as "(key,value)" and read back from the "(id,value)" groups of the reply.

#include "api/CloseInBackground.h"
#include "api/LoginRecord.h"
#include "api/Morvane.h"
#include "api/SDKHandleManager.h"
#include "services/RemoteSensorController.h"
#include "services/SensorReplyText.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {
using Sensor = std::shared_ptr<RemoteSensorController>;

bool knownKey(int key)
{
    return key == 34 || key == 2321 || key == 2337 || key == 2353;
}

int unknownKey()
{
    std::printf("unknown key!\n");
    std::fflush(stdout);
    return -8;
}
} // namespace

int SDK_RemoteSensorContrller_Open(int loginHandle, int channel, int *handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    if (const int r = manager.find(loginHandle, HandleKind::Login, login, false); r != 0)
        return r;
    if (handle == nullptr)
        return -4;
    auto sensor = std::make_shared<RemoteSensorController>();
    sensor->attachSession(login->sessionId());
    sensor->setChannel(channel);
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    manager.registerObject(value, HandleKind::RemoteSensor, sensor);
    *handle = value;
    return 0;
}

int SDK_RemoteSensorContrller_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<void> object;
    if (handle == 0 || manager.lookup(handle, HandleKind::RemoteSensor, object, false) != 0)
        return -4;
    // A call in flight may wait for the device: the object goes when it ended, not here.
    closeInBackground(handle, HandleKind::RemoteSensor, object);
    return 0;
}

int SDK_RemoteSensorContrller_SetConfig(int handle, int key, int value)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Sensor sensor;
    if (const int r = SDKHandleManager::getInstance().find(handle, HandleKind::RemoteSensor, sensor); r != 0)
        return r;
    if (value < 0 || value > 100)
        return -8;
    if (!knownKey(key))
        return unknownKey();
    const std::string text = "(" + std::to_string(key) + "," + std::to_string(value) + ")";
    if (const int r = sensor->setConfig(text); r != 0)
        return r;
    return sensor->request19012();
}

int SDK_RemoteSensorContrller_GetConfig(int handle, int key, int *value)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Sensor sensor;
    if (const int r = SDKHandleManager::getInstance().find(handle, HandleKind::RemoteSensor, sensor); r != 0)
        return r;
    if (!knownKey(key))
        return unknownKey();
    if (value == nullptr)
        return -4;
    std::string reply;
    if (const int r = sensor->getConfig("(" + std::to_string(key) + ")", reply); r != 0)
        return r;
    // A reply without a group carries no value: the caller's stays as it was.
    return lastSensorGroupValue(reply, *value) ? 0 : -501;
}
