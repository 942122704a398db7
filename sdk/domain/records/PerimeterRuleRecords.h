#pragma once

// Perimeter, trip wire, converse and abnormal speed analysis rules. Their capabilities are in
// PerimeterRuleAbilityRecords.h (PerimeterAbility, TripWireAbility, MultiTripWireAbility) and
// PerimeterRuleSpeedAbilityRecords.h (ConverseAbility, AbnormalSpeedAbility), which this header includes.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/PerimeterRuleAbilityRecords.h"
#include "domain/records/PerimeterRuleSpeedAbilityRecords.h"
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
