#pragma once

// Storage, recording and backup records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

// Whether one channel is recording. Its element name "RecordState" is also the command
// layer's record state (EtRecordState); the factory turns that name into this record.
class RecordState : public DomainRecord<282>
{
    VM_RECORD(RecordState)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, State)
};
