#pragma once

// Picture areas, blind areas, cell masks and regions of interest.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>

// A colour with transparency.
class ColorParam : public DomainRecord<79>
{
    VM_FIELD(int32_t, Red)
    VM_FIELD(int32_t, Green)
    VM_FIELD(int32_t, Blue)
    VM_FIELD(int32_t, Alpha)
};
