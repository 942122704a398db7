#pragma once

// Alarm action records: start a recording, drive a PTZ camera, overlay text, send a mail,
// switch alarm outputs, or run one action of a recorder's alarm action policy.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// Whether an alarm sends a mail.
class SendMailAction : public DomainRecord<312>
{
    VM_RECORD(SendMailAction)
    VM_FIELD(bool, SendMailFlag)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(bool, SendPictureFlag)
};

// One PTZ command for one camera.
class AlarmPTZActionEx : public DomainRecord<22>
{
    VM_RECORD(AlarmPTZActionEx)
    VM_FIELD(int32_t, CameraId)
    VM_TEXT(PtzCmd)
};

// The actions of one alarm source of one device.
class AlarmAction : public DomainRecord<1>
{
    VM_RECORD(AlarmAction)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_TEXT(SourceId)
    VM_VALUE(SendMailAction, SendMailAction)
    VM_VALUE(RecordList<AlarmPTZActionEx>, AlarmPTZList)
    VM_VALUE(std::vector<int32_t>, AlarmOutList) // alarm output numbers
};

// Record a camera; its kind stays as the base sets it.
class AlarmRecordAction : public DomainRecord<23, AlarmActionParam>
{
    VM_RECORD(AlarmRecordAction)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, PreRecordTime)
    VM_FIELD(int32_t, RecordTime)
    VM_FIELD(int32_t, EventTypeId)
    VM_FIELD(bool, EnableRecordAudio)
};

// A PTZ command sent to a PTZ unit on a serial port when an event fires. PtzOperationCmd is a
// byte string that may hold zero bytes: set it from a std::string carrying its length; readers
// use at most min(PtzOperationCmdLen, its size) bytes.
class AlarmPTZAction : public DomainRecord<21>
{
    VM_RECORD(AlarmPTZAction)
    VM_FIELD(int32_t, EventTypeId)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, ComId)
    VM_FIELD(int32_t, PtzId)
    VM_TEXT(PtzOperationCmd)
    VM_FIELD(int32_t, PtzOperationCmdLen)
    VM_FIELD(int32_t, Reserve)
};

// Text overlaid on a channel when an event fires.
class AlarmOverlayAction : public DomainRecord<19>
{
    VM_RECORD(AlarmOverlayAction)
    VM_FIELD(int32_t, EventTypeId)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, ChannelId)
    VM_VALUE(OSDInfo, OSDInfo)
};

// One action of a recorder's alarm action policy, with its parameters as named values. Exists
// only inside AlarmActionPolicy.
class NVRAlarmAction : public DomainRecord<5000>
{
    VM_RECORD(NVRAlarmAction)
    VM_FIELD(int32_t, ActionType)
    VM_VALUE(std::vector<int32_t>, ActiveIdList)
    VM_FIELD(bool, EnableFlag)
    VM_VALUE(ZQAttributeList, NVRAlarmActionParamList)
};
