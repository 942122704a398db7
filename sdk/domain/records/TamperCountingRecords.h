#pragma once

// Camera tamper, signal loss and people counting records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AnalysisRuleRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class SignalBadParam : public DomainRecord<2034, IntelligentEvent>
{
    VM_RECORD(SignalBadParam)
    VM_FIELD(bool, IsGetDetail)
};

class CameraTamperParam : public DomainRecord<2038, IntelligentEvent>
{
    VM_RECORD(CameraTamperParam)
    VM_FIELD(int32_t, MinTime)
};

// One counting line.
class HCNTRegionParam : public DomainRecord<2042>
{
    VM_RECORD(HCNTRegionParam)
    VM_FIELD(int32_t, TriggerDirection)
    VM_VALUE(LineCross, TripWireLine)
};

class HCNTParam : public DomainRecord<2043, IntelligentEvent>
{
    VM_RECORD(HCNTParam)
    VM_FIELD(int32_t, SaveInterval)
    VM_FIELD(int32_t, MAXHCount)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<HCNTRegionParam>, HCNTRegionParamList)
};

class SignalBadAbility : public DomainRecord<2033>
{
    VM_RECORD(SignalBadAbility)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, enable)
    VM_FIELD(bool, DetailGetEnable)
};

class CameraTamperAbility : public DomainRecord<2039>
{
    VM_RECORD(CameraTamperAbility)
    VM_FIELD(bool, enable)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, MinTimeEnable)
    VM_FIELD(int32_t, MinTimeMax)
    VM_FIELD(int32_t, MinTimeMin)
    VM_FIXED_TEXT(11, MinTimeUnit)
};

class HCNTAbility : public DomainRecord<2040>
{
    VM_RECORD(HCNTAbility)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, RegionEnable)
    VM_FIELD(int32_t, RegionEdgeNum)
    VM_FIELD(int32_t, RegionMaxRegionNum)
    VM_FIELD(bool, DetailGetEnable)
    VM_FIELD(bool, enable)
    VM_FIELD(bool, TriggerDirectionEnable)
    VM_FIELD(bool, MaxHCNTEnable)
    VM_FIELD(int32_t, MaxHCNTMax)
    VM_FIELD(int32_t, MaxHCNTMin)
};

// A people count query: times keep all 64 bits in memory.
class HCNTQueryCondition : public DomainRecord<2044>
{
    VM_RECORD(HCNTQueryCondition)
    VM_FIELD(int32_t, Type)
    VM_FIELD(int32_t, Interval)
    VM_FIXED_TEXT(33, DeviceId)
    VM_FIXED_TEXT(49, DeviceIp)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int64_t, BeginTime)
    VM_FIELD(int64_t, EndTime)
};

class HCNTItem : public DomainRecord<2045>
{
    VM_RECORD(HCNTItem)
    VM_FIELD(int64_t, Time)
    VM_FIELD(int32_t, NumIn)
    VM_FIELD(int32_t, NumOut)
    VM_FIXED_TEXT(33, DeviceId)
    VM_FIXED_TEXT(49, DeviceIp)
    VM_FIELD(int32_t, CameraId)
};

class HCNTQueryResult : public DomainRecord<2046>
{
    VM_RECORD(HCNTQueryResult)
    VM_VALUE(RecordList<HCNTItem>, HCNTItemList)
};
