#pragma once

// Alarm policy, alarm push and detection records: links from alarm sources to actions, the
// action policy of one alarm, a channel's alarm input events, the alarm types a device knows, a
// recording alarm source tied to a disk, the alarm push server and its app tokens, and the
// video-loss and face detection settings.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// One link from an alarm source to an action.
class AlarmLinkagePolicy : public DomainRecord<5063>
{
    VM_RECORD(AlarmLinkagePolicy)
    VM_FIELD(int32_t, PolicyID)
    VM_FIELD(int32_t, SourceType)
    VM_FIELD(int32_t, SourceID)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_TEXT(ActionOwnerID) // the owner of the action
    VM_FIELD(int32_t, ActionType)
    VM_FIELD(int32_t, ActionID)
};

// The actions of one alarm.
class AlarmActionPolicy : public DomainRecord<5001>
{
    VM_RECORD(AlarmActionPolicy)
    VM_FIELD(int32_t, AlarmType)
    VM_FIELD(int32_t, AlarmId)
    VM_VALUE(RecordList<NVRAlarmAction>, NVRAlarmActionList)
};

// The alarm input events of one channel; no channel (-1) by default.
class ChannelIOAlarmEvent : public DomainRecord<5101>
{
    VM_RECORD(ChannelIOAlarmEvent)
    VM_FIELD(int32_t, ChannelID, -1)
    VM_VALUE(RecordList<IOAlarmEvent>, IOAlarmEventList)
};

// One alarm type a device knows.
class AlarmType : public DomainRecord<27>
{
    VM_RECORD(AlarmType)
    VM_FIELD(int32_t, AlarmTypeId)
    VM_TEXT(AlarmTypeName)
};

// A recording alarm source with the disk it concerns; its kind stays as the base sets it.
class RecordAlarmSourceParam : public DomainRecord<5088, AlarmSourceParam>
{
    VM_RECORD(RecordAlarmSourceParam)
    VM_FIELD(int32_t, DiskID)
};

// Where a recorder pushes its alarms; the API key is carried as the push server needs it.
class AlarmPushServerAddress : public DomainRecord<1922>
{
    VM_RECORD(AlarmPushServerAddress)
    VM_TEXT(ApiKey)
    VM_TEXT(AlarmServerDNS)
};

// The app tokens for alarm push; the field has the record's name.
class AppTokenList : public DomainRecord<1921>
{
    VM_RECORD(AppTokenList)
    VM_VALUE(RecordList<AlarmPushParam>, AppTokenList)
};

// The video-loss detection of one camera with the alarm outputs and PTZ actions it triggers.
class VideoLoseDetectionEvent : public DomainRecord<379>
{
    VM_RECORD(VideoLoseDetectionEvent)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(bool, VideoLoseDetectionEnableFlag)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<AlarmPTZAction>, AlarmPTZActionList)
};

// The face detection setting of one channel. Reserved travels in no XML but is copied.
class FaceDetectParam : public DomainRecord<2050>
{
    VM_RECORD(FaceDetectParam)
    VM_FIELD(int32_t, Reserved)
    VM_FIELD(int32_t, Offset)
    VM_FIELD(int32_t, Scales)
    VM_FIELD(bool, Enable)
    VM_FIELD(bool, ShowObjectEnable, true)
    VM_FIELD(bool, FaceEnable)
    VM_FIELD(bool, UpBodyEnable)
    VM_FIELD(bool, FullBodyEnable)
    VM_FIELD(bool, SoftwareCalculateEnable)
    VM_FIELD(int32_t, Sensitivity, 6)
    VM_FIELD(bool, FtpUploadEnable)
    VM_FIELD(bool, FtpUploadFullViewEnable)
    VM_FIELD(int32_t, MinPixelWidth, 60)
    VM_FIELD(bool, TrackEnable, true)
    VM_FIELD(int32_t, PictureQuality, 60)
    VM_VALUE(PolygonArea, Region) // the detection region
    VM_VALUE(ScheduleTimeParam, ScheduleTimeParam)
    VM_FIELD(int32_t, UploadInterval, 10)
    VM_FIELD(int32_t, DegreeOffset, 30)
    VM_FIELD(int32_t, YawDegree, 30)
    VM_FIELD(int32_t, TiltDegree, 30)
    VM_FIELD(int32_t, SnapPictureMode)
    VM_FIELD(int32_t, SnapPictureNum, 1)
    VM_FIELD(int32_t, ConsumePictrueMode, 3)
    VM_FIELD(bool, MotionFilterEnable, true)
};
