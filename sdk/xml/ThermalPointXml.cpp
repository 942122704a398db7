#include "xml/ThermalPointXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ThermalRecords.h"

#include "xml/RecorderXmlSupport.h"

// One table per mapper in writing order; the area feature's point children are hand steps.

namespace {
constexpr XmlRead S = XmlRead::Strict;
using Node = SafePointer<DomainXmlNode>;

constexpr XmlRow kPointRows[] = {
    xmlAttr("PointX", &ZQPointCoordinate::getPointX, &ZQPointCoordinate::setPointX).readAs(S),
    xmlAttr("PointY", &ZQPointCoordinate::getPointY, &ZQPointCoordinate::setPointY).readAs(S),
};
constexpr VM_XML_TABLE(kPointXml, "ZQPointCoordinateXml", ZQPointCoordinate, "ZQPointCoordinate", kPointRows);

using PointTemperature = ThermalPointTemperature;
constexpr XmlRow kPointTemperatureRows[] = {
    xmlAttr("PointX", &PointTemperature::getPointX, &PointTemperature::setPointX),
    xmlAttr("PointY", &PointTemperature::getPointY, &PointTemperature::setPointY),
    xmlAttr("TemperatureValue", &PointTemperature::getTemperatureValue, &PointTemperature::setTemperatureValue),
    xmlAttr("TemperatureUnit", &PointTemperature::getTemperatureUnit, &PointTemperature::setTemperatureUnit),
};
constexpr VM_XML_TABLE(kPointTemperatureXml, "ThermalPointTemperatureXml", PointTemperature,
                       "ThermalPointTemperature", kPointTemperatureRows);

// The area feature's attributes are written by the rows; the reader is the hand step below, which
// reads the two point children in their places between the attributes.
using Feature = AreaFeatureTemperature;
constexpr XmlRead Hand = XmlRead::NotRead;
constexpr XmlRow kFeatureRows[] = {
    xmlAttr("AreaId", &Feature::getAreaId, &Feature::setAreaId).readAs(Hand),
    xmlAttr("TemperatureUnit", &Feature::getTemperatureUnit, &Feature::setTemperatureUnit).readAs(Hand),
    xmlAttr("AreaMaxTemperature", &Feature::getAreaMaxTemperature, &Feature::setAreaMaxTemperature).readAs(Hand),
    xmlAttr("AreaMinTemperature", &Feature::getAreaMinTemperature, &Feature::setAreaMinTemperature).readAs(Hand),
    xmlAttr("AreaAveTemperature", &Feature::getAreaAveTemperature, &Feature::setAreaAveTemperature).readAs(Hand),
};

bool writePointChild(const char *name, const ZQPointCoordinate &point, Node &node)
{
    Node child(new DomainXmlNode(name));
    ZQPointCoordinateXml mapper;
    if (!mapper.createDomainXmlNode(point, child))
        return false;
    node->adoptChildNode(child);
    return true;
}

bool writeFeaturePoints(const BaseDomain &record, Node &node)
{
    const Feature &r = static_cast<const Feature &>(record);
    return writePointChild("AreaMaxTemperaturePoint", r.getAreaMaxTemperaturePoint(), node) &&
           writePointChild("AreaMinTemperaturePoint", r.getAreaMinTemperaturePoint(), node);
}

// A required point child: missing fails silently; an unreadable one keeps the field.
bool readPointChild(const Node &node, const char *name, Feature &r, bool max)
{
    Node child = xmlChildOf(node, name);
    if (!child.get())
        return false;
    ZQPointCoordinate point;
    ZQPointCoordinateXml mapper;
    if (mapper.parseDomainXmlNode(child, point)) {
        if (max)
            r.setAreaMaxTemperaturePoint(point);
        else
            r.setAreaMinTemperaturePoint(point);
    }
    return true;
}

bool readStrictInt(const Node &node, const char *name, int &value)
{
    value = 0;
    if (node->getProperty(name, value))
        return true;
    xmlPrintStrictFailure("AreaFeatureTemperatureXml", name);
    return false;
}

bool readStrictFloat(const Node &node, const char *name, float &value)
{
    value = 0;
    if (node->getProperty(name, value))
        return true;
    xmlPrintStrictFailure("AreaFeatureTemperatureXml", name);
    return false;
}

bool readFeature(Node &node, BaseDomain &record)
{
    Feature &r = static_cast<Feature &>(record);
    int number = 0;
    float value = 0;
    if (!readStrictInt(node, "AreaId", number))
        return false;
    r.setAreaId(number);
    if (!readStrictInt(node, "TemperatureUnit", number))
        return false;
    r.setTemperatureUnit(number);
    if (!readPointChild(node, "AreaMaxTemperaturePoint", r, true))
        return false;
    if (!readStrictFloat(node, "AreaMaxTemperature", value))
        return false;
    r.setAreaMaxTemperature(value);
    if (!readPointChild(node, "AreaMinTemperaturePoint", r, false))
        return false;
    if (!readStrictFloat(node, "AreaMinTemperature", value))
        return false;
    r.setAreaMinTemperature(value);
    if (!readStrictFloat(node, "AreaAveTemperature", value))
        return false;
    r.setAreaAveTemperature(value);
    return true;
}
constexpr VM_XML_TABLE(kFeatureXml, "AreaFeatureTemperatureXml", Feature, "AreaFeatureTemperature", kFeatureRows,
                       nullptr, &writeFeaturePoints, &readFeature);
} // namespace

VM_TABLE_MAPPER_DEFINE(ZQPointCoordinateXml, kPointXml)
VM_TABLE_MAPPER_DEFINE(ThermalPointTemperatureXml, kPointTemperatureXml)
VM_TABLE_MAPPER_DEFINE(AreaFeatureTemperatureXml, kFeatureXml)
