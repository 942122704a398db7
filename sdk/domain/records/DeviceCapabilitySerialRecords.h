#pragma once

// The external serial ports of a device and the settings they offer; DeviceCapabilityRecords.h includes it.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/StorageResourceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The external serial ports and the settings they offer; stop bits and parities stay texts.
class ExternUARTAbility : public DomainRecord<1916>
{
    VM_RECORD(ExternUARTAbility)
    VM_VALUE(RecordList<ExternComInfo>, ExternComInfoList)
    VM_VALUE(std::vector<int32_t>, BaudRateList)
    VM_VALUE(std::vector<int32_t>, DataBitsList)
    VM_VALUE(std::vector<std::string>, StopBitsList)
    VM_VALUE(std::vector<std::string>, ParityList)
};
