#include "xml/NetworkServiceXml.h"
#include "xml/PartionalDeviceXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace SNMPSecurityAbilityRows {
using R = SNMPSecurityAbility;
constexpr XmlRow kRows[] = {
    xmlAttr("SupportSecurityLevel", &R::getSupportSecurityLevel, &R::setSupportSecurityLevel)
        .readAs(XmlRead::Strict)
        .withMessage("nSupportSecurityLevel"),
    xmlAttr("SupportSecurityLevelName", &R::getSupportSecurityLevelName, &R::setSupportSecurityLevelName)
        .readAs(XmlRead::Strict)
        .withMessage("nSupportSecurityLevelName"),
};
} // namespace SNMPSecurityAbilityRows
constexpr VM_XML_TABLE(kSNMPSecurityAbilityXml, "SNMPSecurityAbilityXml", SNMPSecurityAbility,
                       "SNMPSecurityAbility", SNMPSecurityAbilityRows::kRows, nullptr, nullptr, nullptr,
                       true);

namespace SNMPParamRows {
using R = SNMPParam;
constexpr XmlRow kRows[] = {
    xmlAttr("SNMPEnableV1", &R::getSNMPEnableV1, &R::setSNMPEnableV1),
    xmlAttr("SNMPEnableV2c", &R::getSNMPEnableV2c, &R::setSNMPEnableV2c),
    xmlAttr("SNMPEnableV3", &R::getSNMPEnableV3, &R::setSNMPEnableV3),
    xmlAttr("SNMPPort", &R::getSNMPPort, &R::setSNMPPort),
    xmlAttr("TrapAddress", &R::getTrapAddress, &R::setTrapAddress),
    xmlAttr("TrapPort", &R::getTrapPort, &R::setTrapPort),
    xmlAttr("TrapCommunity", &R::getTrapCommunity, &R::setTrapCommunity),
    xmlAttr("ReadCommunity", &R::getReadCommunity, &R::setReadCommunity),
    xmlAttr("WriteCommunity", &R::getWriteCommunity, &R::setWriteCommunity),
    xmlAttr("ReadSecurityName", &R::getReadSecurityName, &R::setReadSecurityName),
    xmlAttr("ReadSecurityLevel", &R::getReadSecurityLevel, &R::setReadSecurityLevel),
    xmlAttr("ReadEncryAlgorithm", &R::getReadEncryAlgorithm, &R::setReadEncryAlgorithm),
    xmlAttr("ReadEncryPassWord", &R::getReadEncryPassWord, &R::setReadEncryPassWord),
    xmlAttr("ReadAuthAlgorithm", &R::getReadAuthAlgorithm, &R::setReadAuthAlgorithm),
    xmlAttr("ReadAuthPassWord", &R::getReadAuthPassWord, &R::setReadAuthPassWord),
    xmlAttr("WriteSecurityName", &R::getWriteSecurityName, &R::setWriteSecurityName),
    xmlAttr("WriteSecurityLevel", &R::getWriteSecurityLevel, &R::setWriteSecurityLevel),
    xmlAttr("WriteEncryAlgorithm", &R::getWriteEncryAlgorithm, &R::setWriteEncryAlgorithm),
    xmlAttr("WriteEncryPassWord", &R::getWriteEncryPassWord, &R::setWriteEncryPassWord),
    xmlAttr("WriteAuthAlgorithm", &R::getWriteAuthAlgorithm, &R::setWriteAuthAlgorithm),
    xmlAttr("WriteAuthPassWord", &R::getWriteAuthPassWord, &R::setWriteAuthPassWord),
};
} // namespace SNMPParamRows
constexpr VM_XML_TABLE(kSNMPParamXml, "SNMPParamXml", SNMPParam, "SNMParam", SNMPParamRows::kRows);

namespace RtspUrlInfoRows {
using R = RtspUrlInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("UrlRule", &R::getUrlRule, &R::setUrlRule),
    xmlAttr("UrlExample", &R::getUrlExample, &R::setUrlExample),
};
} // namespace RtspUrlInfoRows
constexpr VM_XML_TABLE(kRtspUrlInfoXml, "RtspUrlInfoXml", RtspUrlInfo, "RtspUrlInfo", RtspUrlInfoRows::kRows);

namespace PortMappingRows {
using R = PortMapping;
constexpr XmlRow kRows[] = {
    xmlAttr("PortName", &R::getPortName, &R::setPortName).readAs(XmlRead::Strict),
    xmlAttr("OutPort", &R::getOutPort, &R::setOutPort).readAs(XmlRead::Strict),
    xmlAttr("OutPortIP", &R::getOutPortIP, &R::setOutPortIP).readAs(XmlRead::Strict),
    xmlAttr("WorkingFlag", &R::getWorkingFlag, &R::setWorkingFlag).readAs(XmlRead::Strict),
};
} // namespace PortMappingRows
constexpr VM_XML_TABLE(kPortMappingXml, "PortMappingXml", PortMapping, "PortMapping", PortMappingRows::kRows,
                       nullptr, nullptr, nullptr, true);

namespace DevicePortMappingParamRows {
using R = DevicePortMappingParam;
constexpr XmlRow kRows[] = {
    xmlAttr("EnableFlag", &R::getEnableFlag, &R::setEnableFlag).readAs(XmlRead::Strict),
    xmlAttr("MapMode", &R::getMapMode, &R::setMapMode).readAs(XmlRead::Strict),
    xmlList<PortMappingXml, R, &R::getPortMappingList, &R::setPortMappingList>("PortMappingList",
                                                                               XmlChild::RequireAll)
        .checked(),
};
} // namespace DevicePortMappingParamRows
constexpr VM_XML_TABLE(kDevicePortMappingParamXml, "DevicePortMappingParamXml", DevicePortMappingParam,
                       "DevicePortMappingParam", DevicePortMappingParamRows::kRows, nullptr, nullptr, nullptr,
                       true);

namespace ExternUARTAbilityRows {
using R = ExternUARTAbility;
constexpr XmlRow kRows[] = {
    xmlList<ExternComInfoXml, R, &R::getExternComInfoList, &R::setExternComInfoList>("ExternComInfoList"),
    xmlValues("BaudRateList", "BaudRate", &R::getBaudRateList, &R::setBaudRateList),
    xmlValues("DataBitsList", "DataBits", &R::getDataBitsList, &R::setDataBitsList),
    xmlValues("StopBitsList", "StopBits", &R::getStopBitsList, &R::setStopBitsList),
    xmlValues("ParityList", "Parity", &R::getParityList, &R::setParityList),
};
} // namespace ExternUARTAbilityRows
constexpr VM_XML_TABLE(kExternUARTAbilityXml, "ExternUARTAbilityXml", ExternUARTAbility, "ExternUARTAbility",
                       ExternUARTAbilityRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(SNMPSecurityAbilityXml, kSNMPSecurityAbilityXml)
VM_TABLE_MAPPER_DEFINE(SNMPParamXml, kSNMPParamXml)
VM_TABLE_MAPPER_DEFINE(RtspUrlInfoXml, kRtspUrlInfoXml)
VM_TABLE_MAPPER_DEFINE(PortMappingXml, kPortMappingXml)
VM_TABLE_MAPPER_DEFINE(DevicePortMappingParamXml, kDevicePortMappingParamXml)
VM_TABLE_MAPPER_DEFINE(ExternUARTAbilityXml, kExternUARTAbilityXml)
