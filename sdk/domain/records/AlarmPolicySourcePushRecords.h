#pragma once

// Alarm sources and push: a channel's alarm input events, a recording alarm source tied to a disk,
// the alarm push server and its app tokens, and the face detection setting.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include <cstdint>
#include <string>

// The alarm input events of one channel; no channel (-1) by default.
class ChannelIOAlarmEvent : public DomainRecord<5101>
{
    VM_RECORD(ChannelIOAlarmEvent)
    VM_FIELD(int32_t, ChannelID, -1)
    VM_VALUE(RecordList<IOAlarmEvent>, IOAlarmEventList)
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
