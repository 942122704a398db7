#pragma once

// Device information, status and configuration records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DeviceConfigSharedRecords.h"
#include "domain/records/DiskResourceRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateSharedRecords.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The overlay of cash register data on the video of chosen cameras.
class CashRegistersParam : public DomainRecord<66>
{
    VM_RECORD(CashRegistersParam)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, OSDTopX)
    VM_FIELD(int32_t, OSDTopY)
    VM_FIELD(int32_t, OSDLanguage)
    VM_FIELD(int32_t, Model)
    VM_VALUE(std::vector<int32_t>, OSDCameraList)
    VM_VALUE(::ExternInterface, ExternInterface)
};

class DeviceProductInfo : public DomainRecord<112>
{
    VM_RECORD(DeviceProductInfo)
    VM_TEXT(DeviceIp)
    VM_TEXT(DeviceBarCode)
};

// A configuration command by its command numbers.
class DeviceConfigureInfo : public DomainRecord<101>
{
    VM_RECORD(DeviceConfigureInfo)
    VM_FIELD(int32_t, PrimaryCommandID)
    VM_FIELD(int32_t, SubCommandID)
};

class DeviceServiceParam : public DomainRecord<118>
{
    VM_RECORD(DeviceServiceParam)
    VM_FIELD(bool, AlarmCenterStartFlag)
};

class CommunicationParam : public DomainRecord<81>
{
    VM_RECORD(CommunicationParam)
    VM_FIELD(int32_t, IPProtoFlag)
};

class DeviceResetCommandInfo : public DomainRecord<114>
{
    VM_RECORD(DeviceResetCommandInfo)
    VM_VALUE(std::vector<int32_t>, HoldTypeList)
};

class DeviceDateTime : public DomainRecord<102>
{
    VM_RECORD(DeviceDateTime)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, TimeZone)
    VM_FIELD(int32_t, DataFormat)
    VM_FIELD(int32_t, TimeFormat)
    VM_FIELD(uint8_t, DTSOpenFlag)
    VM_FIELD(int32_t, BeginXun)
    VM_FIELD(int32_t, BeginMonth)
    VM_FIELD(int32_t, BeginWeekly)
    VM_FIELD(int32_t, BeginWeekDays)
    VM_TEXT(BeginTime)
    VM_FIELD(int32_t, EndXun)
    VM_FIELD(int32_t, EndMonth)
    VM_FIELD(int32_t, EndWeekly)
    VM_FIELD(int32_t, EndWeekDays)
    VM_TEXT(EndTime)
};

class DeviceImageFormat : public DomainRecord<104>
{
    VM_RECORD(DeviceImageFormat)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, ImageFormatId)
};

class DeviceOSDInfo : public DomainRecord<109>
{
    VM_RECORD(DeviceOSDInfo)
    VM_FIELD(int32_t, PositionOSDType)
    VM_VALUE(::OSDPrintTime, OSDPrintTime)
    VM_VALUE(RecordList<VideoOSDInfo>, VideoOSDInfoList)
};

// The regions of interest of one camera.
class DeviceROIInfoParam : public DomainRecord<115>
{
    VM_RECORD(DeviceROIInfoParam)
    VM_VALUE(::CameraInfo, CameraInfo)
    VM_VALUE(RecordList<ROIInfoParam>, ROIInfoParamList)
};

// The streams of a device.
class DeviceAVStreamParam : public DomainRecord<99>
{
    VM_RECORD(DeviceAVStreamParam)
    VM_TEXT(DeviceId)
    VM_VALUE(RecordList<AVStreamParam>, AVStreamParamList)
};

class DeviceMcuInfo : public DomainRecord<107>
{
    VM_RECORD(DeviceMcuInfo)
    VM_VALUE(RecordList<McuInfo>, McuInfoList)
};

// The recording statistics of one camera.
class DeviceRecordStatReport : public DomainRecord<113>
{
    VM_RECORD(DeviceRecordStatReport)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, AvgDataSpeed)
    VM_FIELD(bool, EnoughSpace)
    VM_FIELD(bool, CycleWrite)
    VM_FIELD(int32_t, RecordLeftDays)
    VM_FIELD(int32_t, DeviceGroupId)
    VM_FIELD(int32_t, RecordSaveDays)
    VM_VALUE(std::set<std::string>, RecordDataList) // each text once, ascending byte order
    VM_FIELD(int32_t, UpdateTime)
};

// A periodic broadcast by the device.
class BroadcastParam : public DomainRecord<56>
{
    VM_RECORD(BroadcastParam)
    VM_FIELD(bool, BroadcastEnableFlag)
    VM_FIELD(uint16_t, BroadcastPort)
    VM_FIELD(int32_t, BroadcastInterval)
    VM_FIELD(int32_t, ReserveValue1)
    VM_FIELD(int32_t, ReserveValue2)
    VM_FIELD(int32_t, ReserveValue3)
};
