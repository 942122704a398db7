#pragma once

// Loitering, parking and object analysis rules.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AnalysisRuleRecords.h"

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

class LoiterAbility : public DomainRecord<2009>
{
    VM_RECORD(LoiterAbility)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, AnalysisPathEnable)
    VM_FIELD(int32_t, AnalysisPathMax)
    VM_FIELD(int32_t, AnalysisPathMin)
    VM_FIELD(bool, DetailGetEnable)
    VM_FIELD(int32_t, RegionEdgeNum)
    VM_FIELD(bool, enable)
    VM_FIELD(int32_t, RegionMaxRegionNum)
    VM_FIELD(bool, MaxTargetSizeEnable)
    VM_FIELD(int32_t, MaxTargetSizeMax)
    VM_FIELD(int32_t, MaxTargetSizeMin)
    VM_FIELD(bool, MinTargetSizeEnable)
    VM_FIELD(int32_t, MinTargetSizeMax)
    VM_FIELD(int32_t, MinTargetSizeMin)
    VM_FIELD(bool, MinTimeEnable)
    VM_FIELD(int32_t, MinTimeMax)
    VM_FIELD(int32_t, MinTimeMin)
    VM_FIELD(bool, RegionEnable)
    VM_FIELD(bool, TargetSizeConstrainEnable)
    VM_FIELD(int32_t, TargetSizeConstrainMax)
    VM_FIELD(int32_t, TargetSizeConstrainMin)
    VM_FIELD(bool, TargetTypeConstrainEnable)
    VM_FIELD(int32_t, TargetTypeConstrainMax)
    VM_FIELD(int32_t, TargetTypeConstrainMin)
    VM_FIELD(bool, TargetTypeEnable)
    VM_FIELD(int32_t, TargetTypeMax)
    VM_FIELD(int32_t, TargetTypeMin)
    VM_FIXED_TEXT(11, AnalysisPathUnit)
    VM_FIXED_TEXT(11, MaxTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTimeUnit)
    VM_FIXED_TEXT(11, TargetSizeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeUnit)
};

class MultiLoiterAbility : public DomainRecord<2012>
{
    VM_RECORD(MultiLoiterAbility)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, AnalysisPathEnable)
    VM_FIELD(int32_t, AnalysisPathMax)
    VM_FIELD(int32_t, AnalysisPathMin)
    VM_FIELD(bool, DetailGetEnable)
    VM_FIELD(int32_t, RegionEdgeNum)
    VM_FIELD(bool, enable)
    VM_FIELD(bool, ForbiddenTypeEnable)
    VM_FIELD(int32_t, RegionMaxRegionNum)
    VM_FIELD(bool, MaxTargetSizeEnable)
    VM_FIELD(int32_t, MaxTargetSizeMax)
    VM_FIELD(int32_t, MaxTargetSizeMin)
    VM_FIELD(bool, MaximumEnable)
    VM_FIELD(int32_t, MaximumMax)
    VM_FIELD(int32_t, MaximumMin)
    VM_FIELD(bool, MinTargetSizeEnable)
    VM_FIELD(int32_t, MinTargetSizeMax)
    VM_FIELD(int32_t, MinTargetSizeMin)
    VM_FIELD(bool, MinTimeEnable)
    VM_FIELD(int32_t, MinTimeMax)
    VM_FIELD(int32_t, MinTimeMin)
    VM_FIELD(bool, MinimumEnable)
    VM_FIELD(int32_t, MinimumMax)
    VM_FIELD(int32_t, MinimumMin)
    VM_FIELD(bool, RegionEnable)
    VM_FIELD(bool, TargetSizeConstrainEnable)
    VM_FIELD(int32_t, TargetSizeConstrainMax)
    VM_FIELD(int32_t, TargetSizeConstrainMin)
    VM_FIXED_TEXT(11, AnalysisPathUnit)
    VM_FIXED_TEXT(11, MaxTargetSizeUnit)
    VM_FIXED_TEXT(11, MaximumUnit)
    VM_FIXED_TEXT(11, MinTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTimeUnit)
    VM_FIXED_TEXT(11, MinimumUnit)
    VM_FIXED_TEXT(11, TargetSizeConstrainUnit)
};

class NoParkingAbility : public DomainRecord<2018>
{
    VM_RECORD(NoParkingAbility)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, DetailGetEnable)
    VM_FIELD(int32_t, RegionEdgeNum)
    VM_FIELD(bool, enable)
    VM_FIELD(int32_t, RegionMaxRegionNum)
    VM_FIELD(bool, MaxTargetSizeEnable)
    VM_FIELD(int32_t, MaxTargetSizeMax)
    VM_FIELD(int32_t, MaxTargetSizeMin)
    VM_FIELD(bool, MinTargetSizeEnable)
    VM_FIELD(int32_t, MinTargetSizeMax)
    VM_FIELD(int32_t, MinTargetSizeMin)
    VM_FIELD(bool, MinTimeEnable)
    VM_FIELD(int32_t, MinTimeMax)
    VM_FIELD(int32_t, MinTimeMin)
    VM_FIELD(bool, RegionEnable)
    VM_FIXED_TEXT(11, MaxTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTimeUnit)
};

class ObjLeftAbility : public DomainRecord<2021>
{
    VM_RECORD(ObjLeftAbility)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, DetailGetEnable)
    VM_FIELD(int32_t, RegionEdgeNum)
    VM_FIELD(bool, enable)
    VM_FIELD(int32_t, RegionMaxRegionNum)
    VM_FIELD(bool, MaxTargetSizeEnable)
    VM_FIELD(int32_t, MaxTargetSizeMax)
    VM_FIELD(int32_t, MaxTargetSizeMin)
    VM_FIELD(bool, MinTargetSizeEnable)
    VM_FIELD(int32_t, MinTargetSizeMax)
    VM_FIELD(int32_t, MinTargetSizeMin)
    VM_FIELD(bool, MinTimeEnable)
    VM_FIELD(int32_t, MinTimeMax)
    VM_FIELD(int32_t, MinTimeMin)
    VM_FIELD(bool, RegionEnable)
    VM_FIXED_TEXT(11, MaxTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTimeUnit)
};

class ObjMovedAbility : public DomainRecord<2026>
{
    VM_RECORD(ObjMovedAbility)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, DetailGetEnable)
    VM_FIELD(int32_t, RegionEdgeNum)
    VM_FIELD(bool, enable)
    VM_FIELD(int32_t, RegionMaxRegionNum)
    VM_FIELD(bool, MaxTargetSizeEnable)
    VM_FIELD(int32_t, MaxTargetSizeMax)
    VM_FIELD(int32_t, MaxTargetSizeMin)
    VM_FIELD(bool, MinTargetSizeEnable)
    VM_FIELD(int32_t, MinTargetSizeMax)
    VM_FIELD(int32_t, MinTargetSizeMin)
    VM_FIELD(bool, MinTimeEnable)
    VM_FIELD(int32_t, MinTimeMax)
    VM_FIELD(int32_t, MinTimeMin)
    VM_FIELD(bool, RegionEnable)
    VM_FIXED_TEXT(11, MaxTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTimeUnit)
};
