#include "xml/DeviceSummaryInfoXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"

namespace {
using R = DeviceSummaryInfo;

constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("DeviceType", &R::getDeviceType, &R::setDeviceType),
    xmlAttr("DeviceName", &R::getDeviceName, &R::setDeviceName),
    xmlAttr("DeviceIP", &R::getDeviceIP, &R::setDeviceIP),
    xmlAttr("DevicePort", &R::getDevicePort, &R::setDevicePort),
    xmlAttr("MACAddr", &R::getMACAddr, &R::setMACAddr),
    xmlAttr("ManufacturerName", &R::getManufacturerName, &R::setManufacturerName),
    xmlAttr("ManufacturerId", &R::getManufacturerId, &R::setManufacturerId),
    xmlAttr("ProductModel", &R::getProductModel, &R::setProductModel),
    xmlAttr("SN", &R::getSN, &R::setSN),
    xmlAttr("SoftWareInfo", &R::getSoftWareInfo, &R::setSoftWareInfo),
    xmlAttr("HardWareInfo", &R::getHardWareInfo, &R::setHardWareInfo),
};

constexpr VM_XML_TABLE(kTable, "DeviceSummaryInfoXml", DeviceSummaryInfo, "DeviceSummaryInfo", kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(DeviceSummaryInfoXml, kTable)
