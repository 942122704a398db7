#pragma once

// Mappers of the nested-only items of the PTZ ability: OSD entries, the speed table and its rows,
// tilt angles, vertical end positions, presets and the five switch abilities that share the
// "Enable"-only item pair. All read silently.

#include "domain/TableMapperClass.h"

class DueNorthAbilityParam;
class GuardPosAbilityParam;
class InfraredLampAbilityParam;
class MagnifyPTSpeedParam;
class PTSpeedTable;
class PTZOSDParam;
class PresetPosAbilityParam;
class ThreeDimensionalPositionAbilityParam;
class TiltAngleDisplayParam;
class TimerAbilityParam;
class VerticalMaxPositionParam;

class PTZOSDParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZOSDParam)
};

class PTSpeedTableXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTSpeedTable)
};

class MagnifyPTSpeedParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MagnifyPTSpeedParam)
};

class TiltAngleDisplayParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TiltAngleDisplayParam)
};

class VerticalMaxPositionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VerticalMaxPositionParam)
};

class PresetPosAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PresetPosAbilityParam)
};

class GuardPosAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(GuardPosAbilityParam)
};

class InfraredLampAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(InfraredLampAbilityParam)
};

class DueNorthAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DueNorthAbilityParam)
};

class TimerAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TimerAbilityParam)
};

class ThreeDimensionalPositionAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ThreeDimensionalPositionAbilityParam)
};
