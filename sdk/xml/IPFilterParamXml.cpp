#include "xml/IPFilterParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/NetworkServerAddressRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PrivilegeLanguageRecords.h"
#include "domain/records/SnapshotImageRecords.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
constexpr XmlRow kImageFormatRows[] = {
    xmlAttr("ImageFormatId", &ImageFormat::getImageFormatId, &ImageFormat::setImageFormatId),
    xmlAttr("ImageFormatName", &ImageFormat::getImageFormatName, &ImageFormat::setImageFormatName)};
constexpr VM_XML_TABLE(kImageFormatXml, "ImageFormatXml", ImageFormat, "ImageFormat", kImageFormatRows);

using Phone = InterPhoneRequestInfo;
constexpr XmlRow kInterPhoneRequestInfoRows[] = {
    xmlAttr("DecodeType", &Phone::getDecodeType, &Phone::setDecodeType),
    xmlAttr("DataChannelId", &Phone::getDataChannelId, &Phone::setDataChannelId)};
constexpr VM_XML_TABLE(kInterPhoneRequestInfoXml, "InterPhoneRequestInfoXml", InterPhoneRequestInfo,
                       "InterPhoneRequestInfo", kInterPhoneRequestInfoRows);

constexpr XmlRow kIPAddrSegmentRows[] = {
    xmlAttr("IPProVer", &IPAddrSegment::getIPProVer, &IPAddrSegment::setIPProVer),
    xmlAttr("BeginIP", &IPAddrSegment::getBeginIP, &IPAddrSegment::setBeginIP),
    xmlAttr("EndIP", &IPAddrSegment::getEndIP, &IPAddrSegment::setEndIP)};
constexpr VM_XML_TABLE(kIPAddrSegmentXml, "IPAddrSegmentXml", IPAddrSegment, "IPAddrSegment",
                       kIPAddrSegmentRows);

constexpr XmlRow kIPFilterParamRows[] = {
    xmlAttr("EnableFlag", &IPFilterParam::getEnableFlag, &IPFilterParam::setEnableFlag),
    xmlAttr("FilterType", &IPFilterParam::getFilterType, &IPFilterParam::setFilterType),
    xmlList<IPAddrSegmentXml, IPFilterParam, &IPFilterParam::getIPAddrList, &IPFilterParam::setIPAddrList>(
        "IPAddrList")};
constexpr VM_XML_TABLE(kIPFilterParamXml, "IPFilterParamXml", IPFilterParam, "IPFilterParam",
                       kIPFilterParamRows);

constexpr XmlRow kIRPowerItemRows[] = {
    xmlAttr("ZoomUp", &IRPowerItem::getZoomUp, &IRPowerItem::setZoomUp),
    xmlAttr("FarIrPower", &IRPowerItem::getFarIrPower, &IRPowerItem::setFarIrPower),
    xmlAttr("MidIrPower", &IRPowerItem::getMidIrPower, &IRPowerItem::setMidIrPower),
    xmlAttr("NearIrPower", &IRPowerItem::getNearIrPower, &IRPowerItem::setNearIrPower)};
constexpr VM_XML_TABLE(kIRPowerItemXml, "IRPowerItemXml", IRPowerItem, "IRPowerItem", kIRPowerItemRows);

constexpr XmlRow kIRPowerParamV2Rows[] = {
    xmlList<IRPowerItemXml, IRPowerParamV2, &IRPowerParamV2::getIrPowerList, &IRPowerParamV2::setIrPowerList>(
        "IrPowerList")};
constexpr VM_XML_TABLE(kIRPowerParamV2Xml, "IRPowerParamV2Xml", IRPowerParamV2, "IRPowerParamV2",
                       kIRPowerParamV2Rows);

constexpr XmlRow kLanguageAbilityRows[] = {
    xmlList<LanguageTypeXml, LanguageAbility, &LanguageAbility::getLanguageTypeList,
            &LanguageAbility::setLanguageTypeList>("LanguageTypeList")};
constexpr VM_XML_TABLE(kLanguageAbilityXml, "LanguageAbilityXml", LanguageAbility, "LanguageAbility",
                       kLanguageAbilityRows);

constexpr XmlRow kLanguageTypeRows[] = {
    xmlAttr("LanguageID", &LanguageType::getLanguageID, &LanguageType::setLanguageID),
    xmlAttr("LanguageName", &LanguageType::getLanguageName, &LanguageType::setLanguageName)};
constexpr VM_XML_TABLE(kLanguageTypeXml, "LanguageTypeXml", LanguageType, "LanguageType", kLanguageTypeRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(ImageFormatXml, kImageFormatXml)
VM_TABLE_MAPPER_DEFINE(InterPhoneRequestInfoXml, kInterPhoneRequestInfoXml)
VM_TABLE_MAPPER_DEFINE(IPAddrSegmentXml, kIPAddrSegmentXml)
VM_TABLE_MAPPER_DEFINE(IPFilterParamXml, kIPFilterParamXml)
VM_TABLE_MAPPER_DEFINE(IRPowerItemXml, kIRPowerItemXml)
VM_TABLE_MAPPER_DEFINE(IRPowerParamV2Xml, kIRPowerParamV2Xml)
VM_TABLE_MAPPER_DEFINE(LanguageAbilityXml, kLanguageAbilityXml)
VM_TABLE_MAPPER_DEFINE(LanguageTypeXml, kLanguageTypeXml)
