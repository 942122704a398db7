#pragma once

// Display layout records (DisplayLayoutRecords.h holds them all): what can be decoded per window and layout
// mode, monitor resolutions, monitor outputs and monitor kinds.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioVideoTypeRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class SubWinDecodingAbility : public DomainRecord<344>
{
    VM_RECORD(SubWinDecodingAbility)
    VM_VALUE(VideoResolution, MaxVideoResolution)
    VM_VALUE(std::vector<int32_t>, SubWinList)
};

// What can be decoded in one layout mode.
class LayoutDecodingAbility : public DomainRecord<160>
{
    VM_RECORD(LayoutDecodingAbility)
    VM_FIELD(int32_t, LayoutModeID)
    VM_VALUE(RecordList<SubWinDecodingAbility>, SubWinDecodingAbilityList)
};

class DecodingAbility : public DomainRecord<94>
{
    VM_RECORD(DecodingAbility)
    VM_VALUE(RecordList<LayoutDecodingAbility>, LayoutDecodingAbilityList)
};

class MonitorResolution : public DomainRecord<185>
{
    VM_RECORD(MonitorResolution)
    VM_FIELD(int32_t, ResolutionId)
    VM_TEXT(ResolutionName)
    VM_FIELD(int32_t, InputType)
    VM_FIELD(int32_t, Width)
    VM_FIELD(int32_t, Height)
};

// One monitor output.
class MonitorAbility : public DomainRecord<183>
{
    VM_RECORD(MonitorAbility)
    VM_FIELD(int32_t, MonitorId)
    VM_VALUE(RecordList<MonitorResolution>, MonitorResolutionList)
};

class MonitorTypeAbility : public DomainRecord<5251>
{
    VM_RECORD(MonitorTypeAbility)
    VM_FIELD(int32_t, MonitorID)
    VM_TEXT(MonitorName)
};
