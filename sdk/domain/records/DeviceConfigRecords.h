#pragma once

// Device information, status and configuration records: access ports and the per-camera OSD, ROI, stream and
// MCU lists here; product data and settings in DeviceConfigProductRecords.h, date and time and recording
// statistics in DeviceConfigTimeStatsRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DeviceConfigProductRecords.h"
#include "domain/records/DeviceConfigSharedRecords.h"
#include "domain/records/DeviceConfigTimeStatsRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateSharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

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
