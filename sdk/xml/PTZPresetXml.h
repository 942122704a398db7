#pragma once

// Mappers of the stored PTZ programs: presets, tours and their stops, scans, tracks and their
// command items, timers and their time segments, the keeper setting, the north position and a
// tour node. All read silently; a preset's "PTZOperationInfo" and a timer's "TimerDate" are kept
// when missing, while a missing list child ("PTZTourPointV2List", "PTZPresetV2List",
// "CmdItemList", "TimeSegmentList") empties its list.

#include "domain/TableMapperClass.h"

class PTZKeeper;
class PTZNorth;
class PTZPreset;
class PTZScan;
class PTZTimer;
class PTZTimerTimeSegment;
class PTZTour;
class PTZTourNode;
class PTZTourPoint;
class PTZTraceCmdItem;
class PTZTrack;

class PTZPresetXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZPreset)
};

class PTZTourXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZTour)
};

class PTZTourPointXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZTourPoint)
};

class PTZScanXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZScan)
};

class PTZTrackXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZTrack)
};

class PTZTraceCmdItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZTraceCmdItem)
};

class PTZKeeperXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZKeeper)
};

class PTZNorthXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZNorth)
};

class PTZTourNodeXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZTourNode)
};

class PTZTimerXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZTimer)
};

class PTZTimerTimeSegmentXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZTimerTimeSegment)
};
