#pragma once

// The storage and recording records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; StorageRecordingRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// Whether one channel is recording. Its element name "RecordState" is also the command
// layer's record state (EtRecordState); the factory turns that name into this record.
class RecordState : public DomainRecord<282>
{
    VM_RECORD(RecordState)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, State)
};
