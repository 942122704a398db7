#include "xml/AlarmLinkageBaseXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include "xml/PartionalDeviceXml.h"
#include "xml/ScheduleTimeXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace AlarmSourceParamRows {
using R = AlarmSourceParam;
constexpr XmlRow kRows[] = {
    xmlAttr("SourceType", &R::getSourceType, &R::setSourceType),
    xmlAttr("SourceID", &R::getSourceID, &R::setSourceID),
    xmlAttr("SourceName", &R::getSourceName, &R::setSourceName),
    xmlAttr("EnableFlag", &R::getEnableFlag, &R::setEnableFlag),
    xmlRecord<ScheduleTimeParamXml, R, &R::getAlarmTime, &R::setAlarmTime>("AlarmTime"),
    xmlAttr("AlarmInterval", &R::getAlarmInterval, &R::setAlarmInterval),
};
} // namespace AlarmSourceParamRows
} // namespace

constexpr VM_XML_TABLE(kAlarmSourceParamPart, "AlarmSourceParamXml", AlarmSourceParam, "AlarmSourceParam",
                       AlarmSourceParamRows::kRows);

namespace {

namespace AlarmActionParamRows {
using R = AlarmActionParam;
constexpr XmlRow kRows[] = {
    xmlAttr("ActionType", &R::getActionType, &R::setActionType),
    xmlAttr("ActionID", &R::getActionID, &R::setActionID),
    xmlAttr("ActionName", &R::getActionName, &R::setActionName),
};
} // namespace AlarmActionParamRows
} // namespace

constexpr VM_XML_TABLE(kAlarmActionParamPart, "AlarmActionParamXml", AlarmActionParam, "AlarmActionParam",
                       AlarmActionParamRows::kRows);

namespace {

namespace AlarmLinkagePolicyRows {
using R = AlarmLinkagePolicy;
constexpr XmlRow kRows[] = {
    xmlAttr("PolicyID", &R::getPolicyID, &R::setPolicyID),
    xmlAttr("SourceType", &R::getSourceType, &R::setSourceType),
    xmlAttr("SourceID", &R::getSourceID, &R::setSourceID),
    xmlAttr("MajorType", &R::getMajorType, &R::setMajorType),
    xmlAttr("MinorType", &R::getMinorType, &R::setMinorType),
    xmlAttr("ActionOwnerID", &R::getActionOwnerID, &R::setActionOwnerID),
    xmlAttr("ActionType", &R::getActionType, &R::setActionType),
    xmlAttr("ActionID", &R::getActionID, &R::setActionID),
};
} // namespace AlarmLinkagePolicyRows
constexpr VM_XML_TABLE(kAlarmLinkagePolicyXml, "AlarmLinkagePolicyXml", AlarmLinkagePolicy,
                       "AlarmLinkagePolicy", AlarmLinkagePolicyRows::kRows);

namespace AlarmLinkageParamRows {
using R = AlarmLinkageParam;
constexpr XmlRow kRows[] = {
    xmlAttr("ActionType", &R::getActionType, &R::setActionType),
    xmlAttr("ActionID", &R::getActionID, &R::setActionID),
};
} // namespace AlarmLinkageParamRows
constexpr VM_XML_TABLE(kAlarmLinkageParamXml, "AlarmLinkageParamXml", AlarmLinkageParam, "AlarmLinkageParam",
                       AlarmLinkageParamRows::kRows);

namespace AlarmActionIDRows {
using R = AlarmActionID;
constexpr XmlRow kRows[] = {
    xmlAttr("Id", &R::getId, &R::setId),
};
} // namespace AlarmActionIDRows
constexpr VM_XML_TABLE(kAlarmActionIDXml, "AlarmActionIDXml", AlarmActionID, "AlarmActionID",
                       AlarmActionIDRows::kRows);

namespace AlarmSourceIDRows {
using R = AlarmSourceID;
constexpr XmlRow kRows[] = {
    xmlAttr("Id", &R::getId, &R::setId),
};
} // namespace AlarmSourceIDRows
constexpr VM_XML_TABLE(kAlarmSourceIDXml, "AlarmSourceIDXml", AlarmSourceID, "AlarmSourceID",
                       AlarmSourceIDRows::kRows);

namespace AlarmActionPolicyRows {
using R = AlarmActionPolicy;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmType", &R::getAlarmType, &R::setAlarmType),
    xmlAttr("AlarmId", &R::getAlarmId, &R::setAlarmId),
    xmlList<NVRAlarmActionXml, R, &R::getNVRAlarmActionList, &R::setNVRAlarmActionList>("NVRAlarmActionList"),
};
} // namespace AlarmActionPolicyRows
constexpr VM_XML_TABLE(kAlarmActionPolicyXml, "AlarmActionPolicyXml", AlarmActionPolicy, "AlarmActionPolicy",
                       AlarmActionPolicyRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(AlarmSourceParamXml, kAlarmSourceParamPart)
VM_TABLE_MAPPER_DEFINE(AlarmActionParamXml, kAlarmActionParamPart)
VM_TABLE_MAPPER_DEFINE(AlarmLinkagePolicyXml, kAlarmLinkagePolicyXml)
VM_TABLE_MAPPER_DEFINE(AlarmLinkageParamXml, kAlarmLinkageParamXml)
VM_TABLE_MAPPER_DEFINE(AlarmActionIDXml, kAlarmActionIDXml)
VM_TABLE_MAPPER_DEFINE(AlarmSourceIDXml, kAlarmSourceIDXml)
VM_TABLE_MAPPER_DEFINE(AlarmActionPolicyXml, kAlarmActionPolicyXml)

bool createAlarmSourceDerivedNode(const AlarmSourceParam &record, SafePointer<DomainXmlNode> &node)
{
    if (!node.get())
        return false;
    xmlTableWrite(kAlarmSourceParamPart, record, node);
    return true;
}

bool parseAlarmSourceDerivedNode(SafePointer<DomainXmlNode> &node, AlarmSourceParam &record)
{
    if (!node.get())
        return false;
    xmlTableRead(kAlarmSourceParamPart, node, record);
    return true;
}
