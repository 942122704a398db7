#pragma once

// Snapshot and image format records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

// One picture format a device offers.
class ImageFormat : public DomainRecord<143>
{
    VM_RECORD(ImageFormat)
    VM_FIELD(int32_t, ImageFormatId)
    VM_TEXT(ImageFormatName)
};
