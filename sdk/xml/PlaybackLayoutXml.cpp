#include "xml/PlaybackLayoutXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include "xml/ZQAttributeListXml.h"

// One table per mapper: attributes, then the child, in writing order; every reader strict and
// every writer a strict writer. The three times print as "nnBeginTime", "nnEndTime" and
// "nnlocateTime" when missing.

namespace {
constexpr XmlRead S = XmlRead::Strict;
constexpr XmlChild Need = XmlChild::Require;

using Rect = LayoutVDRectInfo;
constexpr XmlRow kRectRows[] = {
    xmlAttr("DisplayId", &Rect::getDisplayId, &Rect::setDisplayId).readAs(S),
    xmlAttr("WindowId", &Rect::getWindowId, &Rect::setWindowId).readAs(S),
    xmlAttr("x", &Rect::getx, &Rect::setx).readAs(S),
    xmlAttr("y", &Rect::gety, &Rect::sety).readAs(S),
    xmlAttr("width", &Rect::getwidth, &Rect::setwidth).readAs(S),
    xmlAttr("height", &Rect::getheight, &Rect::setheight).readAs(S),
};
constexpr VM_XML_TABLE(kRectXml, "LayoutVDRectInfoXml", Rect, "LayoutVDRectInfo", kRectRows, nullptr, nullptr,
                       nullptr, true);

using Placed = OperateLayoutVDRect;
constexpr XmlRow kPlacedRows[] = {
    xmlAttr("ChannelId", &Placed::getChannelId, &Placed::setChannelId).readAs(S),
    xmlAttr("StreamId", &Placed::getStreamId, &Placed::setStreamId).readAs(S),
    xmlRecord<LayoutVDRectInfoXml, Placed, &Placed::getLayoutVDRectInfo, &Placed::setLayoutVDRectInfo>(
        "LayoutVDRectInfo", Need)
        .checked(),
};
constexpr VM_XML_TABLE(kPlacedXml, "OperateLayoutVDRectXml", Placed, "OperateLayoutVDRect", kPlacedRows, nullptr,
                       nullptr, nullptr, true);

using Live = LiveVideoPlayerParam;
constexpr XmlRow kLiveRows[] = {
    xmlAttr("CommandType", &Live::getCommandType, &Live::setCommandType).readAs(S),
    xmlAttr("DisplayId", &Live::getDisplayId, &Live::setDisplayId).readAs(S),
    xmlAttr("WindowId", &Live::getWindowId, &Live::setWindowId).readAs(S),
    xmlAttr("ModeFlag", &Live::getModeFlag, &Live::setModeFlag).readAs(S),
    xmlAttr("refreshFlag", &Live::getrefreshFlag, &Live::setrefreshFlag).readAs(S),
    xmlAttr("AudioFlag", &Live::getAudioFlag, &Live::setAudioFlag).readAs(S),
    xmlAttr("Rate", &Live::getRate, &Live::setRate).readAs(S),
    xmlRecord<LayoutVDRectInfoXml, Live, &Live::getLayoutVDRectInfo, &Live::setLayoutVDRectInfo>(
        "LayoutVDRectInfo", Need)
        .checked(),
};
constexpr VM_XML_TABLE(kLiveXml, "LiveVideoPlayerParamXml", Live, "LiveVideoPlayerParam", kLiveRows, nullptr,
                       nullptr, nullptr, true);

using LiveRate = LiveVideoRate;
constexpr XmlRow kLiveRateRows[] = {
    xmlAttr("DisplayId", &LiveRate::getDisplayId, &LiveRate::setDisplayId).readAs(S),
    xmlAttr("WindowId", &LiveRate::getWindowId, &LiveRate::setWindowId).readAs(S),
    xmlAttr("LiveVideoRate", &LiveRate::getLiveVideoRate, &LiveRate::setLiveVideoRate).readAs(S),
};
constexpr VM_XML_TABLE(kLiveRateXml, "LiveVideoRateXml", LiveRate, "LiveVideoRate", kLiveRateRows, nullptr,
                       nullptr, nullptr, true);

using Playback = RecordPlaybackParam;
constexpr XmlRow kPlaybackRows[] = {
    xmlAttr("CommandType", &Playback::getCommandType, &Playback::setCommandType).readAs(S),
    xmlAttr("DisplayId", &Playback::getDisplayId, &Playback::setDisplayId).readAs(S),
    xmlAttr("WindowId", &Playback::getWindowId, &Playback::setWindowId).readAs(S),
    xmlAttr("ChannelId", &Playback::getChannelId, &Playback::setChannelId).readAs(S),
    xmlAttr("DeviceID", &Playback::getDeviceID, &Playback::setDeviceID).readAs(S),
    xmlAttr("SkipBlankSpaceFlag", &Playback::getSkipBlankSpaceFlag, &Playback::setSkipBlankSpaceFlag).readAs(S),
    xmlAttr("AudioFlag", &Playback::getAudioFlag, &Playback::setAudioFlag).readAs(S),
    xmlAttr("BeginTime", &Playback::getBeginTime, &Playback::setBeginTime).readAs(S).withMessage("nnBeginTime"),
    xmlAttr("EndTime", &Playback::getEndTime, &Playback::setEndTime).readAs(S).withMessage("nnEndTime"),
    xmlAttr("locateTime", &Playback::getlocateTime, &Playback::setlocateTime).readAs(S).withMessage("nnlocateTime"),
    xmlAttr("Rate", &Playback::getRate, &Playback::setRate).readAs(S),
    xmlRecord<LayoutVDRectInfoXml, Playback, &Playback::getLayoutVDRectInfo, &Playback::setLayoutVDRectInfo>(
        "LayoutVDRectInfo", Need)
        .checked(),
};
constexpr VM_XML_TABLE(kPlaybackXml, "RecordPlaybackParamXml", Playback, "RecordPlaybackParam", kPlaybackRows,
                       nullptr, nullptr, nullptr, true);

using Operate = OperateRecordPlayback;
constexpr XmlRow kOperateRows[] = {
    xmlAttr("DeviceID", &Operate::getDeviceID, &Operate::setDeviceID).readAs(S),
    xmlRecord<OperateLayoutVDRectXml, Operate, &Operate::getOperateLayoutVDRect, &Operate::setOperateLayoutVDRect>(
        "OperateLayoutVDRect", Need)
        .checked(),
};
constexpr VM_XML_TABLE(kOperateXml, "OperateRecordPlaybackXml", Operate, "OperateRecordPlayback", kOperateRows,
                       nullptr, nullptr, nullptr, true);

using Channel = RecordChannelPlayback;
constexpr XmlRow kChannelRows[] = {
    xmlAttr("CommandType", &Channel::getCommandType, &Channel::setCommandType).readAs(S),
    xmlAttr("DisplayId", &Channel::getDisplayId, &Channel::setDisplayId).readAs(S),
    xmlAttr("Rate", &Channel::getRate, &Channel::setRate).readAs(S),
    xmlAttr("SkipBlankSpaceFlag", &Channel::getSkipBlankSpaceFlag, &Channel::setSkipBlankSpaceFlag).readAs(S),
    xmlAttr("BeginTime", &Channel::getBeginTime, &Channel::setBeginTime).readAs(S).withMessage("nnBeginTime"),
    xmlAttr("EndTime", &Channel::getEndTime, &Channel::setEndTime).readAs(S).withMessage("nnEndTime"),
    xmlList<OperateRecordPlaybackXml, Channel, &Channel::getOperateRecordPlaybackList,
            &Channel::setOperateRecordPlaybackList>("OperateRecordPlaybackList", Need)
        .checked(),
};
constexpr VM_XML_TABLE(kChannelXml, "RecordChannelPlaybackXml", Channel, "RecordChannelPlayback", kChannelRows,
                       nullptr, nullptr, nullptr, true);

using PlayerEvent = MessageMediaPlayerEvent;
constexpr XmlRow kPlayerEventRows[] = {
    xmlAttr("DisplayId", &PlayerEvent::getDisplayId, &PlayerEvent::setDisplayId).readAs(S),
    xmlAttr("WindowId", &PlayerEvent::getWindowId, &PlayerEvent::setWindowId).readAs(S),
    xmlAttr("EventId", &PlayerEvent::getEventId, &PlayerEvent::setEventId).readAs(S),
    xmlAttr("PlaybackTime", &PlayerEvent::getPlaybackTime, &PlayerEvent::setPlaybackTime).readAs(S),
};
constexpr VM_XML_TABLE(kPlayerEventXml, "MessageMediaPlayerEventXml", PlayerEvent, "MessageMediaPlayerEvent",
                       kPlayerEventRows, nullptr, nullptr, nullptr, true);

using UiOperate = MessageControlUIOperate;
constexpr XmlRow kUiOperateRows[] = {
    xmlAttr("OperateType", &UiOperate::getOperateType, &UiOperate::setOperateType).readAs(S),
    xmlAttr("OperateName", &UiOperate::getOperateName, &UiOperate::setOperateName).readAs(S),
    xmlRecord<ZQAttributeListXml, UiOperate, &UiOperate::getParamList, &UiOperate::setParamList>("ParamList", Need)
        .checked(),
};
constexpr VM_XML_TABLE(kUiOperateXml, "MessageControlUIOperateXml", UiOperate, "MessageControlUIOperate",
                       kUiOperateRows, nullptr, nullptr, nullptr, true);

using Reboot = SystemRebootType;
constexpr XmlRow kRebootRows[] = {
    xmlAttr("MessageType", &Reboot::getMessageType, &Reboot::setMessageType).readAs(S),
    xmlAttr("RebootType", &Reboot::getRebootType, &Reboot::setRebootType).readAs(S),
};
constexpr VM_XML_TABLE(kRebootXml, "SystemRebootTypeXml", Reboot, "SystemRebootType", kRebootRows, nullptr,
                       nullptr, nullptr, true);
} // namespace

VM_TABLE_MAPPER_DEFINE(LayoutVDRectInfoXml, kRectXml)
VM_TABLE_MAPPER_DEFINE(OperateLayoutVDRectXml, kPlacedXml)
VM_TABLE_MAPPER_DEFINE(LiveVideoPlayerParamXml, kLiveXml)
VM_TABLE_MAPPER_DEFINE(LiveVideoRateXml, kLiveRateXml)
VM_TABLE_MAPPER_DEFINE(RecordPlaybackParamXml, kPlaybackXml)
VM_TABLE_MAPPER_DEFINE(RecordChannelPlaybackXml, kChannelXml)
VM_TABLE_MAPPER_DEFINE(OperateRecordPlaybackXml, kOperateXml)
VM_TABLE_MAPPER_DEFINE(MessageMediaPlayerEventXml, kPlayerEventXml)
VM_TABLE_MAPPER_DEFINE(MessageControlUIOperateXml, kUiOperateXml)
VM_TABLE_MAPPER_DEFINE(SystemRebootTypeXml, kRebootXml)
