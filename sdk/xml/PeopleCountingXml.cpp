#include "xml/PeopleCountingXml.h"

#include "domain/TableMapper.h"
#include "domain/records/TamperCountingRecords.h"

#include "xml/AnalysisRegionXml.h"
#include "xml/RecorderXmlSupport.h"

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

using Node = SafePointer<DomainXmlNode>;
bool writeCounting(const HCNTParam &r, Node &node)
{
    Node event(new DomainXmlNode("IntelligentEvent"));
    IntelligentEventXml eventMapper;
    if (!eventMapper.createDomainXmlNode(r, event))
        return false;
    node->adoptChildNode(event);
    if (!node->setProperty("SaveInterval", static_cast<int>(r.getSaveInterval())) ||
        !node->setProperty("MAXHCount", static_cast<int>(r.getMAXHCount())) ||
        !node->setProperty("IsGetDetail", r.getIsGetDetail()))
        return false;
    Node list(new DomainXmlNode("HCNTRegionParamList"));
    HCNTRegionParamXml regionMapper;
    if (!regionMapper.createDomainXmlNode(r.getHCNTRegionParamList(), list))
        return false;
    node->adoptChildNode(list);
    return true;
}

bool readCounting(Node &node, HCNTParam &r)
{
    int saveInterval = 0;
    int maxCount = 0;
    bool detail = false;
    if (!node->getProperty("SaveInterval", saveInterval)) {
        xmlPrintStrictFailure("HCNTParamXml", "SaveInterval");
        return false;
    }
    r.setSaveInterval(saveInterval);
    if (!node->getProperty("MAXHCount", maxCount)) {
        xmlPrintStrictFailure("HCNTParamXml", "MAXHCount");
        return false;
    }
    r.setMAXHCount(maxCount);
    if (!node->getProperty("IsGetDetail", detail)) {
        xmlPrintStrictFailure("HCNTParamXml", "IsGetDetail");
        return false;
    }
    r.setIsGetDetail(detail);
    Node event = xmlChildView(node, "IntelligentEvent");
    if (!event.get())
        return false;
    IntelligentEventXml eventMapper;
    eventMapper.parseDomainXmlNode(event, r);
    Node list = xmlChildView(node, "HCNTRegionParamList");
    RecordList<HCNTRegionParam> regions;
    HCNTRegionParamXml regionMapper;
    if (!list.get() || !regionMapper.parseDomainXmlNode(list, regions))
        return false;
    r.setHCNTRegionParamList(regions);
    return true;
}
} // namespace

VM_HAND_MAPPER_DEFINE(HCNTParamXml, "HCNTParam", writeCounting, readCounting)
VM_TABLE_MAPPER_DEFINE(HCNTQueryConditionXml, kQueryXml)
VM_TABLE_MAPPER_DEFINE(HCNTQueryResultXml, kResultXml)
