#include "xml/QueryInfoXml.h"

#include "domain/TableMapper.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/RecordFileQueryRecords.h"

#include "xml/AlarmIOEventXml.h"
#include "xml/TimeXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace QueryInfoRows {
using R = QueryInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("RecordMode", &R::getRecordMode, &R::setRecordMode),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlAttr("SelectMode", &R::getSelectMode, &R::setSelectMode),
    xmlRecord<TimeStructXml, R, &R::getBeginTime, &R::setBeginTime>("BeginTime"),
    xmlRecord<TimeStructXml, R, &R::getEndTime, &R::setEndTime>("EndTime"),
    xmlAttr("MajorType", &R::getMajorType, &R::setMajorType),
    xmlAttr("MinorType", &R::getMinorType, &R::setMinorType),
    xmlAttr("Precision", &R::getPrecision, &R::setPrecision),
    xmlAttr("RecordSegmentInterval", &R::getRecordSegmentInterval, &R::setRecordSegmentInterval),
};
} // namespace QueryInfoRows
constexpr VM_XML_TABLE(kQueryInfoXml, "QueryInfoXml", QueryInfo, "QueryInfo", QueryInfoRows::kRows);

namespace QueryResultRows {
using R = QueryResult;
constexpr XmlRow kRows[] = {
    xmlAttr("BeginIndex", &R::getBeginIndex, &R::setBeginIndex),
    xmlAttr("EndIndex", &R::getEndIndex, &R::setEndIndex),
    xmlAttr("TotalSize", &R::getTotalSize, &R::setTotalSize),
};
} // namespace QueryResultRows
constexpr VM_XML_TABLE(kQueryResultXml, "QueryResultXml", QueryResult, "QueryResult", QueryResultRows::kRows);

namespace RecordQueryConditionRows {
using R = RecordQueryCondition;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlAttr("RecordBeginTime", &R::getRecordBeginTime, &R::setRecordBeginTime),
    xmlRecord<TimeStructXml, R, &R::getStructRecordBeginTime, &R::setStructRecordBeginTime>(
        "StructRecordBeginTime"),
    xmlAttr("RecordEndTime", &R::getRecordEndTime, &R::setRecordEndTime),
    xmlRecord<TimeStructXml, R, &R::getStructRecordEndTime, &R::setStructRecordEndTime>(
        "StructRecordEndTime"),
    xmlAttr("RecordSegmentInterval", &R::getRecordSegmentInterval, &R::setRecordSegmentInterval),
    xmlAttr("RecordQueryTimePrecision", &R::getRecordQueryTimePrecision, &R::setRecordQueryTimePrecision),
    xmlAttr("LockFlag", &R::getLockFlag, &R::setLockFlag),
    xmlAttr("AlarmFlag", &R::getAlarmFlag, &R::setAlarmFlag),
    xmlList<AlarmExTypeXml, R, &R::getAlarmExTypeList, &R::setAlarmExTypeList>("AlarmExTypeList"),
};
} // namespace RecordQueryConditionRows
constexpr VM_XML_TABLE(kRecordQueryConditionXml, "RecordQueryConditionXml", RecordQueryCondition,
                       "RecordQueryCondition", RecordQueryConditionRows::kRows);

namespace RecordQueryInfoRows {
using R = RecordQueryInfo;
constexpr XmlRow kRows[] = {
    xmlRecord<QueryInfoXml, R, &R::getQueryInfo, &R::setQueryInfo>("QueryInfo"),
    xmlAttr("ChannelId", &R::getChannelId, &R::setChannelId),
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceIp", &R::getDeviceIp, &R::setDeviceIp),
    xmlAttr("RecordSegmentInterval", &R::getRecordSegmentInterval, &R::setRecordSegmentInterval),
    xmlAttr("LockFlag", &R::getLockFlag, &R::setLockFlag),
    xmlAttr("RecordQueryTimePrecision", &R::getRecordQueryTimePrecision, &R::setRecordQueryTimePrecision),
    xmlAttr("Type", &R::getType, &R::setType),
};
} // namespace RecordQueryInfoRows
constexpr VM_XML_TABLE(kRecordQueryInfoXml, "RecordQueryInfoXml", RecordQueryInfo, "RecordQueryInfo",
                       RecordQueryInfoRows::kRows);

namespace RecordQueryResultRows {
using R = RecordQueryResult;
constexpr XmlRow kRows[] = {
    xmlList<RecordTimeSegmentXml, R, &R::getRecordTimeSegmentList, &R::setRecordTimeSegmentList>(
        "RecordTimeSegmentList"),
};
} // namespace RecordQueryResultRows
constexpr VM_XML_TABLE(kRecordQueryResultXml, "RecordQueryResultXml", RecordQueryResult, "RecordQueryResult",
                       RecordQueryResultRows::kRows);

namespace RecordTimeSegmentRows {
using R = RecordTimeSegment;
constexpr XmlRow kRows[] = {
    xmlRecord<TimeStructXml, R, &R::getRecordBeginTime, &R::setRecordBeginTime>("RecordBeginTime"),
    xmlRecord<TimeStructXml, R, &R::getRecordEndTime, &R::setRecordEndTime>("RecordEndTime"),
    xmlAttr("RecordDataLength", &R::getRecordDataLength, &R::setRecordDataLength),
    xmlAttr("Lock", &R::getLock, &R::setLock),
    xmlAttr("AlarmRecord", &R::getAlarmRecord, &R::setAlarmRecord),
    xmlAttr("VideoEncoderType", &R::getVideoEncoderType, &R::setVideoEncoderType),
};
} // namespace RecordTimeSegmentRows
constexpr VM_XML_TABLE(kRecordTimeSegmentXml, "RecordTimeSegmentXml", RecordTimeSegment, "RecordTimeSegment",
                       RecordTimeSegmentRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(QueryInfoXml, kQueryInfoXml)
VM_TABLE_MAPPER_DEFINE(QueryResultXml, kQueryResultXml)
VM_TABLE_MAPPER_DEFINE(RecordQueryConditionXml, kRecordQueryConditionXml)
VM_TABLE_MAPPER_DEFINE(RecordQueryInfoXml, kRecordQueryInfoXml)
VM_TABLE_MAPPER_DEFINE(RecordQueryResultXml, kRecordQueryResultXml)
VM_TABLE_MAPPER_DEFINE(RecordTimeSegmentXml, kRecordTimeSegmentXml)
