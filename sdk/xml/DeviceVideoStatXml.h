#pragma once

// Mappers of a camera's encode qualities, ROI settings, a device's OSD and a camera's recording
// statistics. All read silently; a missing nested record is kept, a missing list child empties its
// list, and a missing "RecordDataList" keeps the record's texts.

#include "domain/TableMapperClass.h"

class DeviceOSDInfo;
class DeviceROIInfoParam;
class DeviceRecordStatReport;
class DeviceVideoEncodeQuality;

class DeviceVideoEncodeQualityXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceVideoEncodeQuality)
};

class DeviceROIInfoParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceROIInfoParam)
};

class DeviceOSDInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceOSDInfo)
};

class DeviceRecordStatReportXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceRecordStatReport)
};
