#pragma once

// The device capability records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; DeviceCapabilityRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DeviceSearchRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class NetworkAbility : public DomainRecord<199>
{
    VM_RECORD(NetworkAbility)
    VM_FIELD(int32_t, NetworkCardNum)
    VM_VALUE(RecordList<NetworkCardAbility>, NetworkCardAbilityList)
};
