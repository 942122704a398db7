#include "xml/DiskAlarmParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/MotionDetectionRecords.h"

#include "xml/AlarmOutActionXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kDiskAlarmParamRows[] = {
    xmlAttr("DiskFullAlarmCheckFlag", &DiskAlarmParam::getDiskFullAlarmCheckFlag,
            &DiskAlarmParam::setDiskFullAlarmCheckFlag),
    xmlAttr("MaxDiskPercent", &DiskAlarmParam::getMaxDiskPercent, &DiskAlarmParam::setMaxDiskPercent),
    xmlAttr("MinDiskPercent", &DiskAlarmParam::getMinDiskPercent, &DiskAlarmParam::setMinDiskPercent),
    xmlAttr("DiskErrorAlarmCheckFlag", &DiskAlarmParam::getDiskErrorAlarmCheckFlag,
            &DiskAlarmParam::setDiskErrorAlarmCheckFlag),
};
constexpr VM_XML_TABLE(kDiskAlarmParamXml, "DiskAlarmParamXml", DiskAlarmParam, "DiskAlarmParam",
                       kDiskAlarmParamRows);

constexpr XmlRow kDiskAlarmParamV2Rows[] = {
    xmlAttr("Interval", &DiskAlarmParamV2::getInterval, &DiskAlarmParamV2::setInterval),
    xmlAttr("AlarmThreshold", &DiskAlarmParamV2::getAlarmThreshold, &DiskAlarmParamV2::setAlarmThreshold),
    xmlAttr("AlarmEnableFlag", &DiskAlarmParamV2::getAlarmEnableFlag, &DiskAlarmParamV2::setAlarmEnableFlag),
    xmlList<AlarmOutActionXml, DiskAlarmParamV2, &DiskAlarmParamV2::getAlarmOutActionList,
            &DiskAlarmParamV2::setAlarmOutActionList>("AlarmOutActionList"),
    xmlList<AlarmPTZActionXml, DiskAlarmParamV2, &DiskAlarmParamV2::getAlarmPTZActionList,
            &DiskAlarmParamV2::setAlarmPTZActionList>("AlarmPTZActionList"),
};
constexpr VM_XML_TABLE(kDiskAlarmParamV2Xml, "DiskAlarmParamV2Xml", DiskAlarmParamV2, "DiskAlarmParamV2",
                       kDiskAlarmParamV2Rows);
} // namespace

VM_TABLE_MAPPER_DEFINE(DiskAlarmParamXml, kDiskAlarmParamXml)
VM_TABLE_MAPPER_DEFINE(DiskAlarmParamV2Xml, kDiskAlarmParamV2Xml)
