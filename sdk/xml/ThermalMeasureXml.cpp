#include "xml/ThermalMeasureXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/ThermalRecords.h"

#include "xml/RecorderXmlSupport.h"

// One table per mapper in writing order; the point children, the outline and the id lists are
// hand steps after the rows.

namespace {
constexpr XmlRead S = XmlRead::Strict;
constexpr XmlRead Keep = XmlRead::Optional;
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

using Area = TemperatureAreaAndAlarmParam;
constexpr XmlRow kAreaRows[] = {
    xmlAttr("AreaId", &Area::getAreaId, &Area::setAreaId).readAs(Keep),
    xmlAttr("AreaName", &Area::getAreaName, &Area::setAreaName).readAs(Keep),
    xmlAttr("AlarmEnableFlag", &Area::getAlarmEnableFlag, &Area::setAlarmEnableFlag).readAs(Keep),
    xmlAttr("AlarmType", &Area::getAlarmType, &Area::setAlarmType).readAs(Keep),
    xmlAttr("WarningAlarmValue", &Area::getWarningAlarmValue, &Area::setWarningAlarmValue).readAs(Keep),
    xmlAttr("AlarmValue", &Area::getAlarmValue, &Area::setAlarmValue).readAs(Keep),
    xmlAttr("Emissivity", &Area::getEmissivity, &Area::setEmissivity).readAs(Keep),
    xmlAttr("TargetSpace", &Area::getTargetSpace, &Area::setTargetSpace).readAs(Keep),
};

bool writeMeasureArea(const BaseDomain &record, Node &node)
{
    const Area &r = static_cast<const Area &>(record);
    Node child(new DomainXmlNode("TemperatureMeasureArea"));
    child->setProperty("AreaEnableFlag", r.getAreaEnableFlag());
    child->setProperty("AreaShapeType", static_cast<int>(r.getAreaShapeType()));
    std::vector<int> numbers;
    for (const ZQPointCoordinate &p : r.getPointCoordinateList()) {
        numbers.push_back(p.getPointX());
        numbers.push_back(p.getPointY());
    }
    child->setProperty("PointCoordinateList", xmlNumberListText("(%d, %d)", numbers, 2));
    node->adoptChildNode(child);
    return true;
}

bool readMeasureArea(Node &node, BaseDomain &record)
{
    Area &r = static_cast<Area &>(record);
    Node child = xmlChildOf(node, "TemperatureMeasureArea");
    if (!child.get())
        return true;
    bool flag = false;
    if (child->getProperty("AreaEnableFlag", flag))
        r.setAreaEnableFlag(flag);
    int shape = 0;
    if (child->getProperty("AreaShapeType", shape))
        r.setAreaShapeType(shape);
    std::string text;
    if (child->getProperty("PointCoordinateList", text)) {
        const std::vector<int> numbers = xmlReadNumberListText(text, "(%d, %d)", 2);
        RecordList<ZQPointCoordinate> points(numbers.size() / 2);
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i].setPointX(numbers[2 * i]);
            points[i].setPointY(numbers[2 * i + 1]);
        }
        r.setPointCoordinateList(points);
    }
    return true;
}
constexpr VM_XML_TABLE(kAreaXml, "TemperatureAreaAndAlarmParamXml", Area, "TemperatureAreaAndAlarmParam", kAreaRows,
                       nullptr, &writeMeasureArea, &readMeasureArea);

using Measure = ThermalTemperatureMeasureParam;
constexpr XmlRow kMeasureRows[] = {
    xmlAttr("MeasureMode", &Measure::getMeasureMode, &Measure::setMeasureMode).readAs(Keep),
    xmlAttr("PresetID", &Measure::getPresetID, &Measure::setPresetID).readAs(Keep),
    xmlList<TemperatureAreaAndAlarmParamXml, Measure, &Measure::getTemperatureAreaAndAlarmParamList,
            &Measure::setTemperatureAreaAndAlarmParamList>("TemperatureAreaAndAlarmParamList", XmlChild::Keep)
        .skippedWhenFailing(),
    xmlList<TemperatureAreaAndAlarmParamXml, Measure, &Measure::getTemperatureMeasureShieldAreaParamList,
            &Measure::setTemperatureMeasureShieldAreaParamList>("TemperatureMeasureShieldAreaParamList",
                                                               XmlChild::Keep)
        .skippedWhenFailing(),
};
constexpr VM_XML_TABLE(kMeasureXml, "ThermalTemperatureMeasureParamXml", Measure, "ThermalTemperatureMeasureParam",
                       kMeasureRows);

using Operation = ThermalAreaOperationConfig;
constexpr XmlRow kOperationRows[] = {
    xmlAttr("AreaOperationConfigType", &Operation::getAreaOperationConfigType,
            &Operation::setAreaOperationConfigType)
        .readAs(Keep),
};

bool writeAreaIds(const BaseDomain &record, Node &node)
{
    Node list(new DomainXmlNode("AreaIdList"));
    for (int32_t id : static_cast<const Operation &>(record).getAreaIdList()) {
        Node item(new DomainXmlNode("AreaId"));
        item->setProperty("AreaId", static_cast<int>(id));
        list->adoptChildNode(item);
    }
    node->adoptChildNode(list);
    return true;
}

// Kept without "AreaId" items; otherwise the values of the items that carry the attribute.
bool readAreaIds(Node &node, BaseDomain &record)
{
    struct Ids
    {
        bool found = false;
        std::vector<int32_t> values;
    } ids;
    xmlVisitChildrenNamed(xmlChildOf(node, "AreaIdList"), "AreaId",
                          [](void *context, Node &item) {
                              Ids &found = *static_cast<Ids *>(context);
                              found.found = true;
                              int id = 0;
                              if (item->getProperty("AreaId", id))
                                  found.values.push_back(id);
                              return true;
                          },
                          &ids);
    if (ids.found)
        static_cast<Operation &>(record).setAreaIdList(ids.values);
    return true;
}
constexpr VM_XML_TABLE(kOperationXml, "ThermalAreaOperationConfigXml", Operation, "ThermalAreaOperationConfig",
                       kOperationRows, nullptr, &writeAreaIds, &readAreaIds);

using Result = ThermalOperateResultCode;
constexpr XmlRow kResultRows[] = {
    xmlAttr("OperateReturnCode", &Result::getOperateReturnCode, &Result::setOperateReturnCode).readAs(Keep),
};

void writeCodeList(Node &node, const char *child, const char *attribute, const char *format,
                   const std::vector<int32_t> &values)
{
    Node list(new DomainXmlNode(child));
    list->setProperty(attribute, xmlNumberListText(format, std::vector<int>(values.begin(), values.end()), 1));
    node->adoptChildNode(list);
}

bool writeResultLists(const BaseDomain &record, Node &node)
{
    const Result &r = static_cast<const Result &>(record);
    writeCodeList(node, "OperateItemId", "OperateItemIdList", "(OperateId:%d)", r.getOperateItemIdList());
    writeCodeList(node, "ParamErrorCode", "ParamErrorCodeList", "(ErrorCode:%d)", r.getParamErrorCodeList());
    return true;
}

bool readCodeList(const Node &node, const char *child, const char *attribute, const char *pattern,
                  std::vector<int32_t> &values)
{
    Node list = xmlChildOf(node, child);
    std::string text;
    if (!list.get() || !list->getProperty(attribute, text))
        return false;
    const std::vector<int> numbers = xmlReadNumberListText(text, pattern, 1);
    values.assign(numbers.begin(), numbers.end());
    return true;
}

bool readResultLists(Node &node, BaseDomain &record)
{
    Result &r = static_cast<Result &>(record);
    std::vector<int32_t> values;
    if (readCodeList(node, "OperateItemId", "OperateItemIdList", "(OperateId:%d)", values))
        r.setOperateItemIdList(values);
    if (readCodeList(node, "ParamErrorCode", "ParamErrorCodeList", "(ErrorCode:%d)", values))
        r.setParamErrorCodeList(values);
    return true;
}
constexpr VM_XML_TABLE(kResultXml, "ThermalOperateResultCodeXml", Result, "ThermalOperateResultCode", kResultRows,
                       nullptr, &writeResultLists, &readResultLists);
} // namespace

VM_TABLE_MAPPER_DEFINE(ZQPointCoordinateXml, kPointXml)
VM_TABLE_MAPPER_DEFINE(ThermalPointTemperatureXml, kPointTemperatureXml)
VM_TABLE_MAPPER_DEFINE(AreaFeatureTemperatureXml, kFeatureXml)
VM_TABLE_MAPPER_DEFINE(TemperatureAreaAndAlarmParamXml, kAreaXml)
VM_TABLE_MAPPER_DEFINE(ThermalTemperatureMeasureParamXml, kMeasureXml)
VM_TABLE_MAPPER_DEFINE(ThermalAreaOperationConfigXml, kOperationXml)
VM_TABLE_MAPPER_DEFINE(ThermalOperateResultCodeXml, kResultXml)
