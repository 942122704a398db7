#pragma once

// Video, audio and PTZ ability records: video, sensor and blind abilities here; the extended audio, OSD,
// motion detection and PTZ abilities in MediaAbilityPTZRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioTypeRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DeviceConfigTreeRecords.h"
#include "domain/records/MediaAbilityPTZRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class VideoAbility : public DomainRecord<369>
{
    VM_RECORD(VideoAbility)
    VM_VALUE(RecordList<VideoAbilityParam>, VideoAbilityParamList)
};

class SensorAbility : public DomainRecord<313>
{
    VM_RECORD(SensorAbility)
    VM_FIELD(int32_t, SensorControllerOpenType)
};

class BlindAbility : public DomainRecord<49>
{
    VM_RECORD(BlindAbility)
    VM_FIELD(int32_t, BlindStreamID, 1)
    VM_FIELD(int32_t, MaxBlindAreaNum)
    VM_FIELD(int32_t, BlindAreaRate)
    VM_FIELD(int32_t, BlindDeviceType)
    VM_VALUE(RecordList<BlindTypeAbility>, BlindTypeAbilityList)
};
