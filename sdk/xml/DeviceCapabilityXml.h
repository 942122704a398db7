#pragma once

// Mappers of the device's software and hardware capabilities and of the maker's own DDNS
// service (fixed text buffers of 64 and 32 bytes that refuse longer texts).

#include "domain/TableMapperClass.h"

class HardwareCapability;
class SoftwareCapability;
class VarnekDDNSAbility;
class VarnekDDNSParam;

class VarnekDDNSParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VarnekDDNSParam)
};

class VarnekDDNSAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(VarnekDDNSAbility)
};

class SoftwareCapabilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(SoftwareCapability)
};

// Prints the strict wording for its counts and the logged one for its flags; never fails.
class HardwareCapabilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(HardwareCapability)
};
