#pragma once

// PTZ ability records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>

// The pan position the camera takes as north.
class PTZNorth : public DomainRecord<242>
{
    VM_RECORD(PTZNorth)
    VM_FIELD(int32_t, NorthPos)
};
