/*
 * Copies analysis records into plain structs and, for the advanced parameters and the counting
 * query, structs into records. The argument types pick the overload. None reports a result: a null
 * on either side leaves the target as it was. Flags become 0 or 1, numbers are assigned unchanged,
 * and texts go through copyStructText or structText. Lists go into fixed arrays beside a count,
 * which clampCount limits with one of the constants below. Nothing is kept between calls, so the
 * functions can be called in any order.
 */
#include "api/AnalysisAbilityConversion.h"

#include "api/StructText.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/TamperCountingRecords.h"

#include <vector>

namespace {
// Limit for IntelligenceLibInfoData::Libs. It must not exceed the length of that array, because
// the loop indexes by the count made with it: a count of 32 writes up to index 31.
constexpr int kLibraries = 32;
// Limit for PixelToRealSizeList in both directions, writing the struct and reading it. The array
// length in the struct and this number have to change together.
constexpr int kCalibrations = 10;
// Limit for HCNTQueryResultInfo::Items. It has the same value as kLibraries but belongs to another
// array, so either can change without the other.
constexpr int kPeriods = 32;
} // namespace

// Abilities: every listed field from its attribute, flags as 0 or 1, unit texts cut to 9 bytes.
void recordToStruct(const PerimeterAbility *r, PerimeterAbilityInfo *out)
{
    // Ends the call before anything is written, and the caller is not told; one that needs to know
    // tests its pointers itself. The same test opens every function below.
    if (r == nullptr || out == nullptr)
        return;
    // The struct is not cleared first: a member without a line here keeps what the caller had in
    // it. A field added to the struct therefore needs its own line.
    out->LibId = r->getLibId();
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->enable = r->getenable() ? 1 : 0;
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    // Flag and range are copied independently: Max and Min are written even when the flag is 0.
    // The numbers alone do not show whether the setting is enabled, so a reader looks at the flag
    // too.
    out->MaxTargetSizeEnable = r->getMaxTargetSizeEnable() ? 1 : 0;
    out->MaxTargetSizeMax = r->getMaxTargetSizeMax();
    out->MaxTargetSizeMin = r->getMaxTargetSizeMin();
    out->MinTargetSizeEnable = r->getMinTargetSizeEnable() ? 1 : 0;
    out->MinTargetSizeMax = r->getMinTargetSizeMax();
    out->MinTargetSizeMin = r->getMinTargetSizeMin();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    // The one range in this overload without a unit text; the other five each have one in the
    // block at the end.
    out->SensitivityEnable = r->getSensitivityEnable() ? 1 : 0;
    out->SensitivityMax = r->getSensitivityMax();
    out->SensitivityMin = r->getSensitivityMin();
    out->TargetSizeConstrainEnable = r->getTargetSizeConstrainEnable() ? 1 : 0;
    out->TargetSizeConstrainMax = r->getTargetSizeConstrainMax();
    out->TargetSizeConstrainMin = r->getTargetSizeConstrainMin();
    out->TargetTypeConstrainEnable = r->getTargetTypeConstrainEnable() ? 1 : 0;
    out->TargetTypeConstrainMax = r->getTargetTypeConstrainMax();
    out->TargetTypeConstrainMin = r->getTargetTypeConstrainMin();
    out->TargetTypeEnable = r->getTargetTypeEnable() ? 1 : 0;
    out->TargetTypeMax = r->getTargetTypeMax();
    out->TargetTypeMin = r->getTargetTypeMin();
    // Both sides of each line have to name the same field. The unit texts look alike to the code,
    // so a crossed pair would go unnoticed here.
    copyStructText(out->MaxTargetSizeUnit, r->getMaxTargetSizeUnit());
    copyStructText(out->MinTargetSizeUnit, r->getMinTargetSizeUnit());
    copyStructText(out->TargetSizeConstrainUnit, r->getTargetSizeConstrainUnit());
    copyStructText(out->TargetTypeConstrainUnit, r->getTargetTypeConstrainUnit());
    copyStructText(out->TargetTypeUnit, r->getTargetTypeUnit());
}

// The region, target size and target type fields are the same set as for the perimeter, so a
// change to one of them usually concerns both overloads. Sensitivity is gone; BidirectionEnable
// and TriggerDirectionEnable come in its place.
void recordToStruct(const TripWireAbility *r, TripWireAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->LibId = r->getLibId();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    // A flag alone, as is TriggerDirectionEnable further down: neither has a range or a unit to go
    // with it.
    out->BidirectionEnable = r->getBidirectionEnable() ? 1 : 0;
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->enable = r->getenable() ? 1 : 0;
    out->MaxTargetSizeEnable = r->getMaxTargetSizeEnable() ? 1 : 0;
    out->MaxTargetSizeMax = r->getMaxTargetSizeMax();
    out->MaxTargetSizeMin = r->getMaxTargetSizeMin();
    out->MinTargetSizeEnable = r->getMinTargetSizeEnable() ? 1 : 0;
    out->MinTargetSizeMax = r->getMinTargetSizeMax();
    out->MinTargetSizeMin = r->getMinTargetSizeMin();
    out->TargetSizeConstrainEnable = r->getTargetSizeConstrainEnable() ? 1 : 0;
    out->TargetSizeConstrainMax = r->getTargetSizeConstrainMax();
    out->TargetSizeConstrainMin = r->getTargetSizeConstrainMin();
    out->TargetTypeConstrainEnable = r->getTargetTypeConstrainEnable() ? 1 : 0;
    out->TargetTypeConstrainMax = r->getTargetTypeConstrainMax();
    out->TargetTypeConstrainMin = r->getTargetTypeConstrainMin();
    out->TargetTypeEnable = r->getTargetTypeEnable() ? 1 : 0;
    out->TargetTypeMax = r->getTargetTypeMax();
    out->TargetTypeMin = r->getTargetTypeMin();
    out->TriggerDirectionEnable = r->getTriggerDirectionEnable() ? 1 : 0;
    copyStructText(out->MaxTargetSizeUnit, r->getMaxTargetSizeUnit());
    copyStructText(out->MinTargetSizeUnit, r->getMinTargetSizeUnit());
    copyStructText(out->TargetSizeConstrainUnit, r->getTargetSizeConstrainUnit());
    copyStructText(out->TargetTypeConstrainUnit, r->getTargetTypeConstrainUnit());
    copyStructText(out->TargetTypeUnit, r->getTargetTypeUnit());
}

// The trip wire fields without BidirectionEnable and with a time interval. The common fields are
// repeated by hand in each overload, with no shared helper, so a new common field has to be added
// in every overload whose struct has it.
void recordToStruct(const MultiTripWireAbility *r, MultiTripWireAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->LibId = r->getLibId();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->enable = r->getenable() ? 1 : 0;
    out->MaxTargetSizeEnable = r->getMaxTargetSizeEnable() ? 1 : 0;
    out->MaxTargetSizeMax = r->getMaxTargetSizeMax();
    out->MaxTargetSizeMin = r->getMaxTargetSizeMin();
    out->MinTargetSizeEnable = r->getMinTargetSizeEnable() ? 1 : 0;
    out->MinTargetSizeMax = r->getMinTargetSizeMax();
    out->MinTargetSizeMin = r->getMinTargetSizeMin();
    out->TargetSizeConstrainEnable = r->getTargetSizeConstrainEnable() ? 1 : 0;
    out->TargetSizeConstrainMax = r->getTargetSizeConstrainMax();
    out->TargetSizeConstrainMin = r->getTargetSizeConstrainMin();
    out->TargetTypeConstrainEnable = r->getTargetTypeConstrainEnable() ? 1 : 0;
    out->TargetTypeConstrainMax = r->getTargetTypeConstrainMax();
    out->TargetTypeConstrainMin = r->getTargetTypeConstrainMin();
    out->TargetTypeEnable = r->getTargetTypeEnable() ? 1 : 0;
    out->TargetTypeMax = r->getTargetTypeMax();
    out->TargetTypeMin = r->getTargetTypeMin();
    // The interval is copied as the record gives it, with its unit as a separate text. Nothing is
    // converted: bounds of 1 and 60 stay 1 and 60 whatever TimeIntervalUnit says.
    out->TimeIntervalEnable = r->getTimeIntervalEnable() ? 1 : 0;
    out->TimeIntervalMin = r->getTimeIntervalMin();
    out->TimeIntervalMax = r->getTimeIntervalMax();
    out->TriggerDirectionEnable = r->getTriggerDirectionEnable() ? 1 : 0;
    copyStructText(out->MaxTargetSizeUnit, r->getMaxTargetSizeUnit());
    copyStructText(out->MinTargetSizeUnit, r->getMinTargetSizeUnit());
    copyStructText(out->TargetSizeConstrainUnit, r->getTargetSizeConstrainUnit());
    copyStructText(out->TargetTypeConstrainUnit, r->getTargetTypeConstrainUnit());
    copyStructText(out->TargetTypeUnit, r->getTargetTypeUnit());
    copyStructText(out->TimeIntervalUnit, r->getTimeIntervalUnit());
}

// Adds AnalysisPath and MinTime, each with a flag, a range and a unit, to the common size and type
// fields. That makes seven ranges and seven unit texts; there is no trigger direction here.
void recordToStruct(const LoiterAbility *r, LoiterAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->LibId = r->getLibId();
    // The bounds go Max first here and Min first for the time interval above. Each line writes a
    // member of its own, so the order has no effect; what matters is that a copied line has the
    // name changed on both sides.
    out->AnalysisPathEnable = r->getAnalysisPathEnable() ? 1 : 0;
    out->AnalysisPathMax = r->getAnalysisPathMax();
    out->AnalysisPathMin = r->getAnalysisPathMin();
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->enable = r->getenable() ? 1 : 0;
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    out->MaxTargetSizeEnable = r->getMaxTargetSizeEnable() ? 1 : 0;
    out->MaxTargetSizeMax = r->getMaxTargetSizeMax();
    out->MaxTargetSizeMin = r->getMaxTargetSizeMin();
    out->MinTargetSizeEnable = r->getMinTargetSizeEnable() ? 1 : 0;
    out->MinTargetSizeMax = r->getMinTargetSizeMax();
    out->MinTargetSizeMin = r->getMinTargetSizeMin();
    // MinTime is the setting, and the last word of the next two names is the bound: MinTimeMax is
    // the highest value of MinTime and MinTimeMin the lowest. MaxTargetSizeMin and its like read
    // the same way.
    out->MinTimeEnable = r->getMinTimeEnable() ? 1 : 0;
    out->MinTimeMax = r->getMinTimeMax();
    out->MinTimeMin = r->getMinTimeMin();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    out->TargetSizeConstrainEnable = r->getTargetSizeConstrainEnable() ? 1 : 0;
    out->TargetSizeConstrainMax = r->getTargetSizeConstrainMax();
    out->TargetSizeConstrainMin = r->getTargetSizeConstrainMin();
    out->TargetTypeConstrainEnable = r->getTargetTypeConstrainEnable() ? 1 : 0;
    out->TargetTypeConstrainMax = r->getTargetTypeConstrainMax();
    out->TargetTypeConstrainMin = r->getTargetTypeConstrainMin();
    out->TargetTypeEnable = r->getTargetTypeEnable() ? 1 : 0;
    out->TargetTypeMax = r->getTargetTypeMax();
    out->TargetTypeMin = r->getTargetTypeMin();
    copyStructText(out->AnalysisPathUnit, r->getAnalysisPathUnit());
    copyStructText(out->MaxTargetSizeUnit, r->getMaxTargetSizeUnit());
    copyStructText(out->MinTargetSizeUnit, r->getMinTargetSizeUnit());
    copyStructText(out->MinTimeUnit, r->getMinTimeUnit());
    copyStructText(out->TargetSizeConstrainUnit, r->getTargetSizeConstrainUnit());
    copyStructText(out->TargetTypeConstrainUnit, r->getTargetTypeConstrainUnit());
    copyStructText(out->TargetTypeUnit, r->getTargetTypeUnit());
}

// Near to the loiter overload, but TargetType and TargetTypeConstrain are not handled here. In
// their place come the ForbiddenTypeEnable flag and the two settings Maximum and Minimum.
void recordToStruct(const MultiLoiterAbility *r, MultiLoiterAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->LibId = r->getLibId();
    out->AnalysisPathEnable = r->getAnalysisPathEnable() ? 1 : 0;
    out->AnalysisPathMax = r->getAnalysisPathMax();
    out->AnalysisPathMin = r->getAnalysisPathMin();
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->enable = r->getenable() ? 1 : 0;
    out->ForbiddenTypeEnable = r->getForbiddenTypeEnable() ? 1 : 0;
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    out->MaxTargetSizeEnable = r->getMaxTargetSizeEnable() ? 1 : 0;
    out->MaxTargetSizeMax = r->getMaxTargetSizeMax();
    out->MaxTargetSizeMin = r->getMaxTargetSizeMin();
    // Maximum and Minimum are two separate settings, not the ends of one range. MaximumMin is the
    // lower bound of Maximum and MinimumMax the upper bound of Minimum, names that are easily
    // crossed when a line is copied.
    out->MaximumEnable = r->getMaximumEnable() ? 1 : 0;
    out->MaximumMax = r->getMaximumMax();
    out->MaximumMin = r->getMaximumMin();
    out->MinTargetSizeEnable = r->getMinTargetSizeEnable() ? 1 : 0;
    out->MinTargetSizeMax = r->getMinTargetSizeMax();
    out->MinTargetSizeMin = r->getMinTargetSizeMin();
    out->MinTimeEnable = r->getMinTimeEnable() ? 1 : 0;
    out->MinTimeMax = r->getMinTimeMax();
    out->MinTimeMin = r->getMinTimeMin();
    out->MinimumEnable = r->getMinimumEnable() ? 1 : 0;
    out->MinimumMax = r->getMinimumMax();
    out->MinimumMin = r->getMinimumMin();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    out->TargetSizeConstrainEnable = r->getTargetSizeConstrainEnable() ? 1 : 0;
    out->TargetSizeConstrainMax = r->getTargetSizeConstrainMax();
    out->TargetSizeConstrainMin = r->getTargetSizeConstrainMin();
    // Seven texts, one for each setting above that has a range. ForbiddenTypeEnable and the region
    // fields have none.
    copyStructText(out->AnalysisPathUnit, r->getAnalysisPathUnit());
    copyStructText(out->MaxTargetSizeUnit, r->getMaxTargetSizeUnit());
    copyStructText(out->MaximumUnit, r->getMaximumUnit());
    copyStructText(out->MinTargetSizeUnit, r->getMinTargetSizeUnit());
    copyStructText(out->MinTimeUnit, r->getMinTimeUnit());
    copyStructText(out->MinimumUnit, r->getMinimumUnit());
    copyStructText(out->TargetSizeConstrainUnit, r->getTargetSizeConstrainUnit());
}

// Of the target fields only the two size limits are copied; there is no size constraint and no
// target type. With MinTime that gives three ranges and three unit texts.
void recordToStruct(const ObjLeftAbility *r, ObjLeftAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->LibId = r->getLibId();
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->enable = r->getenable() ? 1 : 0;
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    out->MaxTargetSizeEnable = r->getMaxTargetSizeEnable() ? 1 : 0;
    out->MaxTargetSizeMax = r->getMaxTargetSizeMax();
    out->MaxTargetSizeMin = r->getMaxTargetSizeMin();
    out->MinTargetSizeEnable = r->getMinTargetSizeEnable() ? 1 : 0;
    out->MinTargetSizeMax = r->getMinTargetSizeMax();
    out->MinTargetSizeMin = r->getMinTargetSizeMin();
    out->MinTimeEnable = r->getMinTimeEnable() ? 1 : 0;
    out->MinTimeMax = r->getMinTimeMax();
    out->MinTimeMin = r->getMinTimeMin();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    copyStructText(out->MaxTargetSizeUnit, r->getMaxTargetSizeUnit());
    copyStructText(out->MinTargetSizeUnit, r->getMinTargetSizeUnit());
    copyStructText(out->MinTimeUnit, r->getMinTimeUnit());
}

// Fills the same struct type as the overload above, from another record type. Nothing written here
// marks which kind of record it came from, so a caller that handles both has to keep track of that
// itself.
void recordToStruct(const ObjMovedAbility *r, ObjLeftAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->LibId = r->getLibId();
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->enable = r->getenable() ? 1 : 0;
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    out->MaxTargetSizeEnable = r->getMaxTargetSizeEnable() ? 1 : 0;
    out->MaxTargetSizeMax = r->getMaxTargetSizeMax();
    out->MaxTargetSizeMin = r->getMaxTargetSizeMin();
    out->MinTargetSizeEnable = r->getMinTargetSizeEnable() ? 1 : 0;
    out->MinTargetSizeMax = r->getMinTargetSizeMax();
    out->MinTargetSizeMin = r->getMinTargetSizeMin();
    out->MinTimeEnable = r->getMinTimeEnable() ? 1 : 0;
    out->MinTimeMax = r->getMinTimeMax();
    out->MinTimeMin = r->getMinTimeMin();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    copyStructText(out->MaxTargetSizeUnit, r->getMaxTargetSizeUnit());
    copyStructText(out->MinTargetSizeUnit, r->getMinTargetSizeUnit());
    copyStructText(out->MinTimeUnit, r->getMinTimeUnit());
}

// The third source for ObjLeftAbilityInfo. The three bodies match field for field; a member added
// to the struct needs a line in all three, or it keeps the caller's old value for some of the
// records.
void recordToStruct(const NoParkingAbility *r, ObjLeftAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->LibId = r->getLibId();
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->enable = r->getenable() ? 1 : 0;
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    out->MaxTargetSizeEnable = r->getMaxTargetSizeEnable() ? 1 : 0;
    out->MaxTargetSizeMax = r->getMaxTargetSizeMax();
    out->MaxTargetSizeMin = r->getMaxTargetSizeMin();
    out->MinTargetSizeEnable = r->getMinTargetSizeEnable() ? 1 : 0;
    out->MinTargetSizeMax = r->getMinTargetSizeMax();
    out->MinTargetSizeMin = r->getMinTargetSizeMin();
    out->MinTimeEnable = r->getMinTimeEnable() ? 1 : 0;
    out->MinTimeMax = r->getMinTimeMax();
    out->MinTimeMin = r->getMinTimeMin();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    copyStructText(out->MaxTargetSizeUnit, r->getMaxTargetSizeUnit());
    copyStructText(out->MinTargetSizeUnit, r->getMinTargetSizeUnit());
    copyStructText(out->MinTimeUnit, r->getMinTimeUnit());
}

// Adds three rate settings to the common region, size and type fields: RateLimitingType, MinRate
// and MaxRate. Each has its own flag, range and unit.
void recordToStruct(const AbnormalSpeedAbility *r, AbnormalSpeedAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->enable = r->getenable() ? 1 : 0;
    out->LibId = r->getLibId();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->TargetTypeConstrainEnable = r->getTargetTypeConstrainEnable() ? 1 : 0;
    out->TargetTypeConstrainMin = r->getTargetTypeConstrainMin();
    out->TargetTypeConstrainMax = r->getTargetTypeConstrainMax();
    out->TargetTypeEnable = r->getTargetTypeEnable() ? 1 : 0;
    out->TargetTypeMin = r->getTargetTypeMin();
    out->TargetTypeMax = r->getTargetTypeMax();
    out->TargetSizeConstrainEnable = r->getTargetSizeConstrainEnable() ? 1 : 0;
    out->TargetSizeConstrainMin = r->getTargetSizeConstrainMin();
    out->TargetSizeConstrainMax = r->getTargetSizeConstrainMax();
    out->MinTargetSizeEnable = r->getMinTargetSizeEnable() ? 1 : 0;
    out->MinTargetSizeMin = r->getMinTargetSizeMin();
    out->MinTargetSizeMax = r->getMinTargetSizeMax();
    out->MaxTargetSizeEnable = r->getMaxTargetSizeEnable() ? 1 : 0;
    out->MaxTargetSizeMin = r->getMaxTargetSizeMin();
    out->MaxTargetSizeMax = r->getMaxTargetSizeMax();
    out->RateLimitingTypeEnable = r->getRateLimitingTypeEnable() ? 1 : 0;
    out->RateLimitingTypeMin = r->getRateLimitingTypeMin();
    out->RateLimitingTypeMax = r->getRateLimitingTypeMax();
    // MinRate and MaxRate are copied as two settings with two bounds each. They are not compared
    // with each other, nor is Min with Max; what the record holds is passed on.
    out->MinRateEnable = r->getMinRateEnable() ? 1 : 0;
    out->MinRateMin = r->getMinRateMin();
    out->MinRateMax = r->getMinRateMax();
    out->MaxRateEnable = r->getMaxRateEnable() ? 1 : 0;
    out->MaxRateMin = r->getMaxRateMin();
    out->MaxRateMax = r->getMaxRateMax();
    // Eight texts for the eight ranges above, in the same order as the ranges, which makes a
    // forgotten one easy to spot.
    copyStructText(out->TargetTypeConstrainUnit, r->getTargetTypeConstrainUnit());
    copyStructText(out->TargetTypeUnit, r->getTargetTypeUnit());
    copyStructText(out->TargetSizeConstrainUnit, r->getTargetSizeConstrainUnit());
    copyStructText(out->MinTargetSizeUnit, r->getMinTargetSizeUnit());
    copyStructText(out->MaxTargetSizeUnit, r->getMaxTargetSizeUnit());
    copyStructText(out->RateLimitingTypeUnit, r->getRateLimitingTypeUnit());
    copyStructText(out->MinRateUnit, r->getMinRateUnit());
    copyStructText(out->MaxRateUnit, r->getMaxRateUnit());
}

// The perimeter's region, size and type fields, with ConverseAngle where the perimeter has
// Sensitivity. Unlike Sensitivity the angle has a unit, so there are six texts instead of five.
void recordToStruct(const ConverseAbility *r, ConverseAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->LibId = r->getLibId();
    // The angle's bounds are copied without conversion or wrapping; ConverseAngleUnit goes along
    // as the text for them.
    out->ConverseAngleEnable = r->getConverseAngleEnable() ? 1 : 0;
    out->ConverseAngleMax = r->getConverseAngleMax();
    out->ConverseAngleMin = r->getConverseAngleMin();
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->enable = r->getenable() ? 1 : 0;
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    out->MaxTargetSizeEnable = r->getMaxTargetSizeEnable() ? 1 : 0;
    out->MaxTargetSizeMax = r->getMaxTargetSizeMax();
    out->MaxTargetSizeMin = r->getMaxTargetSizeMin();
    out->MinTargetSizeEnable = r->getMinTargetSizeEnable() ? 1 : 0;
    out->MinTargetSizeMax = r->getMinTargetSizeMax();
    out->MinTargetSizeMin = r->getMinTargetSizeMin();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    out->TargetSizeConstrainEnable = r->getTargetSizeConstrainEnable() ? 1 : 0;
    out->TargetSizeConstrainMax = r->getTargetSizeConstrainMax();
    out->TargetSizeConstrainMin = r->getTargetSizeConstrainMin();
    out->TargetTypeConstrainEnable = r->getTargetTypeConstrainEnable() ? 1 : 0;
    out->TargetTypeConstrainMax = r->getTargetTypeConstrainMax();
    out->TargetTypeConstrainMin = r->getTargetTypeConstrainMin();
    out->TargetTypeEnable = r->getTargetTypeEnable() ? 1 : 0;
    out->TargetTypeMax = r->getTargetTypeMax();
    out->TargetTypeMin = r->getTargetTypeMin();
    copyStructText(out->ConverseAngleUnit, r->getConverseAngleUnit());
    copyStructText(out->MaxTargetSizeUnit, r->getMaxTargetSizeUnit());
    copyStructText(out->MinTargetSizeUnit, r->getMinTargetSizeUnit());
    copyStructText(out->TargetSizeConstrainUnit, r->getTargetSizeConstrainUnit());
    copyStructText(out->TargetTypeConstrainUnit, r->getTargetTypeConstrainUnit());
    copyStructText(out->TargetTypeUnit, r->getTargetTypeUnit());
}

// Has no region, target or DetailGetEnable fields. Its settings bear the names of the values in
// AdvancedParamInfo further down: here Scene has a flag, a range and a unit, there it is a single
// value.
void recordToStruct(const AdvancedAbility *r, AdvancedAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->enable = r->getenable() ? 1 : 0;
    out->LibId = r->getLibId();
    out->SceneEnable = r->getSceneEnable() ? 1 : 0;
    out->SceneMin = r->getSceneMin();
    out->SceneMax = r->getSceneMax();
    // Hight, Angle and FOV have a flag and a unit but no range, so the struct tells a caller
    // whether they are enabled but not their limits.
    out->HightEnable = r->getHightEnable() ? 1 : 0;
    out->AngleEnable = r->getAngleEnable() ? 1 : 0;
    out->FOVEnable = r->getFOVEnable() ? 1 : 0;
    // RealSize, SegmentLayType and Segment are the members of one PixelToRealSizeList entry in
    // AdvancedParamInfo, each with a flag of its own here. Of these four flags only RealSize has a
    // unit text.
    out->PixelToRealSizeEnable = r->getPixelToRealSizeEnable() ? 1 : 0;
    out->RealSizeEnable = r->getRealSizeEnable() ? 1 : 0;
    out->SegmentLayTypeEnable = r->getSegmentLayTypeEnable() ? 1 : 0;
    out->SegmentEnable = r->getSegmentEnable() ? 1 : 0;
    // CameraShake, HighNoise, LowContrast and PeriodMotion have a range but no unit.
    // PeriodMotionTime after them has both, so PeriodMotion and PeriodMotionTime must not be taken
    // for one setting.
    out->CameraShakeEnable = r->getCameraShakeEnable() ? 1 : 0;
    out->CameraShakeMin = r->getCameraShakeMin();
    out->CameraShakeMax = r->getCameraShakeMax();
    out->HighNoiseEnable = r->getHighNoiseEnable() ? 1 : 0;
    out->HighNoiseMin = r->getHighNoiseMin();
    out->HighNoiseMax = r->getHighNoiseMax();
    out->LowContrastEnable = r->getLowContrastEnable() ? 1 : 0;
    out->LowContrastMin = r->getLowContrastMin();
    out->LowContrastMax = r->getLowContrastMax();
    out->PeriodMotionEnable = r->getPeriodMotionEnable() ? 1 : 0;
    out->PeriodMotionMin = r->getPeriodMotionMin();
    out->PeriodMotionMax = r->getPeriodMotionMax();
    out->PeriodMotionTimeEnable = r->getPeriodMotionTimeEnable() ? 1 : 0;
    out->PeriodMotionTimeMin = r->getPeriodMotionTimeMin();
    out->PeriodMotionTimeMax = r->getPeriodMotionTimeMax();
    // Six texts that do not match the ranges one to one: Hight, Angle, FOV and RealSize have a
    // unit without a range, and four of the ranges above have no unit.
    copyStructText(out->SceneUnit, r->getSceneUnit());
    copyStructText(out->HightUnit, r->getHightUnit());
    copyStructText(out->AngleUnit, r->getAngleUnit());
    copyStructText(out->FOVUnit, r->getFOVUnit());
    copyStructText(out->RealSizeUnit, r->getRealSizeUnit());
    copyStructText(out->PeriodMotionTimeUnit, r->getPeriodMotionTimeUnit());
}

// Three plain values, with no region, range or text.
void recordToStruct(const SignalBadAbility *r, SignalBadAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->LibId = r->getLibId();
    out->enable = r->getenable() ? 1 : 0;
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
}

// DetailGetEnable and the region fields are not written here, unlike in most overloads above.
// MinTime is the one setting with a range and a unit.
void recordToStruct(const CameraTamperAbility *r, CameraTamperAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->enable = r->getenable() ? 1 : 0;
    out->LibId = r->getLibId();
    out->MinTimeEnable = r->getMinTimeEnable() ? 1 : 0;
    out->MinTimeMax = r->getMinTimeMax();
    out->MinTimeMin = r->getMinTimeMin();
    copyStructText(out->MinTimeUnit, r->getMinTimeUnit());
}

// Copies no text at all: MaxHCNT, the one setting with a range, comes without a unit. The target
// size and type fields of the trip wire overloads are absent too, while TriggerDirectionEnable is
// kept.
void recordToStruct(const HCNTAbility *r, HCNTAbilityInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->LibId = r->getLibId();
    out->RegionEnable = r->getRegionEnable() ? 1 : 0;
    out->RegionEdgeNum = r->getRegionEdgeNum();
    out->RegionMaxRegionNum = r->getRegionMaxRegionNum();
    out->DetailGetEnable = r->getDetailGetEnable() ? 1 : 0;
    out->enable = r->getenable() ? 1 : 0;
    out->TriggerDirectionEnable = r->getTriggerDirectionEnable() ? 1 : 0;
    out->MaxHCNTEnable = r->getMaxHCNTEnable() ? 1 : 0;
    out->MaxHCNTMax = r->getMaxHCNTMax();
    out->MaxHCNTMin = r->getMaxHCNTMin();
}

// Here a list goes into the fixed array Libs, with LibCount as the number of entries that count.
void recordToStruct(const IntelligenceLibInfo *r, IntelligenceLibInfoData *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->Version = r->getVersion();
    const auto &libs = r->getLibCommonAbilityList();
    // The size is passed as long long so that it is not narrowed to int before clampCount sees it.
    // The loop runs to the stored result and not to the list's size, so LibCount and the entries
    // filled agree: a LibCount of 3 fills Libs[0] to Libs[2].
    out->LibCount = clampCount(static_cast<long long>(libs.size()), kLibraries);
    for (int i = 0; i < out->LibCount; ++i) {
        // Entries from LibCount on are not cleared and can hold older data, so a reader stops at
        // LibCount.
        LibCommonAbilityInfo &s = out->Libs[i];
        s.ID = libs[i].getID();
        s.enable = libs[i].getenable() ? 1 : 0;
        s.videoWidth = libs[i].getvideoWidth();
        s.videoHeight = libs[i].getvideoHeight();
        s.totalAnalyseRegionNum = libs[i].gettotalAnalyseRegionNum();
        s.MaxEnableFunsNum = libs[i].getMaxEnableFunsNum();
    }
}

// The values themselves, where AdvancedAbility gives flags and limits. structToRecord for
// AdvancedParamInfo is the way back and has to cover the same fields, or one would be lost when a
// caller reads the parameters, changes them and writes them back.
void recordToStruct(const AdvancedParam *r, AdvancedParamInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->Scene = r->getScene();
    out->Hight = r->getHight();
    out->Angle = r->getAngle();
    out->FOV = r->getFOV();
    out->CameraShake = r->getCameraShake();
    out->HighNoise = r->getHighNoise();
    out->LowContrast = r->getLowContrast();
    out->PeriodMotion = r->getPeriodMotion();
    out->PeriodMotionTime = r->getPeriodMotionTime();
    const auto &list = r->getPixelToRealSizeList();
    // With a count of 0 the loop does not run, and PixelToRealSizeList stays as the caller had it.
    out->CalibrationCount = clampCount(static_cast<long long>(list.size()), kCalibrations);
    for (int i = 0; i < out->CalibrationCount; ++i) {
        PixelToRealSizeInfo &s = out->PixelToRealSizeList[i];
        s.RealSize = list[i].getRealSize();
        s.SegmentLayType = list[i].getSegmentLayType();
        // The line is a record inside the record and a struct inside the struct, so its four
        // coordinates are copied one by one. They are not scaled or put in order: start stays
        // start, even if it lies to the right of the end.
        const LineCross &line = list[i].getSegment();
        s.Segment.LineCrossStartX = line.getLineCrossStartX();
        s.Segment.LineCrossStartY = line.getLineCrossStartY();
        s.Segment.LineCrossEndX = line.getLineCrossEndX();
        s.Segment.LineCrossEndY = line.getLineCrossEndY();
    }
}

// The reverse of the overload above. The nine single values are set as they come, without a check
// against the limits in AdvancedAbilityInfo.
void structToRecord(const AdvancedParamInfo *in, AdvancedParam *r)
{
    if (in == nullptr || r == nullptr)
        return;
    r->setScene(in->Scene);
    r->setHight(in->Hight);
    r->setAngle(in->Angle);
    r->setFOV(in->FOV);
    r->setCameraShake(in->CameraShake);
    r->setHighNoise(in->HighNoise);
    r->setLowContrast(in->LowContrast);
    r->setPeriodMotion(in->PeriodMotion);
    r->setPeriodMotionTime(in->PeriodMotionTime);
    // Built aside and handed over whole at the end, so the entries are not appended to those r
    // already has.
    RecordList<PixelToRealSize> list;
    // The count comes from the struct's caller, so it goes through clampCount before it is used as
    // an index bound. n is worked out once; with n at 2 the entries 0 and 1 are read and the rest
    // of the array is ignored.
    for (int i = 0, n = clampCount(in->CalibrationCount, kCalibrations); i < n; ++i) {
        const PixelToRealSizeInfo &s = in->PixelToRealSizeList[i];
        PixelToRealSize item;
        item.setRealSize(s.RealSize);
        item.setSegmentLayType(s.SegmentLayType);
        // A reference into item, not a copy: the four setters below write into the item's own
        // segment. They have to run before push_back, since a later change to item would not reach
        // the list.
        LineCross &line = item.getSegment();
        line.setLineCrossStartX(s.Segment.LineCrossStartX);
        line.setLineCrossStartY(s.Segment.LineCrossStartY);
        line.setLineCrossEndX(s.Segment.LineCrossEndX);
        line.setLineCrossEndY(s.Segment.LineCrossEndY);
        list.push_back(item);
    }
    // Called for an empty list as well, so a CalibrationCount of 0 is passed on as no calibrations
    // and is not skipped.
    r->setPixelToRealSizeList(list);
}

// Goes from struct to record only; the answer to such a query has its own types in the function
// below.
void structToRecord(const HCNTQueryConditionInfo *in, HCNTQueryCondition *r)
{
    if (in == nullptr || r == nullptr)
        return;
    // Type and Interval are passed on without a range check, as are the camera and the two times
    // below.
    r->setType(in->Type);
    r->setInterval(in->Interval);
    // A text longer than the record takes is refused by it, which then keeps an empty text.
    r->setDeviceId(structText(in->DeviceId).c_str());
    r->setDeviceIp(structText(in->DeviceIp).c_str());
    r->setCameraId(in->CameraId);
    r->setBeginTime(in->BeginTime);
    r->setEndTime(in->EndTime);
}

// Turns the counting answer into a fixed table, by the same steps as the library list: limit the
// count, store it, then fill that many entries.
void recordToStruct(const HCNTQueryResult *r, HCNTQueryResultInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    const auto &items = r->getHCNTItemList();
    // kPeriods is the limit here. Items keep the order of the record's list, so Items[0] is the
    // list's first entry; they are not sorted by time.
    out->ItemCount = clampCount(static_cast<long long>(items.size()), kPeriods);
    for (int i = 0; i < out->ItemCount; ++i) {
        HCNTItemInfo &s = out->Items[i];
        s.Time = items[i].getTime();
        // In and out are kept as two numbers and no balance is formed: 12 in and 5 out arrive as
        // 12 and 5.
        s.NumIn = items[i].getNumIn();
        s.NumOut = items[i].getNumOut();
        // Each item carries its own device and camera, so a reader need not take them from the
        // query.
        copyStructText(s.DeviceId, items[i].getDeviceId());
        copyStructText(s.DeviceIp, items[i].getDeviceIp());
        s.CameraId = items[i].getCameraId();
    }
}
