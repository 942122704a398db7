/*
 * Maps the records nested inside the analytics rules to XML and back: polygons, count items, line
 * and perimeter regions, pixel sizes and the event part. Most of them are row tables handed to the
 * shared table code, where one row gives the element or attribute name, the getter and setter, and
 * how strictly it is read. Two things fall outside the tables: the polygon, whose children are
 * visited by hand, and the second line of the multi-line region, read by an extra step after its
 * rows. The event mapper calls the table functions itself, and the rule mappers use it for the
 * event part of a rule.
 */
#include "xml/AnalysisRegionXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/TamperCountingRecords.h"

#include "domain/MapperShape.h"
#include "xml/AlarmActionParamKindsXml.h"
#include "xml/AlarmLinkageBaseXml.h"
#include "xml/AlarmOutActionXml.h"
#include "xml/DetectionAreaXml.h"
#include "xml/LiveVideoLayoutXml.h"
#include "xml/RecorderXmlSupport.h"
#include "xml/ScheduleTimeXml.h"

// One table per mapper in writing order; the polygon is written and read by hand.

namespace {
using Node = SafePointer<DomainXmlNode>;
// Short name for the read mode that most rows below use.
constexpr XmlRead S = XmlRead::Strict;

// Writes one "ZQPoint" child per point in list order, which is the order of the polygon's corners.
// An empty list gives a node without children, and readPolygon answers false for such a node.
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
    // The context is the vector that readPolygon passes in, so the two must agree on its type; the
    // cast checks nothing.
    static_cast<std::vector<ZQPoint> *>(context)->emplace_back(x, y);
    return true;
}

// Collects the points in a local vector first and touches the record only once there is at least
// one, so a failed read leaves it unchanged. The record is not cleared: one that holds 2 points
// and reads 3 ends with 5. Pass a fresh record to get just the points of the node.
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

// Builds a line child from one name, used for the element, the getter and the setter alike, so
// renaming any of the three means writing the row out in full.
#define VM_LINE_ROW(R, Name) xmlRecord<LineCrossXml, R, &R::get##Name, &R::set##Name>(#Name).checked()

// The direction is a strict attribute, while the line is a child element mapped by LineCrossXml.
constexpr XmlRow kHeadCountRows[] = {
    xmlAttr("TriggerDirection", &HCNTRegionParam::getTriggerDirection, &HCNTRegionParam::setTriggerDirection)
        .readAs(S),
    VM_LINE_ROW(HCNTRegionParam, TripWireLine),
};
constexpr VM_XML_TABLE(kHeadCountXml, "HCNTRegionParamXml", HCNTRegionParam, "HCNTRegionParam", kHeadCountRows,
                       nullptr, nullptr, nullptr, true);

// Expands to the five target rows shared by the line and perimeter regions, with no comma at the
// end, so the table that uses it adds its own. The record must have getters and setters with
// exactly these names, and a change here reaches every table that uses the macro.
#define VM_TARGET_ROWS(R)                                                                                    \
    xmlAttr("TargetTypeConstrain", &R::getTargetTypeConstrain, &R::setTargetTypeConstrain).readAs(S),        \
        xmlAttr("TargetType", &R::getTargetType, &R::setTargetType).readAs(S),                               \
        xmlAttr("TargetSizeConstrain", &R::getTargetSizeConstrain, &R::setTargetSizeConstrain).readAs(S),    \
        xmlAttr("MinTargetSize", &R::getMinTargetSize, &R::setMinTargetSize).readAs(S),                      \
        xmlAttr("MaxTargetSize", &R::getMaxTargetSize, &R::setMaxTargetSize).readAs(S)

using TripWire = TripWireRegionParam;
// The shared target rows come first here, whereas the perimeter table puts "Sensitivity" ahead of
// them; row order is writing order, so the tables differ on purpose of their output.
constexpr XmlRow kTripWireRows[] = {
    VM_TARGET_ROWS(TripWire),
    xmlAttr("IsBidirection", &TripWire::getIsBidirection, &TripWire::setIsBidirection).readAs(S),
    xmlAttr("TriggerDirection", &TripWire::getTriggerDirection, &TripWire::setTriggerDirection).readAs(S),
    VM_LINE_ROW(TripWire, TripWireLine),
};
constexpr VM_XML_TABLE(kTripWireXml, "TripWireRegionParamXml", TripWire, "TripWireRegionParam", kTripWireRows,
                       nullptr, nullptr, nullptr, true);

// "LineCross2" is read by hand, and only when "LineCross1" is there.
using MultiTripWire = MultiTripWireRegionParam;
// Runs as the hand step of the multi-line table. Each way out answers true, so a second line that
// is absent or unreadable does not fail the region.
bool readSecondLine(Node &node, BaseDomain &record)
{
    if (!xmlChildView(node, "LineCross1").get())
        return true;
    Node second = xmlChildView(node, "LineCross2");
    if (!second.get())
        return true;
    // Parsed into a fresh line and stored only on success, so the record keeps its earlier second
    // line when the parse fails.
    LineCross line;
    LineCrossXml mapper;
    if (mapper.parseDomainXmlNode(second, line))
        static_cast<MultiTripWire &>(record).setLineCross2(line);
    return true;
}
// The two directions go through a float on reading, so a text of "1.9" is stored as 1. The
// "LineCross2" row serves writing alone; its NotRead mode leaves the reading to readSecondLine,
// which can check for the first line.
constexpr XmlRow kMultiTripWireRows[] = {
    VM_TARGET_ROWS(MultiTripWire),
    xmlAttr("TimeInterval", &MultiTripWire::getTimeInterval, &MultiTripWire::setTimeInterval).readAs(S),
    xmlAttr("TriggerDirection1", &MultiTripWire::getTriggerDirection1, &MultiTripWire::setTriggerDirection1)
        .readAs(XmlRead::Optional)
        .readFromFloat(),
    xmlAttr("TriggerDirection2", &MultiTripWire::getTriggerDirection2, &MultiTripWire::setTriggerDirection2)
        .readAs(XmlRead::Optional)
        .readFromFloat(),
    VM_LINE_ROW(MultiTripWire, LineCross1),
    VM_LINE_ROW(MultiTripWire, LineCross2).readAs(XmlRead::NotRead),
};
constexpr VM_XML_TABLE(kMultiTripWireXml, "MultiTripWireRegionParamXml", MultiTripWire, "MultiTripWireRegionParam",
                       kMultiTripWireRows, nullptr, nullptr, &readSecondLine, true);

// "Segment" is marked Require, unlike the line children of the regions above, so a node without it
// fails to read.
constexpr XmlRow kPixelRows[] = {
    xmlAttr("RealSize", &PixelToRealSize::getRealSize, &PixelToRealSize::setRealSize).readAs(S),
    xmlAttr("SegmentLayType", &PixelToRealSize::getSegmentLayType, &PixelToRealSize::setSegmentLayType).readAs(S),
    xmlRecord<LineCrossXml, PixelToRealSize, &PixelToRealSize::getSegment, &PixelToRealSize::setSegment>(
        "Segment", XmlChild::Require)
        .checked(),
};
constexpr VM_XML_TABLE(kPixelXml, "PixelToRealSizeXml", PixelToRealSize, "PixelToRealSize", kPixelRows, nullptr,
                       nullptr, nullptr, true);

using Perimeter = PerimeterRegionParam;
// Holds two shapes side by side, the polygon "Region" and "DetectionAreaV2", each with its own
// mapper. Neither is marked Require.
constexpr XmlRow kPerimeterRows[] = {
    xmlAttr("Sensitivity", &Perimeter::getSensitivity, &Perimeter::setSensitivity).readAs(S),
    VM_TARGET_ROWS(Perimeter),
    xmlRecord<PolygonAreaXml, Perimeter, &Perimeter::getRegion, &Perimeter::setRegion>("Region").checked(),
    xmlRecord<DetectionAreaV2Xml, Perimeter, &Perimeter::getDetectionAreaV2, &Perimeter::setDetectionAreaV2>(
        "DetectionAreaV2")
        .checked(),
};
constexpr VM_XML_TABLE(kPerimeterXml, "PerimeterRegionParamXml", Perimeter, "PerimeterRegionParam", kPerimeterRows,
                       nullptr, nullptr, nullptr, true);

// The source attributes silent, "AlarmInterval" strict; the schedule required (an unreadable one
// keeps the field), the four lists required and read whole or not at all.
using Event = IntelligentEvent;
constexpr XmlRow kEventRows[] = {
    xmlAttr("SourceType", &Event::getSourceType, &Event::setSourceType),
    xmlAttr("SourceID", &Event::getSourceID, &Event::setSourceID),
    xmlAttr("SourceName", &Event::getSourceName, &Event::setSourceName),
    xmlAttr("EnableFlag", &Event::getEnableFlag, &Event::setEnableFlag),
    xmlAttr("AlarmInterval", &Event::getAlarmInterval, &Event::setAlarmInterval).readAs(S),
    xmlRecord<ScheduleTimeParamXml, Event, &Event::getScheduleTimeParam, &Event::setScheduleTimeParam>(
        "ScheduleTimeParam", XmlChild::Require)
        .checked(),
    xmlList<AlarmLinkageParamXml, Event, &Event::getAlarmLinkageParamList, &Event::setAlarmLinkageParamList>(
        "AlarmLinkageParamList", XmlChild::RequireAll)
        .checked(),
    xmlList<PTZActionParamXml, Event, &Event::getPTZActionParamList, &Event::setPTZActionParamList>(
        "PTZActionParamList", XmlChild::RequireAll)
        .checked(),
    xmlList<AlarmOutActionXml, Event, &Event::getAlarmOutActionList, &Event::setAlarmOutActionList>(
        "AlarmOutActionList", XmlChild::RequireAll)
        .checked(),
    xmlList<RecordActionParamXml, Event, &Event::getRecordActionParamList, &Event::setRecordActionParamList>(
        "RecordActionParamList", XmlChild::RequireAll)
        .checked(),
};
// The table has no hand steps: the rows alone describe the event part in both directions.
constexpr VM_XML_TABLE(kEventXml, "IntelligentEventXml", Event, "IntelligentEvent", kEventRows, nullptr, nullptr,
                       nullptr, true);
} // namespace

// Passes the record straight to the table code. The answer matters to the caller: writeEventPart
// returns it, so a failed child here fails the whole rule.
bool IntelligentEventXml::createDomainXmlNode(const IntelligentEvent &record, SafePointer<DomainXmlNode> &node)
{
    return xmlTableWrite(kEventXml, record, node);
}

// Answers whether the whole event part was read, but readEventPart drops that answer, so a rule
// can be accepted with an event part that was read only in part.
bool IntelligentEventXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, IntelligentEvent &record)
{
    return xmlTableRead(kEventXml, node, record);
}

// Bound to the two polygon functions instead of a table, because a variable number of points read
// under any name does not fit fixed rows.
VM_HAND_MAPPER_DEFINE(PolygonAreaXml, "PolygonArea", writePolygon, readPolygon)
VM_TABLE_MAPPER_DEFINE(HCNTItemXml, kItemXml)
VM_TABLE_MAPPER_DEFINE(HCNTRegionParamXml, kHeadCountXml)
VM_TABLE_MAPPER_DEFINE(TripWireRegionParamXml, kTripWireXml)
VM_TABLE_MAPPER_DEFINE(MultiTripWireRegionParamXml, kMultiTripWireXml)
VM_TABLE_MAPPER_DEFINE(PixelToRealSizeXml, kPixelXml)
VM_TABLE_MAPPER_DEFINE(PerimeterRegionParamXml, kPerimeterXml)
