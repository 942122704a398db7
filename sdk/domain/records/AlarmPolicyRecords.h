#pragma once

// Alarm policy, alarm push and detection records: links from alarm sources to actions, the
// action policy of one alarm, a channel's alarm input events, the alarm types a device knows, a
// recording alarm source tied to a disk, the alarm push server and its app tokens, and the
// video-loss and face detection settings. The alarm input events, the recording alarm source, the
// push server, its app tokens and face detection (ChannelIOAlarmEvent, RecordAlarmSourceParam,
// AlarmPushServerAddress, AppTokenList, FaceDetectParam) are in AlarmPolicySourcePushRecords.h, which
// this header includes.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmPolicySourcePushRecords.h"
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

// One alarm type a device knows.
class AlarmType : public DomainRecord<27>
{
    VM_RECORD(AlarmType)
    VM_FIELD(int32_t, AlarmTypeId)
    VM_TEXT(AlarmTypeName)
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
