#pragma once

// Device identity, display and layout records: the camera on a channel, device types, the
// device's name and clock, a recorder's monitors and live view layouts, a window's live video
// rate, where a stream is drawn and played back, the fisheye layouts a sensor supports, and a
// user's on-screen display settings for one camera.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/OSDRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class CameraDevice : public DomainRecord<59>
{
    VM_RECORD(CameraDevice)
    VM_FIELD(int32_t, ChannelId)
    VM_TEXT(CameraName)
    VM_TEXT(CameraModel)
};

class DeviceType : public DomainRecord<120>
{
    VM_RECORD(DeviceType)
    VM_FIELD(int32_t, DeviceTypeId)
    VM_TEXT(DeviceTypeName)
};

class DeviceName : public DomainRecord<817>
{
    VM_RECORD(DeviceName)
    VM_TEXT(Name)
};

// The device's clock as six plain numbers.
class DeviceTime : public DomainRecord<818>
{
    VM_RECORD(DeviceTime)
    VM_FIELD(int32_t, Year)
    VM_FIELD(int32_t, Month)
    VM_FIELD(int32_t, Day)
    VM_FIELD(int32_t, Hour)
    VM_FIELD(int32_t, Minute)
    VM_FIELD(int32_t, Second)
};

// One monitor output of a recorder, also pushed unasked by the device.
class MonitorParam : public DomainRecord<184>
{
    VM_RECORD(MonitorParam)
    VM_FIELD(int32_t, MonitorId)
    VM_FIELD(int32_t, MonitorType)
    VM_FIELD(int32_t, MonitorResolutionID)
};

// A named live view layout of one user.
class LiveVideoLayout : public DomainRecord<166>
{
    VM_RECORD(LiveVideoLayout)
    VM_TEXT(LayoutName)
    VM_TEXT(UserName)
    VM_FIELD(int32_t, AccessControlType)
    VM_FIELD(int32_t, LayoutMode)
    VM_FIELD(int32_t, LayoutWindowNum)
    VM_FIELD(int32_t, CycleScanInterval) // time between pages when the layout cycles
    VM_VALUE(RecordList<LayoutWindow>, LayoutWindowList)
};

// The rate of the live video in one window; the field has the record's name.
class LiveVideoRate : public DomainRecord<5303>
{
    VM_RECORD(LiveVideoRate)
    VM_FIELD(int32_t, DisplayId)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(int32_t, LiveVideoRate)
};

// Where one channel's stream is drawn.
class OperateLayoutVDRect : public DomainRecord<5301>
{
    VM_RECORD(OperateLayoutVDRect)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, StreamId)
    VM_VALUE(LayoutVDRectInfo, LayoutVDRectInfo)
};

// The recording of a device to play, with the stream and the window to play it in.
class OperateRecordPlayback : public DomainRecord<5306>
{
    VM_RECORD(OperateRecordPlayback)
    VM_TEXT(DeviceID)
    VM_VALUE(OperateLayoutVDRect, OperateLayoutVDRect)
};

// The fisheye layouts a sensor supports; "width" and "height" are spelt in lower case.
class FisheyeVideoLayoutSupport : public DomainRecord<4514>
{
    VM_RECORD(FisheyeVideoLayoutSupport)
    VM_FIELD(int32_t, SensorSize)
    VM_FIELD(int32_t, width)
    VM_FIELD(int32_t, height)
    VM_VALUE(RecordList<FisheyeVideoLayout>, FisheyeVideoLayoutList)
};

// A user's on-screen display settings for one camera.
class OSDUserParam : public DomainRecord<5072>
{
    VM_RECORD(OSDUserParam)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(OSDGlobalParam, OSDGlobalParam)
    VM_VALUE(RecordList<CanvasProper>, CanvasProperList)
};
