#pragma once

// Device identity, display and layout records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DisplayLayoutRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// A named live view layout of one user.
class LiveVideoLayout : public DomainRecord<166>
{
    VM_RECORD(LiveVideoLayout)
    VM_TEXT(LayoutName)
    VM_TEXT(UserName)
    VM_FIELD(int32_t, AccessControlType)
    VM_FIELD(int32_t, LayoutMode)
    VM_FIELD(int32_t, LayoutWindowNum)
    VM_FIELD(int32_t, CycleScanInterval) // time between pages when the layout cycles
    VM_VALUE(std::vector<LayoutWindow>, LayoutWindowList)
};
