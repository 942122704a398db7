#pragma once

// Protocol records of the last PTZ state, a user's PTZ settings and thermal operations; ProtocolNodeRecords.h
// includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The last PTZ state; named "EtPTZLastStateConfig" alone and "PTZLastStateConfig" as a
// list item.
class EtPTZLastStateConfig : public DomainRecord<4600>
{
    VM_RECORD(EtPTZLastStateConfig)
    VM_FIELD(int32_t, PTZOperateID)
    VM_VALUE(::PTZOperationInfo, PTZOperationInfo)
};

// The PTZ settings of a user; named "EtPTZUserConfig" alone and "PTZUserConfig" as a list
// item.
class EtPTZUserConfig : public DomainRecord<4601>
{
    VM_RECORD(EtPTZUserConfig)
    VM_FIELD(int32_t, VerticalMaxPositionNum)
    VM_VALUE(::PTZNorth, PTZNorth)
    VM_VALUE(::PTZKeeper, PTZKeeper)
    VM_VALUE(::PTZSpeed, PTZSpeed)
    VM_VALUE(RecordList<PTZPreset>, PresetList)
    VM_VALUE(RecordList<PTZTour>, PTZTourParamList)
    VM_VALUE(RecordList<PTZScan>, PTZScanList)
    VM_VALUE(RecordList<PTZTrack>, PTZTraceList)
};

class EtThermalOperation : public DomainRecord<6407>
{
    VM_RECORD(EtThermalOperation)
    VM_FIELD(int32_t, ThermalMainOperationId)
    VM_FIELD(int32_t, ThermalSubOperationId)
    VM_VALUE(std::vector<std::string>, ThermalOperationIdList)
};
