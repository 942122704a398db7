#include "xml/MonitorAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace MonitorAbilityRows {
using R = MonitorAbility;
constexpr XmlRow kRows[] = {
    xmlAttr("MonitorId", &R::getMonitorId, &R::setMonitorId),
    xmlList<MonitorResolutionXml, R, &R::getMonitorResolutionList, &R::setMonitorResolutionList>(
        "MonitorResolutionList"),
};
} // namespace MonitorAbilityRows
constexpr VM_XML_TABLE(kMonitorAbilityXml, "MonitorAbilityXml", MonitorAbility, "MonitorAbility",
                       MonitorAbilityRows::kRows);

namespace MonitorResolutionRows {
using R = MonitorResolution;
constexpr XmlRow kRows[] = {
    xmlAttr("ResolutionId", &R::getResolutionId, &R::setResolutionId),
    xmlAttr("ResolutionName", &R::getResolutionName, &R::setResolutionName),
    xmlAttr("InputType", &R::getInputType, &R::setInputType),
    xmlAttr("Width", &R::getWidth, &R::setWidth),
    xmlAttr("Height", &R::getHeight, &R::setHeight),
};
} // namespace MonitorResolutionRows
constexpr VM_XML_TABLE(kMonitorResolutionXml, "MonitorResolutionXml", MonitorResolution, "MonitorResolution",
                       MonitorResolutionRows::kRows);

namespace MonitorParamRows {
using R = MonitorParam;
constexpr XmlRow kRows[] = {
    xmlAttr("MonitorId", &R::getMonitorId, &R::setMonitorId),
    xmlAttr("MonitorType", &R::getMonitorType, &R::setMonitorType),
    xmlAttr("MonitorResolutionID", &R::getMonitorResolutionID, &R::setMonitorResolutionID),
};
} // namespace MonitorParamRows
constexpr VM_XML_TABLE(kMonitorParamXml, "MonitorParamXml", MonitorParam, "MonitorParam",
                       MonitorParamRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(MonitorAbilityXml, kMonitorAbilityXml)
VM_TABLE_MAPPER_DEFINE(MonitorResolutionXml, kMonitorResolutionXml)
VM_TABLE_MAPPER_DEFINE(MonitorParamXml, kMonitorParamXml)
