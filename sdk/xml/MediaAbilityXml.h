#pragma once

// Mappers of the media abilities: blind abilities and their configuration, the motion detection
// ability, the OSD ability (its parts: OSDFontAbilityXml.h) and the sensor ability. All read
// silently; a missing list child empties its list.

#include "domain/TableMapperClass.h"

class BlindAbility;
class BlindAbilityConfigure;
class MotionDetectionAbility;
class OSDAbility;
class SensorAbility;

class BlindAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(BlindAbility)
};

class BlindAbilityConfigureXml : public IDomainXml
{
    VM_TABLE_MAPPER(BlindAbilityConfigure)
};

class MotionDetectionAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionAbility)
};

class OSDAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(OSDAbility)
};

class SensorAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(SensorAbility)
};
