#include "xml/PartionalDeviceXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/StorageResourceRecords.h"

#include "xml/ZQAttributeListXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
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
VM_TABLE_MAPPER_DEFINE(NVRAlarmActionXml, kNVRAlarmActionXml)
VM_TABLE_MAPPER_DEFINE(ExternComInfoXml, kExternComInfoXml)
VM_TABLE_MAPPER_DEFINE(IpRangeInfoXml, kIpRangeInfoXml)
