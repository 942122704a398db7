#include "xml/ZQAttributeListXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/StorageResourceRecords.h"

#include <map>
#include <string>
#include <vector>

// One table per mapper: attributes and children in the documented order.

namespace {
namespace ZQAttributeListRows {
using R = ZQAttributeList;
constexpr XmlRow kRows[] = {
    xmlAttr("AttributeSequenceName", &R::getAttributeSequenceName, &R::setAttributeSequenceName),
};
} // namespace ZQAttributeListRows
bool writePairs(const BaseDomain &record, XmlNodeRef node);
bool readPairs(XmlNodeRef node, BaseDomain &record);
constexpr VM_XML_TABLE(kZQAttributeListXml, "ZQAttributeListXml", ZQAttributeList, "ZQAttributeList",
                       ZQAttributeListRows::kRows, nullptr, writePairs, readPairs);

namespace PartionalDeviceRows {
using R = PartionalDevice;
constexpr XmlRow kRows[] = {
    xmlAttr("PartionalDeviceName", &R::getPartionalDeviceName, &R::setPartionalDeviceName),
    xmlAttr("RootPath", &R::getRootPath, &R::setRootPath),
    xmlAttr("BackupDeviceFormat", &R::getBackupDeviceFormat, &R::setBackupDeviceFormat),
    xmlAttr("TotalSpace", &R::getTotalSpace, &R::setTotalSpace),
    xmlAttr("UsedSpace", &R::getUsedSpace, &R::setUsedSpace),
    xmlAttr("DiskStatus", &R::getDiskStatus, &R::setDiskStatus),
};
} // namespace PartionalDeviceRows
constexpr VM_XML_TABLE(kPartionalDeviceXml, "PartionalDeviceXml", PartionalDevice, "PartionalDevice",
                       PartionalDeviceRows::kRows);

namespace RebootWeekTimeRows {
using R = RebootWeekTime;
constexpr XmlRow kRows[] = {
    xmlAttr("Week", &R::getWeek, &R::setWeek),
    xmlValues("TimeList", "Time", &R::getTimeList, &R::setTimeList),
};
} // namespace RebootWeekTimeRows
constexpr VM_XML_TABLE(kRebootWeekTimeXml, "RebootWeekTimeXml", RebootWeekTime, "RebootWeekTime",
                       RebootWeekTimeRows::kRows);

namespace NVRAlarmActionRows {
using R = NVRAlarmAction;
constexpr XmlRow kRows[] = {
    xmlAttr("ActionType", &R::getActionType, &R::setActionType),
    xmlValues("ActiveIdList", "ActiveId", &R::getActiveIdList, &R::setActiveIdList),
    xmlAttr("EnableFlag", &R::getEnableFlag, &R::setEnableFlag),
    xmlRecord<ZQAttributeListXml, R, &R::getNVRAlarmActionParamList, &R::setNVRAlarmActionParamList>(
        "NVRAlarmActionParamList"),
};
} // namespace NVRAlarmActionRows
constexpr VM_XML_TABLE(kNVRAlarmActionXml, "NVRAlarmActionXml", NVRAlarmAction, "NVRAlarmAction",
                       NVRAlarmActionRows::kRows);

namespace ExternComInfoRows {
using R = ExternComInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("ExternComType", &R::getExternComType, &R::setExternComType),
    xmlValues("ExternComIDList", "ExternComID", &R::getExternComIDList, &R::setExternComIDList),
};
} // namespace ExternComInfoRows
constexpr VM_XML_TABLE(kExternComInfoXml, "ExternComInfoXml", ExternComInfo, "ExternComInfo",
                       ExternComInfoRows::kRows);

namespace IpRangeInfoRows {
using R = IpRangeInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("BeginIpAddr", &R::getBeginIpAddr, &R::setBeginIpAddr).readAs(XmlRead::Strict),
    xmlAttr("EndIpAddr", &R::getEndIpAddr, &R::setEndIpAddr).readAs(XmlRead::Strict),
    xmlAttr("IpDescribeInfo", &R::getIpDescribeInfo, &R::setIpDescribeInfo).readAs(XmlRead::Strict),
};
} // namespace IpRangeInfoRows
constexpr VM_XML_TABLE(kIpRangeInfoXml, "IpRangeInfoXml", IpRangeInfo, "IpRangeInfo", IpRangeInfoRows::kRows,
                       nullptr, nullptr, nullptr, true);

} // namespace

VM_TABLE_MAPPER_DEFINE(PartionalDeviceXml, kPartionalDeviceXml)
VM_TABLE_MAPPER_DEFINE(RebootWeekTimeXml, kRebootWeekTimeXml)
VM_TABLE_MAPPER_DEFINE(NVRAlarmActionXml, kNVRAlarmActionXml)
VM_TABLE_MAPPER_DEFINE(ExternComInfoXml, kExternComInfoXml)
VM_TABLE_MAPPER_DEFINE(IpRangeInfoXml, kIpRangeInfoXml)

namespace {
bool writePairs(const BaseDomain &record, XmlNodeRef node)
{
    SafePointer<DomainXmlNode> sequence(new DomainXmlNode("AttributeSequence"));
    for (const auto &[name, value] : static_cast<const ZQAttributeList &>(record).getAttributeSequence()) {
        SafePointer<DomainXmlNode> pair(new DomainXmlNode("Attribute"));
        pair->setProperty("AttributeName", name);
        pair->setProperty("AttributeValue", value);
        sequence->adoptChildNode(pair);
    }
    node->adoptChildNode(sequence);
    return true;
}

// Every child of the first "AttributeSequence", whatever its name, read in place: the first
// pair of a name stays, a child without both texts is skipped. No "AttributeSequence": the
// pairs stay.
bool readPairs(XmlNodeRef node, BaseDomain &record)
{
    struct Read
    {
        bool found = false;
        ZQAttributeMap pairs;
    } read;
    xmlVisitChildren(
        node,
        [](void *context, SafePointer<DomainXmlNode> &child) {
            std::string name;
            child->getName(name);
            if (name != "AttributeSequence")
                return true;
            auto &r = *static_cast<Read *>(context);
            r.found = true;
            xmlVisitChildren(
                child,
                [](void *pairs, SafePointer<DomainXmlNode> &item) {
                    std::string key;
                    std::string value;
                    if (item->getProperty("AttributeName", key) && item->getProperty("AttributeValue", value))
                        static_cast<ZQAttributeMap *>(pairs)->emplace(key, value);
                    return true;
                },
                &r.pairs);
            return false;
        },
        &read);
    if (read.found)
        static_cast<ZQAttributeList &>(record).setAttributeSequence(read.pairs);
    return true;
}
} // namespace

int ZQAttributeListXml::typeId()
{
    return ZQAttributeList::kTypeId;
}

bool ZQAttributeListXml::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    return xmlSlotWrite(*this, record, node);
}

bool ZQAttributeListXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    return xmlSlotRead(*this, node, record);
}

bool ZQAttributeListXml::createDomainXmlNode(const ZQAttributeList &record, SafePointer<DomainXmlNode> &node)
{
    return xmlTableWrite(kZQAttributeListXml, record, node);
}

bool ZQAttributeListXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, ZQAttributeList &record)
{
    return xmlTableRead(kZQAttributeListXml, node, record);
}

bool ZQAttributeListXml::createDomainXmlNode(const RecordList<ZQAttributeList> &records,
                                             SafePointer<DomainXmlNode> &node)
{
    if (!node.get())
        return false;
    for (const ZQAttributeList &record : records) {
        SafePointer<DomainXmlNode> item(new DomainXmlNode(itemName()));
        if (createDomainXmlNode(record, item))
            node->adoptChildNode(item);
    }
    return true;
}

bool ZQAttributeListXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node,
                                            RecordList<ZQAttributeList> &records)
{
    return xmlVisitChildren(
        node,
        [](void *context, SafePointer<DomainXmlNode> &child) {
            auto &list = *static_cast<RecordList<ZQAttributeList> *>(context);
            ZQAttributeList item;
            ZQAttributeListXml mapper;
            if (mapper.parseDomainXmlNode(child, item))
                list.push_back(item);
            return true;
        },
        &records);
}
