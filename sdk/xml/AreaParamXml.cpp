#include "xml/AreaParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/PictureAreaRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace AreaParamRows {
using R = AreaParam;
constexpr XmlRow kRows[] = {
    xmlAttr("TopX", &R::getTopX, &R::setTopX),
    xmlAttr("TopY", &R::getTopY, &R::setTopY),
    xmlAttr("Width", &R::getWidth, &R::setWidth),
    xmlAttr("Height", &R::getHeight, &R::setHeight),
};
} // namespace AreaParamRows
constexpr VM_XML_TABLE(kAreaParamXml, "AreaParamXml", AreaParam, "AreaParam", AreaParamRows::kRows);

namespace AlcatelSIPParamRows {
using R = AlcatelSIPParam;
constexpr XmlRow kRows[] = {
    xmlAttr("ServIpAddress", &R::getServIpAddress, &R::setServIpAddress),
    xmlAttr("ServPort", &R::getServPort, &R::setServPort),
    xmlAttr("ServDomainName", &R::getServDomainName, &R::setServDomainName),
    xmlAttr("PuID", &R::getPuID, &R::setPuID),
    xmlAttr("PuPW", &R::getPuPW, &R::setPuPW),
};
} // namespace AlcatelSIPParamRows
constexpr VM_XML_TABLE(kAlcatelSIPParamXml, "AlcatelSIPParamXml", AlcatelSIPParam, "AlcatelSIPParam",
                       AlcatelSIPParamRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(AreaParamXml, kAreaParamXml)
VM_TABLE_MAPPER_DEFINE(AlcatelSIPParamXml, kAlcatelSIPParamXml)
