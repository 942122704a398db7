#include "xml/PTZPresetXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/SerialPortRecords.h"

#include "xml/PTZOperationInfoXml.h"
#include "xml/TimeXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Preset = PTZPreset;
constexpr XmlRow kPresetRows[] = {
    xmlAttr("PresetId", &Preset::getPresetId, &Preset::setPresetId),
    xmlAttr("PresetName", &Preset::getPresetName, &Preset::setPresetName),
    xmlAttr("DNMode", &Preset::getDNMode, &Preset::setDNMode),
    xmlRecord<PTZOperationInfoXml, Preset, &Preset::getPTZOperationInfo, &Preset::setPTZOperationInfo>(
        "PTZOperationInfo"),
};
constexpr VM_XML_TABLE(kPTZPresetXml, "PTZPresetXml", PTZPreset, "PTZPreset", kPresetRows);

using Tour = PTZTour;
constexpr XmlRow kTourRows[] = {
    xmlAttr("TourId", &Tour::getTourId, &Tour::setTourId),
    xmlAttr("TourName", &Tour::getTourName, &Tour::setTourName),
    xmlList<PTZTourPointXml, Tour, &Tour::getPTZTourPointV2List, &Tour::setPTZTourPointV2List>(
        "PTZTourPointV2List"),
};
constexpr VM_XML_TABLE(kPTZTourXml, "PTZTourXml", PTZTour, "PTZTour", kTourRows);

using Point = PTZTourPoint;
constexpr XmlRow kTourPointRows[] = {
    xmlAttr("PresetId", &Point::getPresetId, &Point::setPresetId),
    xmlAttr("SpeedValue", &Point::getSpeedValue, &Point::setSpeedValue),
    xmlAttr("StopTime", &Point::getStopTime, &Point::setStopTime),
};
constexpr VM_XML_TABLE(kPTZTourPointXml, "PTZTourPointXml", PTZTourPoint, "PTZTourPoint", kTourPointRows);

using Scan = PTZScan;
constexpr XmlRow kScanRows[] = {
    xmlAttr("ScanId", &Scan::getScanId, &Scan::setScanId),
    xmlAttr("ScanName", &Scan::getScanName, &Scan::setScanName),
    xmlList<PTZPresetXml, Scan, &Scan::getPTZPresetV2List, &Scan::setPTZPresetV2List>("PTZPresetV2List"),
};
constexpr VM_XML_TABLE(kPTZScanXml, "PTZScanXml", PTZScan, "PTZScan", kScanRows);

using Track = PTZTrack;
constexpr XmlRow kTrackRows[] = {
    xmlAttr("ID", &Track::getID, &Track::setID),
    xmlAttr("Name", &Track::getName, &Track::setName),
    xmlAttr("StartPanPos", &Track::getStartPanPos, &Track::setStartPanPos),
    xmlAttr("StartTiltPos", &Track::getStartTiltPos, &Track::setStartTiltPos),
    xmlAttr("StartZoomPos", &Track::getStartZoomPos, &Track::setStartZoomPos),
    xmlList<PTZTraceCmdItemXml, Track, &Track::getCmdItemList, &Track::setCmdItemList>("CmdItemList"),
};
constexpr VM_XML_TABLE(kPTZTrackXml, "PTZTrackXml", PTZTrack, "PTZTrack", kTrackRows);

using Cmd = PTZTraceCmdItem;
constexpr XmlRow kTraceCmdItemRows[] = {
    xmlAttr("PTStatus", &Cmd::getPTStatus, &Cmd::setPTStatus),
    xmlAttr("IntervalTime", &Cmd::getIntervalTime, &Cmd::setIntervalTime),
    xmlAttr("CmdID", &Cmd::getCmdID, &Cmd::setCmdID),
    xmlAttr("PanSpeed", &Cmd::getPanSpeed, &Cmd::setPanSpeed),
    xmlAttr("TiltSpeed", &Cmd::getTiltSpeed, &Cmd::setTiltSpeed),
    xmlAttr("ZoomSpeed", &Cmd::getZoomSpeed, &Cmd::setZoomSpeed),
    xmlAttr("PanSteps", &Cmd::getPanSteps, &Cmd::setPanSteps),
    xmlAttr("TiltSteps", &Cmd::getTiltSteps, &Cmd::setTiltSteps),
    xmlAttr("ZoomPos", &Cmd::getZoomPos, &Cmd::setZoomPos),
};
constexpr VM_XML_TABLE(kPTZTraceCmdItemXml, "PTZTraceCmdItemXml", PTZTraceCmdItem, "PTZTraceCmdItem",
                       kTraceCmdItemRows);

using Keeper = PTZKeeper;
constexpr XmlRow kKeeperRows[] = {
    xmlAttr("StatusId", &Keeper::getStatusId, &Keeper::setStatusId),
    xmlAttr("KeeperType", &Keeper::getKeeperType, &Keeper::setKeeperType),
    xmlAttr("KeeperIdFromType", &Keeper::getKeeperIdFromType, &Keeper::setKeeperIdFromType),
    xmlAttr("WaitTime", &Keeper::getWaitTime, &Keeper::setWaitTime),
};
constexpr VM_XML_TABLE(kPTZKeeperXml, "PTZKeeperXml", PTZKeeper, "PTZKeeper", kKeeperRows);

constexpr XmlRow kNorthRows[] = {xmlAttr("NorthPos", &PTZNorth::getNorthPos, &PTZNorth::setNorthPos)};
constexpr VM_XML_TABLE(kPTZNorthXml, "PTZNorthXml", PTZNorth, "PTZNorth", kNorthRows);

using Node = PTZTourNode;
constexpr XmlRow kTourNodeRows[] = {
    xmlAttr("ChannelId", &Node::getChannelId, &Node::setChannelId),
    xmlAttr("TourId", &Node::getTourId, &Node::setTourId),
    xmlAttr("PresetId", &Node::getPresetId, &Node::setPresetId),
    xmlAttr("WaitTime", &Node::getWaitTime, &Node::setWaitTime),
    xmlAttr("Speed", &Node::getSpeed, &Node::setSpeed),
};
constexpr VM_XML_TABLE(kPTZTourNodeXml, "PTZTourNodeXml", PTZTourNode, "PTZTourNode", kTourNodeRows);

using Timer = PTZTimer;
constexpr XmlRow kTimerRows[] = {
    xmlAttr("EnableFlag", &Timer::getEnableFlag, &Timer::setEnableFlag),
    xmlAttr("ChannelId", &Timer::getChannelId, &Timer::setChannelId),
    xmlAttr("TimerMode", &Timer::getTimerMode, &Timer::setTimerMode),
    xmlRecord<TimeStructXml, Timer, &Timer::getTimerDate, &Timer::setTimerDate>("TimerDate"),
    xmlList<PTZTimerTimeSegmentXml, Timer, &Timer::getTimeSegmentList, &Timer::setTimeSegmentList>(
        "TimeSegmentList"),
};
constexpr VM_XML_TABLE(kPTZTimerXml, "PTZTimerXml", PTZTimer, "PTZTimer", kTimerRows);

using Segment = PTZTimerTimeSegment;
constexpr XmlRow kTimeSegmentRows[] = {
    xmlAttr("BeginTime", &Segment::getBeginTime, &Segment::setBeginTime),
    xmlAttr("EndTime", &Segment::getEndTime, &Segment::setEndTime),
    xmlAttr("PTZOperation", &Segment::getPTZOperation, &Segment::setPTZOperation),
};
constexpr VM_XML_TABLE(kPTZTimerTimeSegmentXml, "PTZTimerTimeSegmentXml", PTZTimerTimeSegment,
                       "PTZTimerTimeSegment", kTimeSegmentRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(PTZPresetXml, kPTZPresetXml)
VM_TABLE_MAPPER_DEFINE(PTZTourXml, kPTZTourXml)
VM_TABLE_MAPPER_DEFINE(PTZTourPointXml, kPTZTourPointXml)
VM_TABLE_MAPPER_DEFINE(PTZScanXml, kPTZScanXml)
VM_TABLE_MAPPER_DEFINE(PTZTrackXml, kPTZTrackXml)
VM_TABLE_MAPPER_DEFINE(PTZTraceCmdItemXml, kPTZTraceCmdItemXml)
VM_TABLE_MAPPER_DEFINE(PTZKeeperXml, kPTZKeeperXml)
VM_TABLE_MAPPER_DEFINE(PTZNorthXml, kPTZNorthXml)
VM_TABLE_MAPPER_DEFINE(PTZTourNodeXml, kPTZTourNodeXml)
VM_TABLE_MAPPER_DEFINE(PTZTimerXml, kPTZTimerXml)
VM_TABLE_MAPPER_DEFINE(PTZTimerTimeSegmentXml, kPTZTimerTimeSegmentXml)
