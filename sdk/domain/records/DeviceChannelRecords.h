#pragma once

// Device, channel and system information records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>

// The state of one video channel.
class VideoChannelStatistic : public DomainRecord<371>
{
    VM_RECORD(VideoChannelStatistic)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(uint8_t, RecordStatus)
    VM_FIELD(uint8_t, CaptureStatus)
    VM_FIELD(uint8_t, SignalStatus)
    VM_FIELD(uint8_t, HardwareStatus)
    VM_FIELD(int32_t, BitRate)
};
