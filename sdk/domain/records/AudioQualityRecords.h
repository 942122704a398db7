#pragma once

// Audio quality, audio ability, bit rate type and privacy mask records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/PictureAreaRecords.h"

#include <cstdint>
#include <vector>
#include <string>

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

// One bit rate type a device offers.
class BitrateType : public DomainRecord<48>
{
    VM_RECORD(BitrateType)
    VM_FIELD(int32_t, BitrateTypeId)
    VM_TEXT(BitrateTypeName)
};

// The privacy mask limits of a camera.
class BlindAbilityConfigure : public DomainRecord<50>
{
    VM_RECORD(BlindAbilityConfigure)
    VM_FIELD(int32_t, MaxBlindAreaNum)
    VM_FIELD(int32_t, BlindWidth)
    VM_FIELD(int32_t, BlindHeight)
    VM_FIELD(int32_t, BlindType)
};

// One privacy mask area with a PTZ position.
// Its element name is "BlindAreaInfoV2" (list "BlindAreaInfoV2List").
class BlindAreaInfo : public DomainRecord<52>
{
    VM_RECORD(BlindAreaInfo)
    VM_VALUE(::BlindAreaParam, BlindAreaParam)
    VM_VALUE(::PTZPointParam, PTZPointParam)
};
