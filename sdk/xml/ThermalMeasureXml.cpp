#include "xml/ThermalMeasureXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ThermalRecords.h"

#include "xml/RecorderXmlSupport.h"

// One table per mapper in writing order; the outline is a hand step after the rows.

namespace {
constexpr XmlRead Keep = XmlRead::Optional;
using Node = SafePointer<DomainXmlNode>;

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
} // namespace

VM_TABLE_MAPPER_DEFINE(TemperatureAreaAndAlarmParamXml, kAreaXml)
VM_TABLE_MAPPER_DEFINE(ThermalTemperatureMeasureParamXml, kMeasureXml)
