#include "xml/CameraChannelXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include "xml/EnableOnlyXml.h"
#include "xml/ROIColorResolutionXml.h"
#include "xml/SingleValueXml.h"
#include "xml/SystemUserSVCXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kCameraROIInfoParamRows[] = {
    xmlList<ROIInfoParamXml, CameraROIInfoParam, &CameraROIInfoParam::getROIInfoParamList,
            &CameraROIInfoParam::setROIInfoParamList>("ROIInfoParamList"),
    xmlAttr("ChannelID", &CameraROIInfoParam::getChannelID, &CameraROIInfoParam::setChannelID),
};
constexpr VM_XML_TABLE(kCameraROIInfoParamXml, "CameraROIInfoParamXml", CameraROIInfoParam,
                       "CameraROIInfoParam", kCameraROIInfoParamRows);

constexpr XmlRow kCameraSVCStreamParamRows[] = {
    xmlList<SVCStreamParamXml, CameraSVCStreamParam, &CameraSVCStreamParam::getSVCStreamParamList,
            &CameraSVCStreamParam::setSVCStreamParamList>("SVCStreamParamList"),
    xmlAttr("ChannelID", &CameraSVCStreamParam::getChannelID, &CameraSVCStreamParam::setChannelID),
};
constexpr VM_XML_TABLE(kCameraSVCStreamParamXml, "CameraSVCStreamParamXml", CameraSVCStreamParam,
                       "CameraSVCStreamParam", kCameraSVCStreamParamRows);

constexpr XmlRow kAlarmTypeRows[] = {
    xmlAttr("AlarmTypeId", &AlarmType::getAlarmTypeId, &AlarmType::setAlarmTypeId),
    xmlAttr("AlarmTypeName", &AlarmType::getAlarmTypeName, &AlarmType::setAlarmTypeName),
};
constexpr VM_XML_TABLE(kAlarmTypeXml, "AlarmTypeXml", AlarmType, "AlarmType", kAlarmTypeRows);

constexpr XmlRow kTaskIdRows[] = {
    xmlAttr("TaskId", &TaskId::getTaskId, &TaskId::setTaskId),
};
constexpr VM_XML_TABLE(kTaskIdXml, "TaskIdXml", TaskId, "TaskId", kTaskIdRows);

constexpr XmlRow kChannelInfoRows[] = {
    xmlAttr("LocalChannelID", &ChannelInfo::getLocalChannelID, &ChannelInfo::setLocalChannelID),
    xmlAttr("State", &ChannelInfo::getState, &ChannelInfo::setState),
    xmlAttr("ChannelName", &ChannelInfo::getChannelName, &ChannelInfo::setChannelName),
    xmlAttr("DeviceID", &ChannelInfo::getDeviceID, &ChannelInfo::setDeviceID),
    xmlAttr("DeviceType", &ChannelInfo::getDeviceType, &ChannelInfo::setDeviceType),
};
constexpr VM_XML_TABLE(kChannelInfoXml, "ChannelInfoXml", ChannelInfo, "ChannelInfo", kChannelInfoRows);

constexpr XmlRow kManualAlarmParamRows[] = {
    xmlAttr("AlarmMajorType", &ManualAlarmParam::getAlarmMajorType, &ManualAlarmParam::setAlarmMajorType),
    xmlAttr("AlarmMinorType", &ManualAlarmParam::getAlarmMinorType, &ManualAlarmParam::setAlarmMinorType),
    xmlAttr("AlarmSourceId", &ManualAlarmParam::getAlarmSourceId, &ManualAlarmParam::setAlarmSourceId),
    xmlAttr("AlarmSourceType", &ManualAlarmParam::getAlarmSourceType, &ManualAlarmParam::setAlarmSourceType),
    xmlAttr("AlarmStatus", &ManualAlarmParam::getAlarmStatus, &ManualAlarmParam::setAlarmStatus),
};
constexpr VM_XML_TABLE(kManualAlarmParamXml, "ManualAlarmParamXml", ManualAlarmParam, "ManualAlarmParam",
                       kManualAlarmParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(CameraROIInfoParamXml, kCameraROIInfoParamXml)
VM_TABLE_MAPPER_DEFINE(CameraSVCStreamParamXml, kCameraSVCStreamParamXml)
VM_TABLE_MAPPER_DEFINE(AlarmTypeXml, kAlarmTypeXml)
VM_TABLE_MAPPER_DEFINE(TaskIdXml, kTaskIdXml)
VM_TABLE_MAPPER_DEFINE(ChannelInfoXml, kChannelInfoXml)
VM_TABLE_MAPPER_DEFINE(ManualAlarmParamXml, kManualAlarmParamXml)

VM_SHARED_TABLE_MAPPER(LanguageIdXml, xmlIdOnlyTable, "LanguageId")
VM_SHARED_TABLE_MAPPER(BrushParamXml, xmlEnableOnlyTable, "BrushParam")
VM_SHARED_TABLE_MAPPER(LightParamXml, xmlEnableOnlyTable, "LightParam")
