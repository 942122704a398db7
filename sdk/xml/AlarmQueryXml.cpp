#include "xml/AlarmQueryXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/QueryAlarmRecords.h"

#include "xml/QueryInfoXml.h"
#include "xml/TimeXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace AlarmInfoRows {
using R = AlarmInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("DeviceType", &R::getDeviceType, &R::setDeviceType),
    xmlAttr("SourceType", &R::getSourceType, &R::setSourceType),
    xmlAttr("SourceId", &R::getSourceId, &R::setSourceId),
    xmlAttr("SourceName", &R::getSourceName, &R::setSourceName),
    xmlAttr("MajorType", &R::getMajorType, &R::setMajorType),
    xmlAttr("MinorType", &R::getMinorType, &R::setMinorType),
    xmlAttr("AlarmFlag", &R::getAlarmFlag, &R::setAlarmFlag),
    xmlAttr("AlarmTime", &R::getAlarmTime, &R::setAlarmTime),
    xmlRecord<TimeStructXml, R, &R::getStructAlarmTime, &R::setStructAlarmTime>("StructAlarmTime"),
    xmlAttr("Description", &R::getDescription, &R::setDescription),
};
} // namespace AlarmInfoRows
constexpr VM_XML_TABLE(kAlarmInfoXml, "AlarmInfoXml", AlarmInfo, "AlarmInfo", AlarmInfoRows::kRows);

namespace AlarmInfoRecordSetRows {
using R = AlarmInfoRecordSet;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIP", &R::getDeviceIP, &R::setDeviceIP),
    xmlAttr("DeviceType", &R::getDeviceType, &R::setDeviceType),
    xmlAttr("SourceType", &R::getSourceType, &R::setSourceType),
    xmlAttr("SourceId", &R::getSourceId, &R::setSourceId),
    xmlAttr("MajorType", &R::getMajorType, &R::setMajorType),
    xmlAttr("MinorType", &R::getMinorType, &R::setMinorType),
    xmlAttr("Description", &R::getDescription, &R::setDescription),
    xmlRecord<TimeStructXml, R, &R::getAlarmBeginTime, &R::setAlarmBeginTime>("AlarmBeginTime"),
    xmlRecord<TimeStructXml, R, &R::getAlarmEndTime, &R::setAlarmEndTime>("AlarmEndTime"),
};
} // namespace AlarmInfoRecordSetRows
constexpr VM_XML_TABLE(kAlarmInfoRecordSetXml, "AlarmInfoRecordSetXml", AlarmInfoRecordSet,
                       "AlarmInfoRecordSet", AlarmInfoRecordSetRows::kRows);

namespace AlarmQueryInfoRows {
using R = AlarmQueryInfo;
constexpr XmlRow kRows[] = {
    xmlRecord<QueryInfoXml, R, &R::getQueryInfo, &R::setQueryInfo>("QueryInfo"),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIP", &R::getDeviceIP, &R::setDeviceIP),
    xmlAttr("SourceId", &R::getSourceId, &R::setSourceId),
    xmlAttr("SourceName", &R::getSourceName, &R::setSourceName),
    xmlAttr("MajorType", &R::getMajorType, &R::setMajorType),
    xmlAttr("MinorType", &R::getMinorType, &R::setMinorType),
};
} // namespace AlarmQueryInfoRows
constexpr VM_XML_TABLE(kAlarmQueryInfoXml, "AlarmQueryInfoXml", AlarmQueryInfo, "AlarmQueryInfo",
                       AlarmQueryInfoRows::kRows);

namespace AlarmQueryResultRows {
using R = AlarmQueryResult;
constexpr XmlRow kRows[] = {
    xmlList<AlarmInfoRecordSetXml, R, &R::getAlarmInfoList, &R::setAlarmInfoList>("AlarmInfoList"),
};
} // namespace AlarmQueryResultRows
constexpr VM_XML_TABLE(kAlarmQueryResultXml, "AlarmQueryResultXml", AlarmQueryResult, "AlarmQueryResult",
                       AlarmQueryResultRows::kRows);

namespace AlarmInfoExQueryParamRows {
using R = AlarmInfoExQueryParam;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIP", &R::getDeviceIP, &R::setDeviceIP),
    xmlAttr("SourceId", &R::getSourceId, &R::setSourceId),
    xmlAttr("SelectMode", &R::getSelectMode, &R::setSelectMode),
    xmlAttr("SourceName", &R::getSourceName, &R::setSourceName),
    xmlAttr("MajorType", &R::getMajorType, &R::setMajorType),
    xmlAttr("MinorType", &R::getMinorType, &R::setMinorType),
    xmlAttr("AlarmBeginTime", &R::getAlarmBeginTime, &R::setAlarmBeginTime),
    xmlRecord<TimeStructXml, R, &R::getAlarmBeginTimeStruct, &R::setAlarmBeginTimeStruct>(
        "AlarmBeginTimeStruct"),
    xmlAttr("AlarmEndTime", &R::getAlarmEndTime, &R::setAlarmEndTime),
    xmlRecord<TimeStructXml, R, &R::getAlarmEndTimeStruct, &R::setAlarmEndTimeStruct>("AlarmEndTimeStruct"),
};
} // namespace AlarmInfoExQueryParamRows
constexpr VM_XML_TABLE(kAlarmInfoExQueryParamXml, "AlarmInfoExQueryParamXml", AlarmInfoExQueryParam,
                       "AlarmInfoExQueryParam", AlarmInfoExQueryParamRows::kRows);

namespace AlarmLogQueryParamRows {
using R = AlarmLogQueryParam;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("SourceId", &R::getSourceId, &R::setSourceId),
    xmlAttr("StartTime", &R::getStartTime, &R::setStartTime),
    xmlAttr("EndTime", &R::getEndTime, &R::setEndTime),
    xmlAttr("AlarmType", &R::getAlarmType, &R::setAlarmType),
    xmlAttr("AlarmMajorType", &R::getAlarmMajorType, &R::setAlarmMajorType),
    xmlAttr("AlarmMinorType", &R::getAlarmMinorType, &R::setAlarmMinorType),
};
} // namespace AlarmLogQueryParamRows
constexpr VM_XML_TABLE(kAlarmLogQueryParamXml, "AlarmLogQueryParamXml", AlarmLogQueryParam,
                       "AlarmLogQueryParam", AlarmLogQueryParamRows::kRows);

namespace AlarmLogRecordSetRows {
using R = AlarmLogRecordSet;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("AlarmSrcId", &R::getAlarmSrcId, &R::setAlarmSrcId),
    xmlAttr("AlarmDescription", &R::getAlarmDescription, &R::setAlarmDescription),
    xmlAttr("AlarmType", &R::getAlarmType, &R::setAlarmType),
    xmlAttr("AlarmMajorType", &R::getAlarmMajorType, &R::setAlarmMajorType),
    xmlAttr("AlarmMinorType", &R::getAlarmMinorType, &R::setAlarmMinorType),
    xmlAttr("AlarmSourceId", &R::getAlarmSourceId, &R::setAlarmSourceId),
    xmlAttr("AlarmSourceName", &R::getAlarmSourceName, &R::setAlarmSourceName),
    xmlAttr("AlarmTime", &R::getAlarmTime, &R::setAlarmTime),
    xmlAttr("AlarmStartTime", &R::getAlarmStartTime, &R::setAlarmStartTime),
    xmlAttr("AlarmEndTime", &R::getAlarmEndTime, &R::setAlarmEndTime),
    xmlAttr("DeviceType", &R::getDeviceType, &R::setDeviceType),
    xmlAttr("EventType", &R::getEventType, &R::setEventType),
    xmlAttr("AlarmCode", &R::getAlarmCode, &R::setAlarmCode),
    xmlAttr("AlarmFlag", &R::getAlarmFlag, &R::setAlarmFlag),
};
} // namespace AlarmLogRecordSetRows
constexpr VM_XML_TABLE(kAlarmLogRecordSetXml, "AlarmLogRecordSetXml", AlarmLogRecordSet, "AlarmLogRecordSet",
                       AlarmLogRecordSetRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(AlarmInfoXml, kAlarmInfoXml)
VM_TABLE_MAPPER_DEFINE(AlarmInfoRecordSetXml, kAlarmInfoRecordSetXml)
VM_TABLE_MAPPER_DEFINE(AlarmQueryInfoXml, kAlarmQueryInfoXml)
VM_TABLE_MAPPER_DEFINE(AlarmQueryResultXml, kAlarmQueryResultXml)
VM_TABLE_MAPPER_DEFINE(AlarmInfoExQueryParamXml, kAlarmInfoExQueryParamXml)
VM_TABLE_MAPPER_DEFINE(AlarmLogQueryParamXml, kAlarmLogQueryParamXml)
VM_TABLE_MAPPER_DEFINE(AlarmLogRecordSetXml, kAlarmLogRecordSetXml)
