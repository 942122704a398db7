#include "xml/CashRegistersParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/PictureAreaRecords.h"

#include "xml/HostNetworkXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Cash = CashRegistersParam;
constexpr XmlRow kCashRegistersParamRows[] = {
    xmlAttr("EnableFlag", &Cash::getEnableFlag, &Cash::setEnableFlag),
    xmlAttr("OSDTopX", &Cash::getOSDTopX, &Cash::setOSDTopX),
    xmlAttr("OSDTopY", &Cash::getOSDTopY, &Cash::setOSDTopY),
    xmlAttr("OSDLanguage", &Cash::getOSDLanguage, &Cash::setOSDLanguage),
    xmlAttr("Model", &Cash::getModel, &Cash::setModel),
    xmlValues("OSDCameraList", "OSDCamera", &Cash::getOSDCameraList, &Cash::setOSDCameraList),
    xmlRecord<ExternInterfaceXml, Cash, &Cash::getExternInterface, &Cash::setExternInterface>(
        "ExternInterface")};
constexpr VM_XML_TABLE(kCashRegistersParamXml, "CashRegistersParamXml", CashRegistersParam,
                       "CashRegistersParam", kCashRegistersParamRows);

constexpr XmlRow kColorParamRows[] = {xmlAttr("Red", &ColorParam::getRed, &ColorParam::setRed),
                                      xmlAttr("Green", &ColorParam::getGreen, &ColorParam::setGreen),
                                      xmlAttr("Blue", &ColorParam::getBlue, &ColorParam::setBlue),
                                      xmlAttr("Alpha", &ColorParam::getAlpha, &ColorParam::setAlpha)};
constexpr VM_XML_TABLE(kColorParamXml, "ColorParamXml", ColorParam, "ColorParam", kColorParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(CashRegistersParamXml, kCashRegistersParamXml)
VM_TABLE_MAPPER_DEFINE(ColorParamXml, kColorParamXml)
