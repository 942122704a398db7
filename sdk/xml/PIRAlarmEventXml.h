#pragma once

// The passive infrared alarm (its source reset when missing, its child lines through debugPrint),
// the PIR ability flag and the network alarm settings.

#include "domain/TableMapperClass.h"

class NetworkAlarmParam;
class PIRAlarmAbility;
class PIRAlarmEvent;
class PIRAlarmSourceParam;

class PIRAlarmSourceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PIRAlarmSourceParam)
};

class PIRAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(PIRAlarmEvent)
};

class PIRAlarmAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(PIRAlarmAbility)
};

class NetworkAlarmParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetworkAlarmParam)
};
