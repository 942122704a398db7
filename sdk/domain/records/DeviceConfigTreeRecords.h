#pragma once

// Device configuration trees, channel video abilities and encoder parameters: the user video and audio-video
// ability tree roots here; the encoder and resolution ability trees, encoder parameters, streams and channel
// video abilities in DeviceConfigTreeStreamRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AVAbilityTreeRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DeviceConfigTreeStreamRecords.h"
#include "domain/records/StreamEncodingRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class UserVideoConfig : public DomainRecord<1873>
{
    VM_RECORD(UserVideoConfig)
    VM_VALUE(RecordList<UserVideoParam>, UserVideoParamList)
};

class AVAbilityConfig : public DomainRecord<1850>
{
    VM_RECORD(AVAbilityConfig)
    VM_VALUE(RecordList<AVAbility>, AVAbilityList)
};
