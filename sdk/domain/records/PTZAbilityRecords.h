#pragma once

// PTZ ability, tour node and infrared power records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <vector>

// The pan position the camera takes as north.
class PTZNorth : public DomainRecord<242>
{
    VM_RECORD(PTZNorth)
    VM_FIELD(int32_t, NorthPos)
};

// One row of the infrared power table.
class IRPowerItem : public DomainRecord<151>
{
    VM_RECORD(IRPowerItem)
    VM_FIELD(int32_t, ZoomUp)
    VM_FIELD(int32_t, FarIrPower)
    VM_FIELD(int32_t, MidIrPower)
    VM_FIELD(int32_t, NearIrPower)
};

class IRPowerParamV2 : public DomainRecord<152>
{
    VM_RECORD(IRPowerParamV2)
    VM_VALUE(std::vector<IRPowerItem>, IrPowerList)
};
