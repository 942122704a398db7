#include "xml/PeopleCountingXml.h"

#include "xml/AnalysisRegionXml.h"

// One table per mapper in writing order.

namespace {
constexpr XmlRead S = XmlRead::Strict;

using Query = HCNTQueryCondition;
constexpr XmlRow kQueryRows[] = {
    xmlAttr("Type", &Query::getType, &Query::setType).readAs(S),
    xmlAttr("Interval", &Query::getInterval, &Query::setInterval).readAs(S),
    xmlAttr("DeviceId", &Query::getDeviceId, &Query::setDeviceId).readAs(S),
    xmlAttr("DeviceIp", &Query::getDeviceIp, &Query::setDeviceIp).readAs(S),
    xmlAttr("CameraId", &Query::getCameraId, &Query::setCameraId).readAs(S),
    xmlAttr("BeginTime", &Query::getBeginTime, &Query::setBeginTime).readAs(S),
    xmlAttr("EndTime", &Query::getEndTime, &Query::setEndTime).readAs(S),
};
constexpr VM_XML_TABLE(kQueryXml, "HCNTQueryConditionXml", Query, "HCNTQueryCondition", kQueryRows, nullptr,
                       nullptr, nullptr, true);

using Result = HCNTQueryResult;
constexpr XmlRow kResultRows[] = {
    xmlList<HCNTItemXml, Result, &Result::getHCNTItemList, &Result::setHCNTItemList>("HCNTItemList",
                                                                                     XmlChild::Require)
        .checked(),
};
constexpr VM_XML_TABLE(kResultXml, "HCNTQueryResultXml", Result, "HCNTQueryResult", kResultRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(HCNTQueryConditionXml, kQueryXml)
VM_TABLE_MAPPER_DEFINE(HCNTQueryResultXml, kResultXml)
