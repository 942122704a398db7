#pragma once

// Loitering, parking and object analysis rules. Their capabilities (LoiterAbility, MultiLoiterAbility,
// NoParkingAbility, ObjLeftAbility, ObjMovedAbility) are in LoiterRuleAbilityRecords.h, which this
// header includes.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/LoiterRuleAbilityRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class LoiterRegionParam : public DomainRecord<2011>
{
    VM_RECORD(LoiterRegionParam)
    VM_FIELD(bool, TargetTypeConstrain)
    VM_FIELD(int32_t, TargetType)
    VM_FIELD(bool, TargetSizeConstrain)
    VM_FIELD(int32_t, MinTargetSize)
    VM_FIELD(int32_t, MaxTargetSize)
    VM_FIELD(int32_t, MinTime)
    VM_FIELD(bool, IsAnalysisPath)
    VM_VALUE(PolygonArea, Region)
};

class MultiLoiterRegionParam : public DomainRecord<2014>
{
    VM_RECORD(MultiLoiterRegionParam)
    VM_FIELD(bool, TargetSizeConstrain)
    VM_FIELD(int32_t, MinTargetSize)
    VM_FIELD(int32_t, MaxTargetSize)
    VM_FIELD(int32_t, MinTime)
    VM_FIELD(bool, AnalysisPath)
    VM_FIELD(bool, ForbiddenType)
    VM_FIELD(int32_t, Minimum)
    VM_FIELD(int32_t, Maximum)
    VM_VALUE(PolygonArea, Region)
};

class NoParkingRegionParam : public DomainRecord<2020>
{
    VM_RECORD(NoParkingRegionParam)
    VM_FIELD(int32_t, MinTargetSize)
    VM_FIELD(int32_t, MaxTargetSize)
    VM_FIELD(int32_t, MinTime)
    VM_VALUE(PolygonArea, Region)
};

class ObjLeftRegionParam : public DomainRecord<2023>
{
    VM_RECORD(ObjLeftRegionParam)
    VM_FIELD(int32_t, MinTargetSize)
    VM_FIELD(int32_t, MaxTargetSize)
    VM_FIELD(int32_t, MinTime)
    VM_VALUE(PolygonArea, Region)
};

class ObjMovedRegionParam : public DomainRecord<2025>
{
    VM_RECORD(ObjMovedRegionParam)
    VM_FIELD(int32_t, MinTargetSize)
    VM_FIELD(int32_t, MaxTargetSize)
    VM_FIELD(int32_t, MinTime)
    VM_VALUE(PolygonArea, Region)
};

class LoiterParam : public DomainRecord<2010, IntelligentEvent>
{
    VM_RECORD(LoiterParam)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<LoiterRegionParam>, LoiterRegionParamList)
};

class MultiLoiterParam : public DomainRecord<2013, IntelligentEvent>
{
    VM_RECORD(MultiLoiterParam)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<MultiLoiterRegionParam>, MultiLoiterRegionParamList)
};

class ObjLeftParam : public DomainRecord<2022, IntelligentEvent>
{
    VM_RECORD(ObjLeftParam)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<ObjLeftRegionParam>, ObjLeftRegionParamList)
};

class ObjMovedParam : public DomainRecord<2024, IntelligentEvent>
{
    VM_RECORD(ObjMovedParam)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<ObjMovedRegionParam>, ObjMovedRegionParamList)
};

class NoParkingParam : public DomainRecord<2019, IntelligentEvent>
{
    VM_RECORD(NoParkingParam)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<NoParkingRegionParam>, NoParkingRegionParamList)
};
