#pragma once

// What a PTZ camera remembers and replays: a head and lens position, the full state of a PTZ
// operation, presets, tours over presets, scans, recorded tracks, and the keeper setting.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// One position of the head and lens.
class PTZPointParam : public DomainRecord<247>
{
    VM_RECORD(PTZPointParam)
    VM_FIELD(int32_t, PanPosion)
    VM_FIELD(int32_t, TiltPosion)
    VM_FIELD(int32_t, ZoomValue)
    VM_FIELD(int32_t, DZoomValue)
    VM_FIELD(int32_t, DayFocusValue)
    VM_FIELD(int32_t, NightFocusValue)
    VM_FIELD(int32_t, PTZID)
};

// The full state of a PTZ operation, with the controller's alarm inputs, version and
// temperature.
class PTZOperationInfo : public DomainRecord<243>
{
    VM_RECORD(PTZOperationInfo)
    VM_FIELD(int32_t, CommonID)
    VM_FIELD(int32_t, PanSpeed)
    VM_FIELD(int32_t, TiltSpeed)
    VM_FIELD(int32_t, ZoomSpeedValue)
    VM_FIELD(int32_t, FocusSpeedValue)
    VM_FIELD(int32_t, DirectionValue)
    VM_FIELD(int32_t, StopTime)
    VM_FIELD(int32_t, Type)
    VM_VALUE(PTZPointParam, PTZPointParamV2)
public:
    static constexpr int kAlarmIOStateCount = 3;
    // Copies `count` states into the first places and keeps the others; false, changing
    // nothing, for no states or a count outside 0..3.
    bool setAlarmIOState(const uint8_t *states, int count);
    // Copies all three states; false, copying nothing, for no buffer or room for fewer.
    bool getAlarmIOState(uint8_t *buffer, int size) const;

private:
    uint8_t m_AlarmIOState[kAlarmIOStateCount] = {};

public:
    VM_TEXT(PTZVersion)
    VM_FIELD(double, MCUTemperature)
    VM_FIELD(int32_t, VerticalMaxPosition)
};

// A named stored operation.
class PTZPreset : public DomainRecord<248>
{
    VM_RECORD(PTZPreset)
    VM_FIELD(int32_t, PresetId)
    VM_TEXT(PresetName)
    VM_FIELD(int32_t, DNMode)
    VM_VALUE(::PTZOperationInfo, PTZOperationInfo)
};

// One stop of a tour: which preset, at which speed, for how long.
class PTZTourPoint : public DomainRecord<263>
{
    VM_RECORD(PTZTourPoint)
    VM_FIELD(int32_t, PresetId)
    VM_FIELD(int32_t, SpeedValue)
    VM_FIELD(int32_t, StopTime)
};

class PTZTour : public DomainRecord<258>
{
    VM_RECORD(PTZTour)
    VM_FIELD(int32_t, TourId)
    VM_TEXT(TourName)
    VM_VALUE(RecordList<PTZTourPoint>, PTZTourPointV2List)
};

class PTZScan : public DomainRecord<251>
{
    VM_RECORD(PTZScan)
    VM_FIELD(int32_t, ScanId)
    VM_TEXT(ScanName)
    VM_VALUE(RecordList<PTZPreset>, PTZPresetV2List)
};

// One recorded movement command of a track.
class PTZTraceCmdItem : public DomainRecord<265>
{
    VM_RECORD(PTZTraceCmdItem)
    VM_FIELD(int32_t, PTStatus)
    VM_FIELD(int32_t, IntervalTime)
    VM_FIELD(int32_t, CmdID)
    VM_FIELD(int32_t, PanSpeed)
    VM_FIELD(int32_t, TiltSpeed)
    VM_FIELD(int32_t, ZoomSpeed)
    VM_FIELD(int32_t, PanSteps)
    VM_FIELD(int32_t, TiltSteps)
    VM_FIELD(int32_t, ZoomPos)
};

class PTZTrack : public DomainRecord<267>
{
    VM_RECORD(PTZTrack)
    VM_FIELD(int32_t, ID)
    VM_TEXT(Name)
    VM_FIELD(int32_t, StartPanPos)
    VM_FIELD(int32_t, StartTiltPos)
    VM_FIELD(int32_t, StartZoomPos)
    VM_VALUE(RecordList<PTZTraceCmdItem>, CmdItemList)
};

// One PTZ function of the camera, by its kind and its number within that kind.
class PTZKeeper : public DomainRecord<239>
{
    VM_RECORD(PTZKeeper)
    VM_FIELD(int32_t, StatusId)
    VM_FIELD(int32_t, KeeperType)
    VM_FIELD(int32_t, KeeperIdFromType)
    VM_FIELD(int32_t, WaitTime)
};
