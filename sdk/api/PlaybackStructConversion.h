#pragma once
// The interface's date and time, record segment, recorder channel list and playback frame
// structs, converted from and to the library's records. Every conversion does nothing when a
// pointer is null.

#include "api/Morvane.h"
#include "domain/RecordList.h"


class AVData;
class ChannelInfo;
class RecordTimeSegment;
class TimeStruct;

void recordToStruct(const TimeStruct *record, TimeInfo *out);
void structToRecord(const TimeInfo *in, TimeStruct *record);
void recordToStruct(const RecordTimeSegment *record, RecordTimeSegmentData *out);
void structToRecord(const RecordTimeSegmentData *in, RecordTimeSegment *record);
// The first 64 channels; each text cut to its field with its NUL kept.
void recordToStruct(const RecordList<ChannelInfo> *records, ChannelInfoList *out);
// Every listed field; offsets 12, 72 and 76 zeroed, NotWritten left as the caller had it; Data
// is the frame's payload pointer itself.
void recordToStruct(const AVData *record, RecordFrameInfo *out);
