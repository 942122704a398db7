#pragma once

// The work state records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; WorkStateRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

class McuInfo : public DomainRecord<179>
{
    VM_RECORD(McuInfo)
    VM_TEXT(ArmName)
    VM_TEXT(ArmAppVer)
};

class OSDPrintTime : public DomainRecord<218>
{
    VM_RECORD(OSDPrintTime)
    VM_FIELD(int32_t, OSDType)
    VM_FIELD(int32_t, Time)
};
