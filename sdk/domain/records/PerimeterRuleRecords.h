#pragma once

// Perimeter, trip wire, converse and abnormal speed analysis rules.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/PictureAreaRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class PerimeterRegionParam : public DomainRecord<2029>
{
    VM_RECORD(PerimeterRegionParam)
    VM_FIELD(int32_t, Sensitivity)
    VM_FIELD(bool, TargetTypeConstrain)
    VM_FIELD(int32_t, TargetType)
    VM_FIELD(bool, TargetSizeConstrain)
    VM_FIELD(int32_t, MinTargetSize)
    VM_FIELD(int32_t, MaxTargetSize)
    VM_VALUE(PolygonArea, Region)
    VM_VALUE(DetectionAreaV2, DetectionAreaV2)
};

class TripWireRegionParam : public DomainRecord<2032>
{
    VM_RECORD(TripWireRegionParam)
    VM_FIELD(bool, TargetTypeConstrain)
    VM_FIELD(int32_t, TargetType)
    VM_FIELD(bool, TargetSizeConstrain)
    VM_FIELD(int32_t, MinTargetSize)
    VM_FIELD(int32_t, MaxTargetSize)
    VM_FIELD(bool, IsBidirection)
    VM_FIELD(int32_t, TriggerDirection)
    VM_VALUE(LineCross, TripWireLine)
};

class MultiTripWireRegionParam : public DomainRecord<2017>
{
    VM_RECORD(MultiTripWireRegionParam)
    VM_FIELD(bool, TargetTypeConstrain)
    VM_FIELD(int32_t, TargetType)
    VM_FIELD(bool, TargetSizeConstrain)
    VM_FIELD(int32_t, MinTargetSize)
    VM_FIELD(int32_t, MaxTargetSize)
    VM_FIELD(int32_t, TimeInterval)
    VM_FIELD(int32_t, TriggerDirection1)
    VM_FIELD(int32_t, TriggerDirection2)
    VM_VALUE(LineCross, LineCross1)
    VM_VALUE(LineCross, LineCross2)
};

class ConverseRegionParam : public DomainRecord<2008>
{
    VM_RECORD(ConverseRegionParam)
    VM_FIELD(bool, TargetTypeConstrain)
    VM_FIELD(int32_t, TargetType)
    VM_FIELD(bool, TargetSizeConstrain)
    VM_FIELD(int32_t, MinTargetSize)
    VM_FIELD(int32_t, MaxTargetSize)
    VM_FIELD(float, ConverseAngle)
    VM_VALUE(PolygonArea, Region)
};

class AbnormalSpeedRegionParam : public DomainRecord<2003>
{
    VM_RECORD(AbnormalSpeedRegionParam)
    VM_FIELD(bool, TargetTypeConstrain)
    VM_FIELD(int32_t, TargetType)
    VM_FIELD(bool, TargetSizeConstrain)
    VM_FIELD(int32_t, MinTargetSize)
    VM_FIELD(int32_t, MaxTargetSize)
    VM_FIELD(int32_t, RateLimitingType)
    VM_FIELD(int32_t, MinRate)
    VM_FIELD(int32_t, MaxRate)
    VM_VALUE(PolygonArea, Region)
};

class PerimeterParam : public DomainRecord<2028, IntelligentEvent>
{
    VM_RECORD(PerimeterParam)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<PerimeterRegionParam>, PerimeterRegionParamList)
};

class TripWireParam : public DomainRecord<2031, IntelligentEvent>
{
    VM_RECORD(TripWireParam)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<TripWireRegionParam>, TripWireRegionParamList)
};

class MultiTripWireParam : public DomainRecord<2016, IntelligentEvent>
{
    VM_RECORD(MultiTripWireParam)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<MultiTripWireRegionParam>, MultiTripWireRegionParamList)
};

class AbnormalSpeedParam : public DomainRecord<2002, IntelligentEvent>
{
    VM_RECORD(AbnormalSpeedParam)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<AbnormalSpeedRegionParam>, AbnormalSpeedRegionParamList)
};

class ConverseParam : public DomainRecord<2007, IntelligentEvent>
{
    VM_RECORD(ConverseParam)
    VM_FIELD(bool, IsGetDetail)
    VM_VALUE(RecordList<ConverseRegionParam>, ConverseRegionParamList)
};

class PerimeterAbility : public DomainRecord<2027>
{
    VM_RECORD(PerimeterAbility)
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
    VM_FIELD(bool, RegionEnable)
    VM_FIELD(bool, SensitivityEnable)
    VM_FIELD(int32_t, SensitivityMax)
    VM_FIELD(int32_t, SensitivityMin)
    VM_FIELD(bool, TargetSizeConstrainEnable)
    VM_FIELD(int32_t, TargetSizeConstrainMax)
    VM_FIELD(int32_t, TargetSizeConstrainMin)
    VM_FIELD(bool, TargetTypeConstrainEnable)
    VM_FIELD(int32_t, TargetTypeConstrainMax)
    VM_FIELD(int32_t, TargetTypeConstrainMin)
    VM_FIELD(bool, TargetTypeEnable)
    VM_FIELD(int32_t, TargetTypeMax)
    VM_FIELD(int32_t, TargetTypeMin)
    VM_FIXED_TEXT(11, MaxTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTargetSizeUnit)
    VM_FIXED_TEXT(11, TargetSizeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeUnit)
};

class TripWireAbility : public DomainRecord<2030>
{
    VM_RECORD(TripWireAbility)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, RegionEnable)
    VM_FIELD(int32_t, RegionEdgeNum)
    VM_FIELD(int32_t, RegionMaxRegionNum)
    VM_FIELD(bool, BidirectionEnable)
    VM_FIELD(bool, DetailGetEnable)
    VM_FIELD(bool, enable)
    VM_FIELD(bool, MaxTargetSizeEnable)
    VM_FIELD(int32_t, MaxTargetSizeMax)
    VM_FIELD(int32_t, MaxTargetSizeMin)
    VM_FIELD(bool, MinTargetSizeEnable)
    VM_FIELD(int32_t, MinTargetSizeMax)
    VM_FIELD(int32_t, MinTargetSizeMin)
    VM_FIELD(bool, TargetSizeConstrainEnable)
    VM_FIELD(int32_t, TargetSizeConstrainMax)
    VM_FIELD(int32_t, TargetSizeConstrainMin)
    VM_FIELD(bool, TargetTypeConstrainEnable)
    VM_FIELD(int32_t, TargetTypeConstrainMax)
    VM_FIELD(int32_t, TargetTypeConstrainMin)
    VM_FIELD(bool, TargetTypeEnable)
    VM_FIELD(int32_t, TargetTypeMax)
    VM_FIELD(int32_t, TargetTypeMin)
    VM_FIELD(bool, TriggerDirectionEnable)
    VM_FIXED_TEXT(11, MaxTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTargetSizeUnit)
    VM_FIXED_TEXT(11, TargetSizeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeUnit)
};

class MultiTripWireAbility : public DomainRecord<2015>
{
    VM_RECORD(MultiTripWireAbility)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, RegionEnable)
    VM_FIELD(int32_t, RegionEdgeNum)
    VM_FIELD(int32_t, RegionMaxRegionNum)
    VM_FIELD(bool, DetailGetEnable)
    VM_FIELD(bool, enable)
    VM_FIELD(bool, MaxTargetSizeEnable)
    VM_FIELD(int32_t, MaxTargetSizeMax)
    VM_FIELD(int32_t, MaxTargetSizeMin)
    VM_FIELD(bool, MinTargetSizeEnable)
    VM_FIELD(int32_t, MinTargetSizeMax)
    VM_FIELD(int32_t, MinTargetSizeMin)
    VM_FIELD(bool, TargetSizeConstrainEnable)
    VM_FIELD(int32_t, TargetSizeConstrainMax)
    VM_FIELD(int32_t, TargetSizeConstrainMin)
    VM_FIELD(bool, TargetTypeConstrainEnable)
    VM_FIELD(int32_t, TargetTypeConstrainMax)
    VM_FIELD(int32_t, TargetTypeConstrainMin)
    VM_FIELD(bool, TargetTypeEnable)
    VM_FIELD(int32_t, TargetTypeMax)
    VM_FIELD(int32_t, TargetTypeMin)
    VM_FIELD(bool, TimeIntervalEnable)
    VM_FIELD(int32_t, TimeIntervalMax)
    VM_FIELD(int32_t, TimeIntervalMin)
    VM_FIELD(bool, TriggerDirectionEnable)
    VM_FIXED_TEXT(11, MaxTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTargetSizeUnit)
    VM_FIXED_TEXT(11, TargetSizeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeUnit)
    VM_FIXED_TEXT(11, TimeIntervalUnit)
};

class ConverseAbility : public DomainRecord<2006>
{
    VM_RECORD(ConverseAbility)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, ConverseAngleEnable)
    VM_FIELD(float, ConverseAngleMax)
    VM_FIELD(float, ConverseAngleMin)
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
    VM_FIXED_TEXT(11, ConverseAngleUnit)
    VM_FIXED_TEXT(11, MaxTargetSizeUnit)
    VM_FIXED_TEXT(11, MinTargetSizeUnit)
    VM_FIXED_TEXT(11, TargetSizeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeUnit)
};

class AbnormalSpeedAbility : public DomainRecord<2001>
{
    VM_RECORD(AbnormalSpeedAbility)
    VM_FIELD(bool, enable)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, RegionEnable)
    VM_FIELD(int32_t, RegionEdgeNum)
    VM_FIELD(int32_t, RegionMaxRegionNum)
    VM_FIELD(bool, DetailGetEnable)
    VM_FIELD(bool, TargetTypeConstrainEnable)
    VM_FIELD(int32_t, TargetTypeConstrainMin)
    VM_FIELD(int32_t, TargetTypeConstrainMax)
    VM_FIELD(bool, TargetTypeEnable)
    VM_FIELD(int32_t, TargetTypeMin)
    VM_FIELD(int32_t, TargetTypeMax)
    VM_FIELD(bool, TargetSizeConstrainEnable)
    VM_FIELD(int32_t, TargetSizeConstrainMin)
    VM_FIELD(int32_t, TargetSizeConstrainMax)
    VM_FIELD(bool, MinTargetSizeEnable)
    VM_FIELD(int32_t, MinTargetSizeMin)
    VM_FIELD(int32_t, MinTargetSizeMax)
    VM_FIELD(bool, MaxTargetSizeEnable)
    VM_FIELD(int32_t, MaxTargetSizeMin)
    VM_FIELD(int32_t, MaxTargetSizeMax)
    VM_FIELD(bool, RateLimitingTypeEnable)
    VM_FIELD(int32_t, RateLimitingTypeMin)
    VM_FIELD(int32_t, RateLimitingTypeMax)
    VM_FIELD(bool, MinRateEnable)
    VM_FIELD(int32_t, MinRateMin)
    VM_FIELD(int32_t, MinRateMax)
    VM_FIELD(bool, MaxRateEnable)
    VM_FIELD(int32_t, MaxRateMin)
    VM_FIELD(int32_t, MaxRateMax)
    VM_FIXED_TEXT(11, TargetTypeConstrainUnit)
    VM_FIXED_TEXT(11, TargetTypeUnit)
    VM_FIXED_TEXT(11, TargetSizeConstrainUnit)
    VM_FIXED_TEXT(11, MinTargetSizeUnit)
    VM_FIXED_TEXT(11, MaxTargetSizeUnit)
    VM_FIXED_TEXT(11, RateLimitingTypeUnit)
    VM_FIXED_TEXT(11, MinRateUnit)
    VM_FIXED_TEXT(11, MaxRateUnit)
};
