#pragma once

// Mappers of a camera channel's ROI and SVC stream sets, alarm types, the language and task ids, a
// channel's description, the motion detection ability, a manual alarm and the brush and light
// switches of a PTZ unit. All read silently.

#include "domain/TableMapper.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/TimeSystemRecords.h"

class CameraROIInfoParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraROIInfoParam)
};

class CameraSVCStreamParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraSVCStreamParam)
};

class AlarmTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmType)
};

class LanguageIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(LanguageId)
};

class TaskIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(TaskId)
};

class ChannelInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(ChannelInfo)
};

class MotionDetectionAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectionAbility)
};

class ManualAlarmParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ManualAlarmParam)
};

class BrushParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(BrushParam)
};

class LightParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(LightParam)
};
