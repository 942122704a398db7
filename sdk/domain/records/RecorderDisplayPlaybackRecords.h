#pragma once

// Recorder display records (RecorderDisplayRecords.h holds them all): output to a major and a minor
// monitor, live view and playback commands for a display window.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutSharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// Output to a major and a minor monitor, the monitors by number.
class HeterlogousOutputParam : public DomainRecord<5250>
{
    VM_RECORD(HeterlogousOutputParam)
    VM_VALUE(VideoResolution, MajorResolution)
    VM_VALUE(std::vector<int32_t>, MajorMonitorList)
    VM_FIELD(bool, MinorMonitorFlag)
    VM_VALUE(VideoResolution, MinorResolution)
    VM_VALUE(std::vector<int32_t>, MinorMonitorList)
};

// Live view in one display window. Its rate is a whole number, unlike the playback records'.
class LiveVideoPlayerParam : public DomainRecord<5302>
{
    VM_RECORD(LiveVideoPlayerParam)
    VM_FIELD(int32_t, CommandType)
    VM_FIELD(int32_t, DisplayId)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(bool, ModeFlag)
    VM_FIELD(bool, refreshFlag)
    VM_FIELD(bool, AudioFlag)
    VM_FIELD(int32_t, Rate)
    VM_VALUE(LayoutVDRectInfo, LayoutVDRectInfo)
};

// Playback of the recordings of several channels on one display.
class RecordChannelPlayback : public DomainRecord<5305>
{
    VM_RECORD(RecordChannelPlayback)
    VM_FIELD(int32_t, CommandType)
    VM_FIELD(int32_t, DisplayId)
    VM_FIELD(float, Rate)
    VM_FIELD(bool, SkipBlankSpaceFlag) // skip periods without recording
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_VALUE(RecordList<OperateRecordPlayback>, OperateRecordPlaybackList)
};

// Playback of one channel in one display window.
class RecordPlaybackParam : public DomainRecord<5304>
{
    VM_RECORD(RecordPlaybackParam)
    VM_FIELD(int32_t, CommandType)
    VM_FIELD(int32_t, DisplayId)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(int32_t, ChannelId)
    VM_TEXT(DeviceID)
    VM_FIELD(bool, SkipBlankSpaceFlag)
    VM_FIELD(bool, AudioFlag)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_FIELD(int32_t, locateTime) // the time to jump to
    VM_FIELD(float, Rate)
    VM_VALUE(LayoutVDRectInfo, LayoutVDRectInfo)
};
