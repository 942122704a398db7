// The device controller family (raw binary commands, restart, reset, record control, blind
// areas), device snapshots and the recorder's channel list.
//
// A device controller handle of any of the three families (device, recorder, camera) serves
// the device exports: all three are device controllers.

#include "api/CloseInBackground.h"
#include "api/DeviceStructConversion.h"
#include "api/LoginRecord.h"
#include "api/Morvane.h"
#include "api/PlaybackStructConversion.h"
#include "api/SDKHandleManager.h"
#include "api/StructText.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "services/SDK_DeviceController.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
using Device = std::shared_ptr<SDK_DeviceController>;

int unknownCode()
{
    std::printf("unknown ctrl!\n");
    std::fflush(stdout);
    return -8;
}

// The common opening for a handle of any device controller family.
int findDevice(int handle, Device &out)
{
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    if (handle == 0)
        return -4;
    const HandleKind kind = manager.kindOf(handle);
    if (kind != HandleKind::DeviceController && kind != HandleKind::NVRDeviceController &&
        kind != HandleKind::IPCDeviceController)
        return manager.isHandleValid(handle) ? -4 : -3;
    return manager.find(handle, kind, out);
}

// Creates a facade of the family on the login's session and registers it.
template <class Facade> int openDevice(int loginHandle, int *handle, HandleKind kind, bool checkValid)
{
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    if (const int r = manager.find(loginHandle, HandleKind::Login, login, checkValid); r != 0)
        return r;
    if (handle == nullptr)
        return -4;
    std::shared_ptr<SDK_DeviceController> device = std::make_shared<Facade>();
    device->attachSession(login->sessionId());
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    manager.registerObject(value, kind, device);
    *handle = value;
    return 0;
}
} // namespace

int SDK_DeviceController_Open(int loginHandle, int *handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return openDevice<SDK_DeviceController>(loginHandle, handle, HandleKind::DeviceController, true);
}

int SDK_NVRDeviceController_Open(int loginHandle, int *handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return openDevice<SDK_NVRDeviceController>(loginHandle, handle, HandleKind::NVRDeviceController, true);
}

int SDK_IPCDeviceController_Open(int loginHandle, int *handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return openDevice<SDK_IPCDeviceController>(loginHandle, handle, HandleKind::IPCDeviceController, false);
}

int SDK_DeviceController_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<void> object;
    if (const int r = manager.lookup(handle, HandleKind::DeviceController, object); r != 0)
        return r;
    // A call in flight may wait for the device: the object goes when it ended, not here.
    closeInBackground(handle, HandleKind::DeviceController, object);
    return 0;
}

int SDK_NVRDeviceController_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    if (handle == 0)
        return -4;
    if (!manager.isHandleValid(handle))
        return -3;
    // A valid handle of another family is not a recorder controller: nothing to close.
    std::shared_ptr<void> object;
    if (manager.lookup(handle, HandleKind::NVRDeviceController, object) == 0)
        closeInBackground(handle, HandleKind::NVRDeviceController, object);
    return 0;
}

int SDK_IPCDeviceController_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<void> object;
    if (handle == 0 || manager.lookup(handle, HandleKind::IPCDeviceController, object, false) != 0)
        return -4;
    closeInBackground(handle, HandleKind::IPCDeviceController, object);
    return 0;
}

int SDK_DeviceController_Ctrl(int handle, int value, int commandId, const unsigned char *request, int requestLength,
                              unsigned char *reply, int replySize, int *replyLength)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Device device;
    if (const int r = findDevice(handle, device); r != 0)
        return r;
    int length = replyLength ? *replyLength : 0;
    const int r = device->impl().ctrl(value, commandId, request, requestLength, reply, replySize, length);
    if (replyLength)
        *replyLength = length;
    return r;
}

int SDK_DeviceController_GetConfig(int handle, int value, int commandId, unsigned char *reply, int replySize,
                                   int *replyLength)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Device device;
    if (const int r = findDevice(handle, device); r != 0)
        return r;
    int length = replyLength ? *replyLength : 0;
    const int r = device->impl().getConfig(value, commandId, reply, replySize, length);
    if (replyLength)
        *replyLength = length;
    return r;
}

int SDK_DeviceController_SetConfig(int handle, int value, int commandId, const unsigned char *request,
                                   int requestLength)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Device device;
    if (const int r = findDevice(handle, device); r != 0)
        return r;
    return device->impl().setConfig(value, commandId, request, requestLength);
}

int SDK_DeviceController_Restart(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Device device;
    if (const int r = findDevice(handle, device); r != 0)
        return r;
    return device->restart();
}

int SDK_DeviceController_Reset(int handle, unsigned int *items)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Device device;
    if (const int r = findDevice(handle, device); r != 0)
        return r;
    if (items == nullptr)
        return -4;
    // A count beyond any item list a device takes (a caller's -1 included) is refused before
    // anything past element 0 is read.
    if (items[0] > kMaxCountedItems)
        return -8;
    std::vector<int32_t> list;
    for (unsigned int i = 1; i <= items[0]; ++i)
        list.push_back(static_cast<int32_t>(items[i]));
    return device->reset(list);
}

int SDK_DeviceController_RecordCtrl(int handle, RecordCtrlInfo info)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Device device;
    if (const int r = findDevice(handle, device); r != 0)
        return r;
    RecordInfo record;
    structToRecord(&info, &record);
    if (info.Operation < 1 || info.Operation > 5)
        return unknownCode();
    return device->recordCtrl(info.Operation, record);
}

int SDK_DeviceController_BlindCtrl(int handle, int code, int channel, int value, void *area)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Device device;
    if (const int r = findDevice(handle, device); r != 0)
        return r;
    if (code < 1 || code > 7)
        return unknownCode();
    const bool needsStruct = code == 1 || code == 2 || code == 6 || code == 7;
    if (needsStruct && area == nullptr)
        return -4;
    DeviceControllerImpl &impl = device->impl();
    switch (code) {
    case 1:
    case 2: {
        BlindAreaParam record;
        structToRecord(static_cast<const BlindAreaParamInfo *>(area), &record);
        return impl.blindCtrl(code, channel, &record, 0, nullptr);
    }
    case 6: {
        RecordList<BlindAreaParam> list;
        structToRecord(static_cast<const BlindAreaListInfo *>(area), &list);
        return impl.blindCtrl(code, channel, nullptr, 0, &list);
    }
    case 7: {
        RecordList<BlindAreaParam> list;
        const int r = impl.blindCtrl(code, channel, nullptr, 0, &list);
        if (r == 0)
            recordToStruct(&list, static_cast<BlindAreaListInfo *>(area));
        return r;
    }
    default: // 3 to 5: ints only
        return impl.blindCtrl(code, channel, nullptr, value, nullptr);
    }
}

int SDK_SnapshotPicture(int handle, int channel, int value, int timeout, unsigned char *buffer, int *length)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    if (buffer == nullptr)
        return -3;
    Device device;
    if (const int r = findDevice(handle, device); r != 0)
        return r;
    DataBuffer picture;
    if (const int r = device->impl().snapshotPicture(channel, value, timeout, picture); r != 0)
        return r;
    const int size = picture.getDataLength() > 0 ? picture.getDataLength() : 0;
    // A length above 0 on entry is the buffer's size.
    if (length != nullptr && *length > 0 && size > *length)
        return -10;
    if (size > 0)
        std::memcpy(buffer, picture.getData(), static_cast<size_t>(size));
    if (length != nullptr)
        *length = size;
    return 0;
}

int SDK_NVRDeviceController_GetChanenlInfo(int handle, ChannelInfoList *channels)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    Device device;
    if (const int r = manager.find(handle, HandleKind::NVRDeviceController, device); r != 0)
        return r;
    RecordList<ChannelInfo> list;
    const int r = device->impl().getChannelInfo(list);
    if (r == 0)
        recordToStruct(&list, channels);
    return r;
}
