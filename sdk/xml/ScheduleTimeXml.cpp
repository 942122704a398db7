#include "xml/ScheduleTimeXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/RecordingScheduleRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include "xml/HostNetworkXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace ScheduleTimeRows {
using R = ScheduleTime;
constexpr XmlRow kRows[] = {
    xmlAttr("WeekDay", &R::getWeekDay, &R::setWeekDay),
    xmlAttr("StartTime", &R::getStartTime, &R::setStartTime),
    xmlAttr("EndTime", &R::getEndTime, &R::setEndTime),
};
} // namespace ScheduleTimeRows
constexpr VM_XML_TABLE(kScheduleTimeXml, "ScheduleTimeXml", ScheduleTime, "ScheduleTime",
                       ScheduleTimeRows::kRows);

namespace ScheduleTimeParamRows {
using R = ScheduleTimeParam;
constexpr XmlRow kRows[] = {
    xmlList<ScheduleTimeXml, R, &R::getScheduleTimeList, &R::setScheduleTimeList>("ScheduleTimeList"),
};
} // namespace ScheduleTimeParamRows
constexpr VM_XML_TABLE(kScheduleTimeParamXml, "ScheduleTimeParamXml", ScheduleTimeParam, "ScheduleTimeParam",
                       ScheduleTimeParamRows::kRows);

namespace ScheduleWeekRows {
using R = ScheduleWeek;
constexpr XmlRow kRows[] = {
    xmlAttr("WeekDay", &R::getWeekDay, &R::setWeekDay),
    xmlList<ScheduleTimeXml, R, &R::getScheduleTimeList, &R::setScheduleTimeList>("ScheduleTimeList"),
};
} // namespace ScheduleWeekRows
constexpr VM_XML_TABLE(kScheduleWeekXml, "ScheduleWeekXml", ScheduleWeek, "ScheduleWeek",
                       ScheduleWeekRows::kRows);

namespace ScheduleTimeSegmentRows {
using R = ScheduleTimeSegment;
constexpr XmlRow kRows[] = {
    xmlAttr("BeginTime", &R::getBeginTime, &R::setBeginTime),
    xmlAttr("EndTime", &R::getEndTime, &R::setEndTime),
};
} // namespace ScheduleTimeSegmentRows
constexpr VM_XML_TABLE(kScheduleTimeSegmentXml, "ScheduleTimeSegmentXml", ScheduleTimeSegment,
                       "ScheduleTimeSegment", ScheduleTimeSegmentRows::kRows);

namespace ScheduleRecordPolicyRows {
using R = ScheduleRecordPolicy;
constexpr XmlRow kRows[] = {
    xmlAttr("ScheduleRecordOpen", &R::getScheduleRecordOpen, &R::setScheduleRecordOpen),
    xmlAttr("ScheduleRecordType", &R::getScheduleRecordType, &R::setScheduleRecordType),
    xmlRecord<ScheduleTimeParamXml, R, &R::getScheduleTimeParam, &R::setScheduleTimeParam>(
        "ScheduleTimeParam"),
};
} // namespace ScheduleRecordPolicyRows
constexpr VM_XML_TABLE(kScheduleRecordPolicyXml, "ScheduleRecordPolicyXml", ScheduleRecordPolicy,
                       "ScheduleRecordPolicy", ScheduleRecordPolicyRows::kRows);

namespace ScheduleRecordParamRows {
using R = ScheduleRecordParam;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("EnableRecord", &R::getEnableRecord, &R::setEnableRecord),
    xmlAttr("ScheduleRecordType", &R::getScheduleRecordType, &R::setScheduleRecordType),
    xmlRecord<ScheduleTimeParamXml, R, &R::getScheduleTimeParam, &R::setScheduleTimeParam>(
        "ScheduleTimeParam"),
    xmlAttr("EnableRecordAudio", &R::getEnableRecordAudio, &R::setEnableRecordAudio),
};
} // namespace ScheduleRecordParamRows
constexpr VM_XML_TABLE(kScheduleRecordParamXml, "ScheduleRecordParamXml", ScheduleRecordParam,
                       "ScheduleRecordParam", ScheduleRecordParamRows::kRows);

namespace ScanRegistersParamRows {
using R = ScanRegistersParam;
constexpr XmlRow kRows[] = {
    xmlAttr("EnableFlag", &R::getEnableFlag, &R::setEnableFlag),
    xmlAttr("OSDTopX", &R::getOSDTopX, &R::setOSDTopX),
    xmlAttr("OSDTopY", &R::getOSDTopY, &R::setOSDTopY),
    xmlAttr("DisplayNum", &R::getDisplayNum, &R::setDisplayNum),
    xmlValues("OSDCameraList", "OSDCamera", &R::getOSDCameraList, &R::setOSDCameraList),
    xmlRecord<ExternInterfaceXml, R, &R::getExternInterface, &R::setExternInterface>("ExternInterface"),
};
} // namespace ScanRegistersParamRows
constexpr VM_XML_TABLE(kScanRegistersParamXml, "ScanRegistersParamXml", ScanRegistersParam,
                       "ScanRegistersParam", ScanRegistersParamRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(ScheduleTimeXml, kScheduleTimeXml)
VM_TABLE_MAPPER_DEFINE(ScheduleTimeParamXml, kScheduleTimeParamXml)
VM_TABLE_MAPPER_DEFINE(ScheduleWeekXml, kScheduleWeekXml)
VM_TABLE_MAPPER_DEFINE(ScheduleTimeSegmentXml, kScheduleTimeSegmentXml)
VM_TABLE_MAPPER_DEFINE(ScheduleRecordPolicyXml, kScheduleRecordPolicyXml)
VM_TABLE_MAPPER_DEFINE(ScheduleRecordParamXml, kScheduleRecordParamXml)
VM_TABLE_MAPPER_DEFINE(ScanRegistersParamXml, kScanRegistersParamXml)
