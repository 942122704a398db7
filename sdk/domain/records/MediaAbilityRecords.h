#pragma once

// Video, audio and PTZ ability records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioTypeRecords.h"

#include <vector>

// A device's extended audio ability: three flags and its four audio type lists.
class AudioExAbility : public DomainRecord<35>
{
    VM_RECORD(AudioExAbility)
    VM_FIELD(bool, InterPhoneFlag)
    VM_FIELD(bool, AudioInFlag)
    VM_VALUE(std::vector<AudioInType>, AudioInTypeList)
    VM_FIELD(bool, AudioOutFlag)
    VM_VALUE(std::vector<AudioOutType>, AudioOutTypeList)
    VM_VALUE(std::vector<AudioEncodeType>, AudioEncodeTypeList)
    VM_VALUE(std::vector<AudioDecodeType>, AudioDecodeTypeList)
};
