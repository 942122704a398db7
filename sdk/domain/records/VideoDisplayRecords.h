#pragma once

// Video display, OSD font, window and working mode records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/OSDRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class VideoOSDFont : public DomainRecord<380>
{
    VM_RECORD(VideoOSDFont)
    VM_FIELD(int32_t, CameraID)
    VM_FIELD(int32_t, StreamID)
    VM_FIELD(int32_t, FontID)
    VM_FIELD(int32_t, Red)
    VM_FIELD(int32_t, Green)
    VM_FIELD(int32_t, Blue)
    VM_FIELD(int32_t, Alpha)
    VM_FIELD(int32_t, Red1)
    VM_FIELD(int32_t, Green1)
    VM_FIELD(int32_t, Blue1)
    VM_FIELD(int32_t, Alpha1)
    VM_FIELD(bool, InverseFlag)
};

// The on-screen-display texts of one camera.
class VideoOSDInfo : public DomainRecord<382>
{
    VM_RECORD(VideoOSDInfo)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(RecordList<OSDInfo>, OSDInfoList)
};

// One display device.
class VideoDisplayDeviceInfo : public DomainRecord<373>
{
    VM_RECORD(VideoDisplayDeviceInfo)
    VM_TEXT(DeviceName)
    VM_TEXT(Description)
};

class VideoDisplayConfigure : public DomainRecord<374>
{
    VM_RECORD(VideoDisplayConfigure)
    VM_FIELD(bool, SupportFlag)
    VM_FIELD(bool, ShowIpFlag)
    VM_FIELD(int32_t, CaptureId)
    VM_FIELD(int32_t, InputMode)
    VM_FIELD(int32_t, InterPolation)
    VM_FIELD(int32_t, DisplayVideoSystem)
    VM_VALUE(RecordList<VideoDisplayDeviceInfo>, VideoDisplayDeviceInfoList)
    VM_FIELD(bool, VideoOutSwitchFlag)
    VM_FIELD(bool, HDMISupportFlag)
    VM_FIELD(bool, DigitaltoCVBSFlag)
};

class VideoOutAbility : public DomainRecord<384>
{
    VM_RECORD(VideoOutAbility)
    VM_FIELD(bool, VideoOutConfigurable)
    VM_FIELD(bool, SupportVideoOut)
};

class WindowModeInfo : public DomainRecord<400>
{
    VM_RECORD(WindowModeInfo)
    VM_FIELD(int32_t, WindowMode)
};

// One working mode.
class WorkingMode : public DomainRecord<401>
{
    VM_RECORD(WorkingMode)
    VM_FIELD(int32_t, ModeID)
    VM_TEXT(ModeName)
};

// The working modes a device offers.
class WorkingModeAbility : public DomainRecord<402>
{
    VM_RECORD(WorkingModeAbility)
    VM_VALUE(RecordList<WorkingMode>, WorkingModeList)
};
