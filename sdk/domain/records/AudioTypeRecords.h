#pragma once

// Audio type, video resolution and video ability records: what a device offers for audio
// input, output, encoding and decoding.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

// One audio input type with its volume range (the maximum before the minimum).
class AudioInType : public DomainRecord<37>
{
    VM_RECORD(AudioInType)
    VM_FIELD(int32_t, AudioInTypeId)
    VM_TEXT(AudioInTypeName)
    VM_FIELD(int32_t, AudioInVolMax)
    VM_FIELD(int32_t, AudioInVolMin)
};

class AudioOutType : public DomainRecord<38>
{
    VM_RECORD(AudioOutType)
    VM_FIELD(int32_t, AudioOutTypeId)
    VM_TEXT(AudioOutTypeName)
    VM_FIELD(int32_t, AudioOutVolMax)
    VM_FIELD(int32_t, AudioOutVolMin)
};

class AudioEncodeType : public DomainRecord<34>
{
    VM_RECORD(AudioEncodeType)
    VM_FIELD(int32_t, AudioEncodeTypeId)
    VM_FIELD(int32_t, AudioEncodeTypeMode)
    VM_TEXT(AudioEncodeTypeName)
};

class AudioDecodeType : public DomainRecord<32>
{
    VM_RECORD(AudioDecodeType)
    VM_FIELD(int32_t, AudioDecodeTypeId)
    VM_FIELD(int32_t, AudioDecodeTypeMode)
    VM_TEXT(AudioDecodeTypeName)
};
