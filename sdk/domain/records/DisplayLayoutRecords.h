#pragma once

// Display layout, monitor and decoding records: split-screen models, the windows of a live layout and the
// channels shown in them, window rectangles, canvases, web abilities and media player events here; the
// decoding and monitor abilities in DisplayLayoutMonitorRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DisplayLayoutMonitorRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PictureAreaRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// A channel shown in a window.
class LiveVideoChannel : public DomainRecord<162>
{
    VM_RECORD(LiveVideoChannel)
    VM_TEXT(DeviceID)
    VM_FIELD(int32_t, ChannelID)
};

// One window of a live layout.
class LayoutWindow : public DomainRecord<163>
{
    VM_RECORD(LayoutWindow)
    VM_FIELD(int32_t, WinId)
    VM_VALUE(RecordList<LiveVideoChannel>, LiveVideoChannelList)
};

// One split-screen model.
class LayoutModel : public DomainRecord<161>
{
    VM_RECORD(LayoutModel)
    VM_FIELD(int32_t, ModelId)
    VM_FIELD(int32_t, PicNumber)
};

class LayoutAbility : public DomainRecord<159>
{
    VM_RECORD(LayoutAbility)
    VM_VALUE(RecordList<LayoutModel>, LayoutModelList)
};

// The rectangle of one window on one display.
class LayoutVDRectInfo : public DomainRecord<5300>
{
    VM_RECORD(LayoutVDRectInfo)
    VM_FIELD(int32_t, DisplayId)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(int32_t, x)
    VM_FIELD(int32_t, y)
    VM_FIELD(int32_t, width)
    VM_FIELD(int32_t, height)
};

// A text canvas on the video.
class CanvasProper : public DomainRecord<65>
{
    VM_RECORD(CanvasProper)
    VM_VALUE(AreaParam, AreaParam)
    VM_FIELD(int32_t, FrontWidth)
    VM_FIELD(int32_t, FrontHeight)
    VM_FIELD(int32_t, AlignMode)
    VM_FIELD(int32_t, AreaID)
    VM_VALUE(RecordList<OSDInfo>, OSDInfoList)
};

class WebAbility : public DomainRecord<5013>
{
    VM_RECORD(WebAbility)
    VM_VALUE(LayoutAbility, LayoutAbility)
    VM_FIELD(int32_t, MaxPlaybackChannelNum)
    VM_FIELD(int32_t, MaxLoginNum)
};

// An event of the media player in one window.
class MessageMediaPlayerEvent : public DomainRecord<5311>
{
    VM_RECORD(MessageMediaPlayerEvent)
    VM_FIELD(int32_t, DisplayId)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(int32_t, EventId)
    VM_FIELD(int32_t, PlaybackTime)
};
