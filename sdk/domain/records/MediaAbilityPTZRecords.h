#pragma once

// Media ability records (MediaAbilityRecords.h holds them all): the extended audio, OSD, motion detection and
// PTZ abilities.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioTypeRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// A device's extended audio ability: three flags and its four audio type lists.
class AudioExAbility : public DomainRecord<35>
{
    VM_RECORD(AudioExAbility)
    VM_FIELD(bool, InterPhoneFlag)
    VM_FIELD(bool, AudioInFlag)
    VM_VALUE(RecordList<AudioInType>, AudioInTypeList)
    VM_FIELD(bool, AudioOutFlag)
    VM_VALUE(RecordList<AudioOutType>, AudioOutTypeList)
    VM_VALUE(RecordList<AudioEncodeType>, AudioEncodeTypeList)
    VM_VALUE(RecordList<AudioDecodeType>, AudioDecodeTypeList)
};

class OSDAbility : public DomainRecord<211>
{
    VM_RECORD(OSDAbility)
    VM_FIELD(int32_t, OSDMaxNum)
    VM_FIELD(int32_t, CanvasMaxNum)
    VM_FIELD(int32_t, OSDMaxWidth)
    VM_FIELD(int32_t, OSDMaxHeight)
    VM_VALUE(::OSDFontAbility, OSDFontAbility)
    VM_VALUE(::OSDFormatAbility, OSDFormatAbility)
};

class MotionDetectionAbility : public DomainRecord<188>
{
    VM_RECORD(MotionDetectionAbility)
    VM_FIELD(int32_t, MotionDetectionStreamID, 1)
    VM_FIELD(int32_t, MaxSensitivity)
    VM_FIELD(int32_t, MinSensitivity)
    VM_FIELD(int32_t, DefaultSensitivity)
    VM_FIELD(int32_t, DefaultWidthCellNumber)
    VM_FIELD(int32_t, DefaultHighCellNumber)
    VM_FIELD(int32_t, MaxWidthCellNumber)
    VM_FIELD(int32_t, MinWidthCellNumber)
    VM_FIELD(int32_t, MaxHighCellNumber)
    VM_FIELD(int32_t, MinHighCellNumber)
};

class PTZAbilityParam : public DomainRecord<238>
{
    VM_RECORD(PTZAbilityParam)
    VM_VALUE(::MaxOpticalMagnificationParam, MaxOpticalMagnificationParam)
    VM_VALUE(RecordList<PTZOSDParam>, PTZOSDParamList)
    VM_VALUE(::PTZSpeedParam, PTZSpeedParam)
    VM_VALUE(::TraceAbilityParam, TraceAbilityParam)
    VM_VALUE(::TourAbilityParam, TourAbilityParam)
    VM_VALUE(::ScanAbilityParam, ScanAbilityParam)
    VM_VALUE(::PTSpeedTable, PTSpeedTable)
    VM_VALUE(::TiltAngleDisplayParam, TiltAngleDisplayParam)
    VM_VALUE(::VerticalMaxPositionParam, VerticalMaxPositionParam)
    VM_VALUE(::PresetPosAbilityParam, PresetPosAbilityParam)
    VM_VALUE(::GuardPosAbilityParam, GuardPosAbilityParam)
    VM_VALUE(::InfraredLampAbilityParam, InfraredLampAbilityParam)
    VM_VALUE(::DueNorthAbilityParam, DueNorthAbilityParam)
    VM_VALUE(::TimerAbilityParam, TimerAbilityParam)
    VM_VALUE(::ThreeDimensionalPositionAbilityParam, ThreeDimensionalPositionAbilityParam)
    VM_FIELD(int32_t, VerticalMaxPositionNum)
    VM_VALUE(RecordList<PTZProtocol>, PTZProtocolList)
    VM_VALUE(::BrushParam, BrushParam)
    VM_VALUE(::LightParam, LightParam)
};
