#pragma once

// PTZ setting and ability records (PTZSettingAbilityRecords.h holds them all): the ability limits of trace,
// tour, scan, presets, zoom, tilt, guard position, lamp, due north, timer, 3D positioning, brush and light.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

class TraceAbilityParam : public DomainRecord<358>
{
    VM_RECORD(TraceAbilityParam)
    VM_FIELD(int32_t, TraceMaxSecond)
    VM_FIELD(int32_t, TraceMaxCmdNum)
    VM_FIELD(int32_t, TraceBeginID)
    VM_FIELD(int32_t, TraceEndID)
    VM_FIELD(bool, Enable)
};

class TourAbilityParam : public DomainRecord<357>
{
    VM_RECORD(TourAbilityParam)
    VM_FIELD(int32_t, TourMaxPresetNum)
    VM_FIELD(int32_t, TourBeginID)
    VM_FIELD(int32_t, TourEndID)
    VM_FIELD(bool, Enable)
};

class ScanAbilityParam : public DomainRecord<302>
{
    VM_RECORD(ScanAbilityParam)
    VM_FIELD(int32_t, MaxScanNum)
    VM_FIELD(int32_t, ScanBeginID)
    VM_FIELD(int32_t, ScanEndID)
    VM_FIELD(bool, Enable)
};

class PresetPosAbilityParam : public DomainRecord<1883>
{
    VM_RECORD(PresetPosAbilityParam)
    VM_FIELD(int32_t, IDRangeFrom)
    VM_FIELD(int32_t, IDRangeTo)
    VM_FIELD(int32_t, MaxPresetNum)
    VM_FIELD(bool, Enable)
};

class MaxOpticalMagnificationParam : public DomainRecord<1875>
{
    VM_RECORD(MaxOpticalMagnificationParam)
    VM_FIELD(int32_t, MaxOpticalMagnification)
    VM_FIELD(int32_t, MaxRealOpticalMagnification)
};

class TiltAngleDisplayParam : public DomainRecord<1881>
{
    VM_RECORD(TiltAngleDisplayParam)
    VM_FIELD(int32_t, MotorTiltMinAngle)
    VM_FIELD(int32_t, MotorTiltMaxAngle)
    VM_FIELD(int32_t, DisplayTiltMinAngle)
    VM_FIELD(int32_t, DisplayTiltMaxAngle)
};

class VerticalMaxPositionParam : public DomainRecord<1882>
{
    VM_RECORD(VerticalMaxPositionParam)
    VM_FIELD(int32_t, VerticalMaxPositionMost)
    VM_FIELD(int32_t, VerticalMaxPositionMore)
};

class GuardPosAbilityParam : public DomainRecord<1884>
{
    VM_RECORD(GuardPosAbilityParam)
    VM_FIELD(bool, Enable)
};

class InfraredLampAbilityParam : public DomainRecord<1885>
{
    VM_RECORD(InfraredLampAbilityParam)
    VM_FIELD(bool, Enable)
};

class DueNorthAbilityParam : public DomainRecord<1886>
{
    VM_RECORD(DueNorthAbilityParam)
    VM_FIELD(bool, Enable)
};

class TimerAbilityParam : public DomainRecord<1887>
{
    VM_RECORD(TimerAbilityParam)
    VM_FIELD(bool, Enable)
};

class ThreeDimensionalPositionAbilityParam : public DomainRecord<1888>
{
    VM_RECORD(ThreeDimensionalPositionAbilityParam)
    VM_FIELD(bool, Enable)
};

class BrushParam : public DomainRecord<417>
{
    VM_RECORD(BrushParam)
    VM_FIELD(bool, Enable)
};

class LightParam : public DomainRecord<418>
{
    VM_RECORD(LightParam)
    VM_FIELD(bool, Enable)
};
