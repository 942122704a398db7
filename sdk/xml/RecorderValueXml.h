#pragma once

// Mappers of the recorder's small records: the user event (list items "CloseVideo"), the
// extended search result (fixed texts, 16-bit port and count), the record channels of a date
// (list child "ChannelInfolist", lower-case l), the record mode and a plain integer (the layout
// played last: RecorderDisplayXml.h; the recorder's alarm events: NVRAlarmEventXml.h). All read
// silently but the user event, which logs.

#include "domain/TableMapperClass.h"

class RecordChannelReq;
class RecordMode;
class SearchDeviceInfoEx;
class UserParamEvent;
class ZQInterger;

class UserParamEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(UserParamEvent)
};

class SearchDeviceInfoExXml : public IDomainXml
{
    VM_TABLE_MAPPER(SearchDeviceInfoEx)
};

class RecordChannelReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordChannelReq)
};

class RecordModeXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordMode)
};

class ZQIntergerXml : public IDomainXml
{
    VM_TABLE_MAPPER(ZQInterger)
};
