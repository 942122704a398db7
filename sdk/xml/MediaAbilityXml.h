#pragma once

// Mappers of the media abilities: blind abilities and their configuration, and the motion detection
// ability. All read silently; a missing list child empties its list.

#include "domain/TableMapperClass.h"

class BlindAbility;
class BlindAbilityConfigure;
class MotionDetectionAbility;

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
