#include "xml/OSDInfoXml.h"

#include "domain/TableMapper.h"
#include "domain/records/OSDRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace OSDInfoRows {
using R = OSDInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("AreaID", &R::getAreaID, &R::setAreaID),
    xmlAttr("ArrowID", &R::getArrowID, &R::setArrowID),
    xmlAttr("Type", &R::getType, &R::setType),
    xmlAttr("EnableFlag", &R::getEnableFlag, &R::setEnableFlag),
    xmlAttr("ShowMode", &R::getShowMode, &R::setShowMode),
    xmlAttr("Info", &R::getInfo, &R::setInfo),
};
} // namespace OSDInfoRows
constexpr VM_XML_TABLE(kOSDInfoXml, "OSDInfoXml", OSDInfo, "OSDInfo", OSDInfoRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(OSDInfoXml, kOSDInfoXml)
