#pragma once
// The device control structs (blind areas, record control, regions of interest) and the log and
// alarm query items, converted from and to the library's records. Every conversion does nothing
// when a pointer is null; texts and counts follow StructText.h.

#include "api/Morvane.h"
#include "domain/RecordList.h"


class AlarmInfoRecordSet;
class BlindAreaParam;
class LogInfo;
class QueryInfo;
class ROIInfoParam;
class RecordInfo;

void structToRecord(const BlindAreaParamInfo *in, BlindAreaParam *record);
void recordToStruct(const BlindAreaParam *record, BlindAreaParamInfo *out);
// Entries 0 to Count - 1 (Count held to 0 ... 16), appended in order.
void structToRecord(const BlindAreaListInfo *in, RecordList<BlindAreaParam> *records);
// The first 16 records; entries beyond the count keep the caller's bytes.
void recordToStruct(const RecordList<BlindAreaParam> *records, BlindAreaListInfo *out);
// Every field but the operation code.
void structToRecord(const RecordCtrlInfo *in, RecordInfo *record);
void structToRecord(const ROIInfoListInfo *in, RecordList<ROIInfoParam> *records);
void recordToStruct(const RecordList<ROIInfoParam> *records, ROIInfoListInfo *out);
void recordToStruct(const AlarmInfoRecordSet *record, AlarmInfoData *out);
void recordToStruct(const LogInfo *record, LogInfoData *out);
// The query condition; RecordSegmentInterval keeps the record's value.
void structToRecord(const QueryConditionInfo *in, QueryInfo *record);
