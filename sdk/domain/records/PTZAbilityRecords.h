#pragma once

// PTZ ability, tour node and infrared power records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PTZSettingAbilityRecords.h"

#include <cstdint>
#include <vector>
#include <string>

// The pan position the camera takes as north.
class PTZNorth : public DomainRecord<242>
{
    VM_RECORD(PTZNorth)
    VM_FIELD(int32_t, NorthPos)
};

// One row of the infrared power table.
class IRPowerItem : public DomainRecord<151>
{
    VM_RECORD(IRPowerItem)
    VM_FIELD(int32_t, ZoomUp)
    VM_FIELD(int32_t, FarIrPower)
    VM_FIELD(int32_t, MidIrPower)
    VM_FIELD(int32_t, NearIrPower)
};

class IRPowerParamV2 : public DomainRecord<152>
{
    VM_RECORD(IRPowerParamV2)
    VM_VALUE(RecordList<IRPowerItem>, IrPowerList)
};

class PTZAbility : public DomainRecord<237>
{
    VM_RECORD(PTZAbility)
    VM_FIELD(bool, InternalPTZFlag)
    VM_FIELD(bool, ThreeDimensionalPositioningFlag)
    VM_VALUE(RecordList<PTZProtocol>, PTZProtocolList)
    VM_FIELD(int32_t, MaxPresetCount)
    VM_FIELD(int32_t, MaxScanCount)
    VM_FIELD(int32_t, MaxAutoStudyCount)
    VM_FIELD(int32_t, MaxTourCount)
    VM_FIELD(bool, BrushFlag)
    VM_FIELD(bool, LightFlag)
    VM_FIELD(bool, InfraredFlag)
};

// One stop of a tour.
class PTZTourNode : public DomainRecord<260>
{
    VM_RECORD(PTZTourNode)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, TourId)
    VM_FIELD(int32_t, PresetId)
    VM_FIELD(int32_t, WaitTime)
    VM_FIELD(int32_t, Speed)
};

class PTCheckParam : public DomainRecord<236>
{
    VM_RECORD(PTCheckParam)
    VM_FIELD(int32_t, MaxRetryTimes)
};
