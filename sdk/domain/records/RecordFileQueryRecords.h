#pragma once

// Record file, record query and log query records. The record files and their search (RecordFile,
// RecordFileEx, RecordFileSearchParam, RecordSummaryInfo, RecordQueryCondition) are in
// RecordFileQueryFileRecords.h, playback control and replies (PlayException, RecordStreamCtrlInfo,
// RecordStreamResponseInfo, Response, ResponseInfo) in RecordFileQueryPlaybackRecords.h; this header
// includes both.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/RecordFileQueryFileRecords.h"
#include "domain/records/RecordFileQueryPlaybackRecords.h"
#include "domain/records/RecordFileQuerySharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class RecordQueryInfo : public DomainRecord<1119>
{
    VM_RECORD(RecordQueryInfo)
    VM_VALUE(::QueryInfo, QueryInfo)
    VM_FIELD(int32_t, ChannelId)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, RecordSegmentInterval)
    VM_FIELD(bool, LockFlag)
    VM_FIELD(int32_t, RecordQueryTimePrecision)
    VM_FIELD(int32_t, Type)
};

class LogQueryInfo : public DomainRecord<1113>
{
    VM_RECORD(LogQueryInfo)
    VM_VALUE(::QueryInfo, QueryInfo)
    VM_FIELD(int32_t, ChannelId)
    VM_TEXT(UserName)
    VM_FIELD(int32_t, SelectMode)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
};
