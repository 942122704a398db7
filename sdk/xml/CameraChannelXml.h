#pragma once

// Mappers of a camera channel's ROI and SVC stream sets, alarm types, the language and task ids, a
// channel's description, a manual alarm and the brush and light switches of a PTZ unit (the motion
// detection ability: MediaAbilityXml.h). All read silently.

#include "domain/TableMapperClass.h"

class AlarmType;
class BrushParam;
class CameraROIInfoParam;
class CameraSVCStreamParam;
class ChannelInfo;
class LanguageId;
class LightParam;
class ManualAlarmParam;
class TaskId;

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
