// The PTZ family: one controller per channel of a login, driven by numbered commands 1 to 42.

#include "api/CloseInBackground.h"
#include "api/LoginRecord.h"
#include "api/Morvane.h"
#include "api/PTZStructConversion.h"
#include "api/SDKHandleManager.h"
#include "services/SDK_PTZController.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// Commands whose data pointer is read or written: -4 when it is null.
bool needsData(int command)
{
    switch (command) {
    case 1: case 10: case 11: case 13: case 14: case 15: case 16: case 17: case 18:
    case 19: case 23: case 24: case 28: case 29: case 33: case 34: case 35:
        return true;
    default:
        return false;
    }
}

const int *ints(const void *data)
{
    return static_cast<const int *>(data);
}

std::string nameText(const void *data)
{
    return std::string(static_cast<const char *>(data));
}

template <class Record, class Struct>
int fillList(SDK_PTZController &ptz, int (SDK_PTZController::*get)(RecordList<Record> &), void *data)
{
    RecordList<Record> records;
    const int r = (ptz.*get)(records);
    // Filled whenever something came back; an empty list leaves the caller's struct alone.
    if (!records.empty())
        recordToStruct(&records, static_cast<Struct *>(data));
    return r;
}

int control(SDK_PTZController &ptz, int command, int p, void *data)
{
    switch (command) {
    case 1:
        return ptz.rotate(ints(data)[0], ints(data)[1], ints(data)[2]);
    case 2:
        return ptz.operation(2, {p});
    case 10:
    case 15:
        return ptz.operation(command, {ints(data)[0], ints(data)[1], ints(data)[2]});
    case 11: {
        PTZKeeper keeper;
        const int r = ptz.getKeeper(keeper);
        if (r == 0)
            recordToStruct(&keeper, static_cast<PTZKeeperInfo *>(data));
        return r;
    }
    case 13: {
        float pan = 0, tilt = 0, zoom = 0;
        int direction = 0;
        const int r = ptz.getPosition(pan, tilt, zoom, direction);
        unsigned char *out = static_cast<unsigned char *>(data);
        std::memcpy(out, &pan, 4);
        std::memcpy(out + 4, &tilt, 4);
        std::memcpy(out + 8, &zoom, 4);
        std::memcpy(out + 12, &direction, 4);
        return r;
    }
    case 14: {
        const unsigned char *in = static_cast<const unsigned char *>(data);
        int a = 0;
        float x = 0, y = 0, z = 0;
        std::memcpy(&a, in, 4);
        std::memcpy(&x, in + 4, 4);
        std::memcpy(&y, in + 8, 4);
        std::memcpy(&z, in + 12, 4);
        return ptz.setPosition(a, x, y, z);
    }
    case 16: {
        EtInfraredParam param;
        const int r = ptz.getInfrared(param);
        if (r == 0)
            recordToStruct(&param, static_cast<InfraredParamInfo *>(data));
        return r;
    }
    case 17: {
        EtInfraredParam param;
        structToRecord(static_cast<const InfraredParamInfo *>(data), &param);
        return ptz.setInfrared(param);
    }
    case 18:
    case 23:
    case 28:
    case 34:
        return ptz.operation(command, {p}, nameText(data));
    case 19: {
        RecordList<PTZPreset> presets;
        const int r = ptz.getPresetList(presets);
        if (r == 0)
            recordToStruct(&presets, static_cast<PTZPresetListInfo *>(data));
        return r;
    }
    case 24:
        return fillList<PTZTrack, PTZTrackListInfo>(ptz, &SDK_PTZController::getTrackList, data);
    case 29:
        return fillList<PTZScan, PTZScanListInfo>(ptz, &SDK_PTZController::getScanList, data);
    case 35:
        return fillList<PTZTour, PTZTourListInfo>(ptz, &SDK_PTZController::getTourList, data);
    case 33: {
        const auto *info = static_cast<const PTZTourPointInfo *>(data);
        PTZTourPoint point;
        point.setPresetId(info->PresetId);
        point.setSpeedValue(info->SpeedValue);
        point.setStopTime(info->StopTime);
        return ptz.setTourPoint(point);
    }
    case 38:
        return ptz.stopPTZ();
    default:
        return ptz.operation(command, {p});
    }
}
} // namespace

int SDK_PTZController_OpenPTZ(int loginHandle, int channel, int *handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    if (const int r = manager.find(loginHandle, HandleKind::Login, login); r != 0)
        return r;
    if (!handle)
        return -4;
    auto ptz = std::make_shared<SDK_PTZController>();
    ptz->attachSession(login->sessionId());
    ptz->setCameraId(channel);
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    *handle = value;
    manager.registerObject(value, HandleKind::PTZController, ptz);
    // The handle stays registered when the open fails; the caller closes it.
    return ptz->open();
}

int SDK_PTZController_ClosePTZ(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDK_PTZController> ptz;
    if (const int r = manager.find(handle, HandleKind::PTZController, ptz); r != 0)
        return r == -4 && handle != 0 ? 0 : r;
    // The close waits for queued operations and a settle pause before it tells the device; all of
    // it runs on a release worker, so its answer cannot be the result.
    closeInBackground(handle, HandleKind::PTZController, ptz, [](SDK_PTZController &p) { p.close(); });
    return 0;
}

int SDK_PTZController_Ctrl(int handle, int command, int parameter, void *data)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Borrowed<SDK_PTZController> ptz;
    if (const int r = SDKHandleManager::getInstance().borrow(handle, HandleKind::PTZController, ptz); r != 0)
        return r;
    if (command < 1 || command > 42) {
        std::printf("unknown ctrl!\n");
        std::fflush(stdout);
        return -8;
    }
    if (needsData(command) && !data)
        return -4;
    return control(*ptz, command, parameter, data);
}
