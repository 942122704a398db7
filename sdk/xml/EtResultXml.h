#pragma once

// Mappers of the result, session, counter, schedule and serial-data protocol records
// (SplitHead to Result). All read leniently: a missing attribute reads as 0.

#include "domain/TableMapperClass.h"

class EtRS485ChannelClose;
class EtRS485ChannelReq;
class EtRS485Data;
class EtResult;
class EtResultNumber;
class EtScheduleTime;
class EtScheme;
class EtSecurity;
class EtSensorType;
class EtSessionId;
class EtSplitHead;

class EtSplitHeadXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtSplitHead)
};

class EtSessionIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtSessionId)
};

class EtSensorTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtSensorType)
};

class EtSecurityXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtSecurity)
};

class EtSchemeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtScheme)
};

// Also used by the record policy mapper for its schedule list.
class EtScheduleTimeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtScheduleTime)
};

class EtRS485DataXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRS485Data)
};

// The nested "RS485Device" child is kept when it is missing.
class EtRS485ChannelReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRS485ChannelReq)
};

class EtRS485ChannelCloseXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRS485ChannelClose)
};

class EtResultNumberXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtResultNumber)
};

class EtResultXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtResult)
};
