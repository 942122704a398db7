#pragma once

// Fisheye abilities, settings and window layouts; a camera's PTZ settings as a list; the PTZ
// keyboard; audio processing modules; and one calibration value of the video analysis.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DiskResourceRecords.h"
#include "domain/records/FisheyeRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"

#include <cstdint>
#include <vector>

class FisheyeAbility : public DomainRecord<4510>
{
    VM_RECORD(FisheyeAbility)
    VM_FIELD(bool, FisheyeSupportFlag)
    VM_VALUE(FisheyeMountAbility, FishMountAbility)
    VM_VALUE(RecordList<FisheyeVideoAbility>, FisheyeVideoAbilityList)
};

class FisheyeParam : public DomainRecord<4513>
{
    VM_RECORD(FisheyeParam)
    VM_VALUE(FisheyeDewarpModeParam, FisheyeDewarpModeParam)
    VM_VALUE(FisheyeMountParam, FisheyeMountParam)
};

// The windows of one dewarping mode, one rectangle each.
class FisheyeVideoLayout : public DomainRecord<4508>
{
    VM_RECORD(FisheyeVideoLayout)
    VM_FIELD(int32_t, DewarpMode)
    VM_VALUE(RecordList<VideoRect>, VideoRectList)
};

class PTZParamEx : public DomainRecord<246>
{
    VM_RECORD(PTZParamEx)
    VM_VALUE(RecordList<PTZParam>, PTZParamList)
    VM_FIELD(int32_t, InternalPTZId)
    VM_FIELD(int32_t, PTZType)
};

// The PTZ keyboard and the interface it is attached to.
class PTZKeyboardParam : public DomainRecord<241>
{
    VM_RECORD(PTZKeyboardParam)
    VM_FIELD(bool, EnableFlag)
    VM_VALUE(ExternInterface, ExternInterface)
};

class AudioProcessAbility : public DomainRecord<1911>
{
    VM_RECORD(AudioProcessAbility)
    VM_FIELD(bool, SupportFlag)
};

// One audio processing module.
class AudioProcessInfo : public DomainRecord<1889>
{
    VM_RECORD(AudioProcessInfo)
    VM_FIELD(int32_t, ModuleId)
    VM_FIELD(bool, EnableFlag)
    VM_VALUE(RecordList<AudioProcessParam>, ProcessParamList)
};

// One calibration value: a point (two floats) with an area, a ratio, a width and a height,
// kept as doubles.
class CLBRParam : public DomainRecord<2048>
{
    VM_RECORD(CLBRParam)
    VM_VALUE(ZQPoint, Pos)
    VM_FIELD(double, Area)
    VM_FIELD(double, Ratio)
    VM_FIELD(double, Width)
    VM_FIELD(double, Height)
};
