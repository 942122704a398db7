#include "xml/FisheyeXml.h"

#include "domain/TableMapper.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/FisheyeRecords.h"
#include "domain/records/IdentityLayoutRecords.h"

#include "xml/FisheyeAbilityXml.h"
#include "xml/RecorderXmlSupport.h"

#include <cstdio>

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Node = SafePointer<DomainXmlNode>;

constexpr XmlRow kRectRows[] = {
    xmlAttr("channleID", &VideoRect::getchannleID, &VideoRect::setchannleID),
    xmlAttr("startX", &VideoRect::getstartX, &VideoRect::setstartX),
    xmlAttr("startY", &VideoRect::getstartY, &VideoRect::setstartY),
    xmlAttr("width", &VideoRect::getwidth, &VideoRect::setwidth),
    xmlAttr("height", &VideoRect::getheight, &VideoRect::setheight),
};
constexpr VM_XML_TABLE(kRectXml, "VideoRectXml", VideoRect, "VideoRect", kRectRows);

constexpr XmlRow kModeRows[] = {
    xmlAttr("DewarpMode", &FisheyeDewarpMode::getDewarpMode, &FisheyeDewarpMode::setDewarpMode),
    xmlAttr("Moveable", &FisheyeDewarpMode::getMoveable, &FisheyeDewarpMode::setMoveable),
};
constexpr VM_XML_TABLE(kModeXml, "FisheyeDewarpModeXml", FisheyeDewarpMode, "FisheyeDewarpMode", kModeRows);

using ModeParam = FisheyeDewarpModeParam;
constexpr XmlRow kModeParamRows[] = {
    xmlAttr("VersionId", &ModeParam::getVersionId, &ModeParam::setVersionId),
    xmlAttr("FisheyeVideoMode", &ModeParam::getFisheyeVideoMode, &ModeParam::setFisheyeVideoMode),
    xmlAttr("DewarpMode", &ModeParam::getDewarpMode, &ModeParam::setDewarpMode),
};
constexpr VM_XML_TABLE(kModeParamXml, "FisheyeDewarpModeParamXml", ModeParam, "FisheyeDewarpModeParam",
                       kModeParamRows);

constexpr XmlRow kMountAbilityRows[] = {
    xmlValues("FisheyeMountTypeList", "FisheyeMountType", &FisheyeMountAbility::getFisheyeMountTypeList,
              &FisheyeMountAbility::setFisheyeMountTypeList),
};
constexpr VM_XML_TABLE(kMountAbilityXml, "FisheyeMountAbilityXml", FisheyeMountAbility, "FisheyeMountAbility",
                       kMountAbilityRows);

constexpr XmlRow kMountRows[] = {
    xmlAttr("FisheyeMountType", &FisheyeMountParam::getFisheyeMountType, &FisheyeMountParam::setFisheyeMountType),
};
constexpr VM_XML_TABLE(kMountXml, "FisheyeMountParamXml", FisheyeMountParam, "FisheyeMountParam", kMountRows);

// The layout support: logged attributes with their own names in the lines, and the layout list
// with its reports written by hand after the rows.
using Support = FisheyeVideoLayoutSupport;
constexpr const char *kSource = ".\\FisheyeVideoLayoutSupportXml.cpp";
constexpr XmlRow kSupportRows[] = {
    xmlAttr("SensorSize", &Support::getSensorSize, &Support::setSensorSize).readAs(XmlRead::Logged),
    xmlAttr("width", &Support::getwidth, &Support::setwidth).readAs(XmlRead::Logged).withMessage("m_nwidth"),
    xmlAttr("height", &Support::getheight, &Support::setheight).readAs(XmlRead::Logged).withMessage("m_nheight"),
};

bool writeLayouts(const BaseDomain &record, Node &node)
{
    const Support &r = static_cast<const Support &>(record);
    std::printf("%s%d nSensorSize = %d ,nwidth = %d  nheight = %d  \n", kSource, 41, r.getSensorSize(),
                r.getwidth(), r.getheight());
    Node list(new DomainXmlNode("FisheyeVideoLayoutList"));
    FisheyeVideoLayoutXml mapper;
    if (!mapper.createDomainXmlNode(r.getFisheyeVideoLayoutList(), list))
        std::printf("createDomainXmlNode FisheyeVideoLayoutList failed \n");
    node->adoptChildNode(list);
    return true;
}

bool readLayouts(Node &node, BaseDomain &record)
{
    Node list = xmlChildOf(node, "FisheyeVideoLayoutList");
    if (!list.get())
        std::printf("getConfigNode NODE_FISHEYE_VIDEO_LAYOUT_LIST failed\n");
    RecordList<FisheyeVideoLayout> layouts;
    FisheyeVideoLayoutXml mapper;
    if (!mapper.parseDomainXmlNode(list, layouts))
        std::printf("parseDomainXmlNode objFisheyeVideoLayoutList failed\n");
    static_cast<Support &>(record).setFisheyeVideoLayoutList(layouts);
    return true;
}
constexpr VM_XML_TABLE(kSupportXml, "FisheyeVideoLayoutSupportXml", Support, "FisheyeVideoLayoutSupport",
                       kSupportRows, nullptr, &writeLayouts, &readLayouts);
} // namespace

VM_TABLE_MAPPER_DEFINE(VideoRectXml, kRectXml)
VM_TABLE_MAPPER_DEFINE(FisheyeDewarpModeXml, kModeXml)
VM_TABLE_MAPPER_DEFINE(FisheyeDewarpModeParamXml, kModeParamXml)
VM_TABLE_MAPPER_DEFINE(FisheyeMountAbilityXml, kMountAbilityXml)
VM_TABLE_MAPPER_DEFINE(FisheyeMountParamXml, kMountXml)

// The layout support's six operations: as the table shape, with the list writer's size line.
const XmlTable &FisheyeVideoLayoutSupportXml::table()
{
    return kSupportXml;
}
bool FisheyeVideoLayoutSupportXml::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    // The list path goes through this class's own list writer, which prints the size line.
    bool isList = false;
    if (!matchDomainType(record, typeId(), isList))
        return false;
    if (isList)
        return createDomainXmlNode(*static_cast<const RecordList<Record> *>(domainContainerItems(record)), node);
    return createDomainXmlNode(static_cast<const Record &>(record), node);
}
bool FisheyeVideoLayoutSupportXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    return xmlSlotRead(*this, node, record);
}
bool FisheyeVideoLayoutSupportXml::createDomainXmlNode(const Record &record, SafePointer<DomainXmlNode> &node)
{
    return xmlTableWrite(kSupportXml, record, node);
}
bool FisheyeVideoLayoutSupportXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, Record &record)
{
    return xmlTableRead(kSupportXml, node, record);
}
bool FisheyeVideoLayoutSupportXml::createDomainXmlNode(const RecordList<Record> &records,
                                                       SafePointer<DomainXmlNode> &node)
{
    if (node.get() && node->element())
        std::printf("%s%d p_objFisheyeVideoLayoutSupportList.size() = %d  \n", kSource, 113,
                    static_cast<int>(records.size()));
    return xmlListWrite(*this, records, node);
}
bool FisheyeVideoLayoutSupportXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<Record> &records)
{
    return xmlListRead(*this, node, records);
}
