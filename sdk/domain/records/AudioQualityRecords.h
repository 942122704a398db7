#pragma once

// Audio quality, audio ability, bit rate type and privacy mask records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <vector>

// The audio part of an encode quality: a wave format header followed by the encoder type.
class AudioEncodeQuality : public DomainRecord<33>
{
    VM_RECORD(AudioEncodeQuality)
    VM_FIELD(uint16_t, FormatTag)
    VM_FIELD(uint16_t, Channels)
    VM_FIELD(int32_t, SamplesPerSec)
    VM_FIELD(int32_t, AvgBytesPerSec)
    VM_FIELD(uint16_t, BlockAlign)
    VM_FIELD(uint16_t, BitsPerSample)
    VM_FIELD(uint16_t, CBSize)
    VM_FIELD(int32_t, EncodeType)
};

// A device's basic audio ability: the talk flag and three lists of type codes.
class AudioAbility : public DomainRecord<31>
{
    VM_RECORD(AudioAbility)
    VM_FIELD(bool, InterPhoneFlag)
    VM_VALUE(std::vector<int32_t>, AudioInTypeList)
    VM_VALUE(std::vector<int32_t>, AudioEncodeTypeList)
    VM_VALUE(std::vector<int32_t>, AudioDecodeTypeList)
};
