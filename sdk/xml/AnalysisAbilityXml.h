#pragma once

// Mappers of the analytics rule abilities (the loiter and object ones: LoiterAbilityXml.h): the
// strict "LibId" and "enable" (in each mapper's order, written by a strict writer), then one
// capability child per setting of the rule, written and read by IntelligenceAnalyseAbilityXml.
// Capability children never fail a read or a write.

#include "domain/TableMapperClass.h"

class AbnormalSpeedAbility;
class AdvancedAbility;
class CameraTamperAbility;
class ConverseAbility;
class HCNTAbility;
class MultiTripWireAbility;
class PerimeterAbility;
class SignalBadAbility;
class TripWireAbility;

class CameraTamperAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraTamperAbility)
};

class SignalBadAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(SignalBadAbility)
};

class TripWireAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(TripWireAbility)
};

class PerimeterAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(PerimeterAbility)
};

class MultiTripWireAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(MultiTripWireAbility)
};

class ConverseAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(ConverseAbility)
};

// Ends with the child "PixelToRealSize", holding its flag and three capabilities of its own.
class AdvancedAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(AdvancedAbility)
};

class AbnormalSpeedAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(AbnormalSpeedAbility)
};

// The people counting ability: the same shape, "LibId" then "enable".
class HCNTAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(HCNTAbility)
};
