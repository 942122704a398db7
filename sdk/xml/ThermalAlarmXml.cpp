#include "xml/ThermalAlarmXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ThermalRecords.h"

#include "xml/AlarmActionParamKindsXml.h"
#include "xml/AlarmLinkageBaseXml.h"
#include "xml/AlarmOutActionXml.h"
#include "xml/ScheduleTimeXml.h"

// One table per mapper: the children in writing order. The linkage list comes before the output
// actions, whose setter adds their linkage entries.

namespace {
using Deployment = TemperatureAlarmDeployment;
constexpr XmlChild Keep = XmlChild::Keep;
constexpr XmlRow kDeploymentRows[] = {
    xmlRecord<ScheduleTimeParamXml, Deployment, &Deployment::getScheduleTimeParam, &Deployment::setScheduleTimeParam>(
        "ScheduleTimeParam")
        .skippedWhenFailing(),
    xmlList<AlarmLinkageParamXml, Deployment, &Deployment::getAlarmLinkageParamList,
            &Deployment::setAlarmLinkageParamList>("AlarmLinkageParamList", Keep)
        .skippedWhenFailing(),
    xmlList<AlarmOutActionXml, Deployment, &Deployment::getAlarmOutActionList, &Deployment::setAlarmOutActionList>(
        "AlarmOutActionList", Keep)
        .skippedWhenFailing(),
    xmlList<RecordActionParamXml, Deployment, &Deployment::getRecordActionParamList,
            &Deployment::setRecordActionParamList>("RecordActionParamList", Keep)
        .skippedWhenFailing(),
    xmlList<PTZActionParamXml, Deployment, &Deployment::getPTZActionParamList, &Deployment::setPTZActionParamList>(
        "PTZActionParamList", Keep)
        .skippedWhenFailing(),
};
constexpr VM_XML_TABLE(kDeploymentXml, "TemperatureAlarmDeploymentXml", Deployment, "TemperatureAlarmDeployment",
                       kDeploymentRows);

using Linkage = NVRThermalAlarmLinkage;
constexpr XmlChild Need = XmlChild::RequireAll;
constexpr XmlRow kLinkageRows[] = {
    xmlList<AlarmLinkageParamXml, Linkage, &Linkage::getAlarmLinkageParamList, &Linkage::setAlarmLinkageParamList>(
        "AlarmLinkageParamList", Need)
        .checked(),
    xmlList<AlarmOutActionXml, Linkage, &Linkage::getAlarmOutActionList, &Linkage::setAlarmOutActionList>(
        "AlarmOutActionList", Need)
        .checked(),
    xmlList<RecordActionParamXml, Linkage, &Linkage::getRecordActionParamList, &Linkage::setRecordActionParamList>(
        "RecordActionParamList", Need)
        .checked(),
    xmlList<PTZActionParamXml, Linkage, &Linkage::getPTZActionParamList, &Linkage::setPTZActionParamList>(
        "PTZActionParamList", Need)
        .checked(),
};
constexpr VM_XML_TABLE(kLinkageXml, "NVRThermalAlarmLinkageXml", Linkage, "NVRThermalAlarmLinkage", kLinkageRows,
                       &kAlarmSourceParamPart);
} // namespace

VM_TABLE_MAPPER_DEFINE(TemperatureAlarmDeploymentXml, kDeploymentXml)
VM_TABLE_MAPPER_DEFINE(NVRThermalAlarmLinkageXml, kLinkageXml)
