#include "xml/LiveVideoLayoutXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/SerialPortRecords.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kLayoutAbilityRows[] = {
    xmlList<LayoutModelXml, LayoutAbility, &LayoutAbility::getLayoutModelList,
            &LayoutAbility::setLayoutModelList>("LayoutModelList"),
};
constexpr VM_XML_TABLE(kLayoutAbilityXml, "LayoutAbilityXml", LayoutAbility, "LayoutAbility",
                       kLayoutAbilityRows);

constexpr XmlRow kLayoutModelRows[] = {
    xmlAttr("ModelId", &LayoutModel::getModelId, &LayoutModel::setModelId),
    xmlAttr("PicNumber", &LayoutModel::getPicNumber, &LayoutModel::setPicNumber),
};
constexpr VM_XML_TABLE(kLayoutModelXml, "LayoutModelXml", LayoutModel, "LayoutModel", kLayoutModelRows);

constexpr XmlRow kLiveVideoChannelRows[] = {
    xmlAttr("DeviceID", &LiveVideoChannel::getDeviceID, &LiveVideoChannel::setDeviceID),
    xmlAttr("ChannelID", &LiveVideoChannel::getChannelID, &LiveVideoChannel::setChannelID),
};
constexpr VM_XML_TABLE(kLiveVideoChannelXml, "LiveVideoChannelXml", LiveVideoChannel, "LiveVideoChannel",
                       kLiveVideoChannelRows);

constexpr XmlRow kLayoutWindowRows[] = {
    xmlAttr("WinId", &LayoutWindow::getWinId, &LayoutWindow::setWinId),
    xmlList<LiveVideoChannelXml, LayoutWindow, &LayoutWindow::getLiveVideoChannelList,
            &LayoutWindow::setLiveVideoChannelList>("LiveVideoChannelList"),
};
constexpr VM_XML_TABLE(kLayoutWindowXml, "LayoutWindowXml", LayoutWindow, "LayoutWindow", kLayoutWindowRows);

constexpr XmlRow kLineCrossRows[] = {
    xmlAttr("LineCrossStartX", &LineCross::getLineCrossStartX, &LineCross::setLineCrossStartX),
    xmlAttr("LineCrossStartY", &LineCross::getLineCrossStartY, &LineCross::setLineCrossStartY),
    xmlAttr("LineCrossEndX", &LineCross::getLineCrossEndX, &LineCross::setLineCrossEndX),
    xmlAttr("LineCrossEndY", &LineCross::getLineCrossEndY, &LineCross::setLineCrossEndY),
};
constexpr VM_XML_TABLE(kLineCrossXml, "LineCrossXml", LineCross, "LineCross", kLineCrossRows);

constexpr XmlRow kLiveVideoLayoutRows[] = {
    xmlAttr("LayoutName", &LiveVideoLayout::getLayoutName, &LiveVideoLayout::setLayoutName),
    xmlAttr("UserName", &LiveVideoLayout::getUserName, &LiveVideoLayout::setUserName),
    xmlAttr("AccessControlType", &LiveVideoLayout::getAccessControlType,
            &LiveVideoLayout::setAccessControlType),
    xmlAttr("LayoutMode", &LiveVideoLayout::getLayoutMode, &LiveVideoLayout::setLayoutMode),
    xmlAttr("LayoutWindowNum", &LiveVideoLayout::getLayoutWindowNum, &LiveVideoLayout::setLayoutWindowNum),
    xmlAttr("CycleScanInterval", &LiveVideoLayout::getCycleScanInterval,
            &LiveVideoLayout::setCycleScanInterval),
    xmlList<LayoutWindowXml, LiveVideoLayout, &LiveVideoLayout::getLayoutWindowList,
            &LiveVideoLayout::setLayoutWindowList>("LayoutWindowList"),
};
constexpr VM_XML_TABLE(kLiveVideoLayoutXml, "LiveVideoLayoutXml", LiveVideoLayout, "LiveVideoLayout",
                       kLiveVideoLayoutRows);

constexpr XmlRow kLoudhailerParamRows[] = {
    xmlAttr("ChannelId", &LoudhailerParam::getChannelId, &LoudhailerParam::setChannelId),
    xmlAttr("LoudhailerEnableFlag", &LoudhailerParam::getLoudhailerEnableFlag,
            &LoudhailerParam::setLoudhailerEnableFlag),
    xmlAttr("LoudhailerType", &LoudhailerParam::getLoudhailerType, &LoudhailerParam::setLoudhailerType),
    xmlAttr("Volume", &LoudhailerParam::getVolume, &LoudhailerParam::setVolume),
};
constexpr VM_XML_TABLE(kLoudhailerParamXml, "LoudhailerParamXml", LoudhailerParam, "LoudhailerParam",
                       kLoudhailerParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(LayoutAbilityXml, kLayoutAbilityXml)
VM_TABLE_MAPPER_DEFINE(LayoutModelXml, kLayoutModelXml)
VM_TABLE_MAPPER_DEFINE(LiveVideoChannelXml, kLiveVideoChannelXml)
VM_TABLE_MAPPER_DEFINE(LayoutWindowXml, kLayoutWindowXml)
VM_TABLE_MAPPER_DEFINE(LiveVideoLayoutXml, kLiveVideoLayoutXml)
VM_TABLE_MAPPER_DEFINE(LoudhailerParamXml, kLoudhailerParamXml)

// A line's float coordinates travel as their integer parts (truncated toward zero) and are read
// back as ints, so the item operations are written by hand over the table's names.
const XmlTable &LineCrossXml::table()
{
    return kLineCrossXml;
}

bool LineCrossXml::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    return xmlSlotWrite(*this, record, node);
}

bool LineCrossXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    return xmlSlotRead(*this, node, record);
}

bool LineCrossXml::createDomainXmlNode(const Record &record, SafePointer<DomainXmlNode> &node)
{
    if (!node.get())
        return false;
    const float values[] = {record.getLineCrossStartX(), record.getLineCrossStartY(),
                            record.getLineCrossEndX(), record.getLineCrossEndY()};
    for (std::size_t i = 0; i < kLineCrossXml.rowCount; ++i)
        node->setProperty(kLineCrossXml.rows[i].name, static_cast<int>(values[i]));
    return true;
}

bool LineCrossXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, Record &record)
{
    if (!node.get())
        return false;
    int values[4] = {};
    for (std::size_t i = 0; i < kLineCrossXml.rowCount; ++i)
        node->getProperty(kLineCrossXml.rows[i].name, values[i]);
    record.setLineCrossStartX(static_cast<float>(values[0]));
    record.setLineCrossStartY(static_cast<float>(values[1]));
    record.setLineCrossEndX(static_cast<float>(values[2]));
    record.setLineCrossEndY(static_cast<float>(values[3]));
    return true;
}

bool LineCrossXml::createDomainXmlNode(const RecordList<Record> &records, SafePointer<DomainXmlNode> &node)
{
    return xmlListWrite(*this, records, node);
}

bool LineCrossXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<Record> &records)
{
    return xmlListRead(*this, node, records);
}
