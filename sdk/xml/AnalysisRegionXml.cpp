#include "xml/AnalysisRegionXml.h"

#include "domain/MapperShape.h"

// One table per mapper in writing order; the polygon is written and read by hand.

namespace {
using Node = SafePointer<DomainXmlNode>;
constexpr XmlRead S = XmlRead::Strict;

bool writePolygon(const PolygonArea &record, Node &node)
{
    for (const ZQPoint &point : record.getPointList()) {
        Node child(new DomainXmlNode("ZQPoint"));
        child->setProperty("Xval", point.getXval());
        child->setProperty("Yval", point.getYval());
        node->adoptChildNode(child);
    }
    return true;
}

// Every child element is a point, whatever its name; a missing or unreadable value is 0.
bool readPoint(void *context, Node &child)
{
    float x = 0;
    float y = 0;
    if (!child->getProperty("Xval", x))
        x = 0;
    if (!child->getProperty("Yval", y))
        y = 0;
    static_cast<std::vector<ZQPoint> *>(context)->emplace_back(x, y);
    return true;
}

bool readPolygon(Node &node, PolygonArea &record)
{
    std::vector<ZQPoint> points;
    xmlVisitChildren(node, &readPoint, &points);
    if (points.empty())
        return false;
    for (const ZQPoint &point : points)
        record.addPoint(point);
    return true;
}

// "Time" writes its low 32 bits whatever the set answers; the others stop a failing write.
constexpr XmlRow kItemRows[] = {
    xmlAttr("Time", &HCNTItem::getTime, &HCNTItem::setTime).readAs(S).withMessage("nTime"),
    xmlAttr("NumIn", &HCNTItem::getNumIn, &HCNTItem::setNumIn).readAs(S),
    xmlAttr("NumOut", &HCNTItem::getNumOut, &HCNTItem::setNumOut).readAs(S),
    xmlAttr("DeviceId", &HCNTItem::getDeviceId, &HCNTItem::setDeviceId).readAs(S),
    xmlAttr("DeviceIp", &HCNTItem::getDeviceIp, &HCNTItem::setDeviceIp).readAs(S),
    xmlAttr("CameraId", &HCNTItem::getCameraId, &HCNTItem::setCameraId).readAs(S),
};
constexpr VM_XML_TABLE(kItemXml, "HCNTItemXml", HCNTItem, "HCNTItem", kItemRows, nullptr, nullptr, nullptr, true);
} // namespace

VM_HAND_MAPPER_DEFINE(PolygonAreaXml, "PolygonArea", writePolygon, readPolygon)
VM_TABLE_MAPPER_DEFINE(HCNTItemXml, kItemXml)
