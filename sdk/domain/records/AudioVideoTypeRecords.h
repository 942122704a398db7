#pragma once

// Audio type, video resolution and video ability records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioTypeRecords.h"
#include "domain/records/OSDRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class AudioProcessParam : public DomainRecord<1890>
{
    VM_RECORD(AudioProcessParam)
    VM_FIELD(int32_t, ProcessType)
    VM_FIELD(bool, Enable)
};

// The height comes before the width.
class VideoResolution : public DomainRecord<386>
{
    VM_RECORD(VideoResolution)
    VM_FIELD(int32_t, VideoHeight)
    VM_FIELD(int32_t, VideoWidth)
    VM_TEXT(ResolutionName)
};

// One privacy-mask type with its colours.
class BlindTypeAbility : public DomainRecord<1893>
{
    VM_RECORD(BlindTypeAbility)
    VM_FIELD(int32_t, BlindType, -1)
    VM_VALUE(RecordList<RGBColor>, RGBColorList)
};

class ROILevelQP : public DomainRecord<1858>
{
    VM_RECORD(ROILevelQP)
    VM_FIELD(int32_t, Level)
    VM_FIELD(int32_t, QP)
};

// Region-of-interest encoding limits.
class ROIAbility : public DomainRecord<293>
{
    VM_RECORD(ROIAbility)
    VM_FIELD(bool, Support)
    VM_FIELD(int32_t, MaxNum)
    VM_FIELD(int32_t, MaxScale)
    VM_FIELD(int32_t, MaxLevel)
    VM_VALUE(RecordList<ROILevelQP>, ROILevelQPList)
};

// Both ids are texts, not numbers.
class SVCStreamAbility : public DomainRecord<1859>
{
    VM_RECORD(SVCStreamAbility)
    VM_FIELD(int32_t, StreamId)
    VM_TEXT(SourceStreamId)
    VM_TEXT(Divisor)
};

class SignalQuality : public DomainRecord<427>
{
    VM_RECORD(SignalQuality)
    VM_FIELD(int32_t, Id)
    VM_FIELD(int32_t, Minlevel)
    VM_FIELD(int32_t, Maxlevel)
};
