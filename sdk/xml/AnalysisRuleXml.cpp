#include "xml/AnalysisRuleXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/TamperCountingRecords.h"

#include "xml/AnalysisRegionXml.h"
#include "xml/PolygonRegionXml.h"
#include "xml/RecorderXmlSupport.h"

// One table per mapper in writing order; the children that lead the reading are hand steps.

namespace {
using Node = SafePointer<DomainXmlNode>;
constexpr XmlRead Hand = XmlRead::NotRead;

// The doubles are written by the rows (a strict writer); "Pos" first, by hand, its two sets not
// looked at. Reading starts with "Pos" (required) and then takes the doubles strictly.
using Calibration = CLBRParam;
constexpr XmlRow kCalibrationRows[] = {
    xmlAttr("Area", &Calibration::getArea, &Calibration::setArea).readAs(Hand),
    xmlAttr("Ratio", &Calibration::getRatio, &Calibration::setRatio).readAs(Hand),
    xmlAttr("Width", &Calibration::getWidth, &Calibration::setWidth).readAs(Hand),
    xmlAttr("Height", &Calibration::getHeight, &Calibration::setHeight).readAs(Hand),
};

bool writePosition(const BaseDomain &record, Node &node)
{
    const ZQPoint &position = static_cast<const Calibration &>(record).getPos();
    Node pos(new DomainXmlNode("Pos"));
    pos->setProperty("Xval", position.getXval());
    pos->setProperty("Yval", position.getYval());
    node->adoptChildNode(pos);
    return true;
}

bool readCalibration(Node &node, BaseDomain &record)
{
    Calibration &r = static_cast<Calibration &>(record);
    Node pos = xmlChildOf(node, "Pos");
    if (!pos.get())
        return false;
    float x = 0;
    float y = 0;
    if (!pos->getProperty("Xval", x))
        x = 0;
    if (!pos->getProperty("Yval", y))
        y = 0;
    r.setPos(ZQPoint(x, y));
    struct Value
    {
        const char *name;
        void (Calibration::*set)(double);
    };
    static constexpr Value kValues[] = {{"Area", &Calibration::setArea},
                                        {"Ratio", &Calibration::setRatio},
                                        {"Width", &Calibration::setWidth},
                                        {"Height", &Calibration::setHeight}};
    for (const Value &v : kValues) {
        double value = 0;
        if (!node->getProperty(v.name, value)) {
            xmlPrintStrictFailure("CLBRParamXml", v.name);
            return false;
        }
        (r.*v.set)(value);
    }
    return true;
}
constexpr VM_XML_TABLE(kCalibrationXml, "CLBRParamXml", Calibration, "CLBRParam", kCalibrationRows, nullptr,
                       &writePosition, &readCalibration, true);

using Advanced = AdvancedParam;
constexpr XmlRead S = XmlRead::Strict;
bool readPixelSizes(Node &node, BaseDomain &record)
{
    Node list = xmlChildView(node, "PixelToRealSizeList");
    if (!list.get())
        return true;
    RecordList<PixelToRealSize> sizes;
    PixelToRealSizeXml mapper;
    if (!mapper.parseDomainXmlNode(list, sizes))
        return false;
    static_cast<Advanced &>(record).setPixelToRealSizeList(sizes);
    return true;
}
constexpr XmlRow kAdvancedRows[] = {
    xmlAttr("Scene", &Advanced::getScene, &Advanced::setScene).readAs(S),
    xmlAttr("Hight", &Advanced::getHight, &Advanced::setHight).readAs(S),
    xmlAttr("Angle", &Advanced::getAngle, &Advanced::setAngle).readAs(S),
    xmlAttr("FOV", &Advanced::getFOV, &Advanced::setFOV).readAs(S),
    xmlAttr("CameraShake", &Advanced::getCameraShake, &Advanced::setCameraShake).readAs(S),
    xmlAttr("HighNoise", &Advanced::getHighNoise, &Advanced::setHighNoise).readAs(S),
    xmlAttr("LowContrast", &Advanced::getLowContrast, &Advanced::setLowContrast).readAs(S),
    xmlAttr("PeriodMotion", &Advanced::getPeriodMotion, &Advanced::setPeriodMotion).readAs(S),
    xmlAttr("PeriodMotionTime", &Advanced::getPeriodMotionTime, &Advanced::setPeriodMotionTime).readAs(S),
    xmlList<PixelToRealSizeXml, Advanced, &Advanced::getPixelToRealSizeList, &Advanced::setPixelToRealSizeList>(
        "PixelToRealSizeList")
        .checked()
        .readAs(XmlRead::NotRead),
};
constexpr VM_XML_TABLE(kAdvancedXml, "AdvancedParamXml", Advanced, "AdvancedParam", kAdvancedRows, nullptr, nullptr,
                       &readPixelSizes, true);

// The rules' shared steps: the "IntelligentEvent" child (its write checked, its read required
// and its result ignored), a strict attribute, and a required region list read whole.
bool writeEventPart(const IntelligentEvent &record, Node &node)
{
    Node child(new DomainXmlNode("IntelligentEvent"));
    IntelligentEventXml mapper;
    if (!mapper.createDomainXmlNode(record, child))
        return false;
    node->adoptChildNode(child);
    return true;
}

bool readEventPart(Node &node, IntelligentEvent &record)
{
    Node child = xmlChildView(node, "IntelligentEvent");
    if (!child.get())
        return false;
    IntelligentEventXml mapper;
    mapper.parseDomainXmlNode(child, record);
    return true;
}

bool readStrictBool(const Node &node, const char *className, const char *name, bool &value)
{
    value = false;
    if (node->getProperty(name, value))
        return true;
    xmlPrintStrictFailure(className, name);
    return false;
}

#define VM_REGION_RULE(Rule)                                                                                 \
    bool write##Rule(const Rule##Param &r, Node &node)                                                       \
    {                                                                                                        \
        if (!writeEventPart(r, node) || !node->setProperty("IsGetDetail", r.getIsGetDetail()))               \
            return false;                                                                                    \
        Node list(new DomainXmlNode(#Rule "RegionParamList"));                                               \
        Rule##RegionParamXml mapper;                                                                         \
        if (!mapper.createDomainXmlNode(r.get##Rule##RegionParamList(), list))                               \
            return false;                                                                                    \
        node->adoptChildNode(list);                                                                          \
        return true;                                                                                         \
    }                                                                                                        \
    bool read##Rule(Node &node, Rule##Param &r)                                                              \
    {                                                                                                        \
        bool detail = false;                                                                                 \
        if (!readEventPart(node, r) || !readStrictBool(node, #Rule "ParamXml", "IsGetDetail", detail))       \
            return false;                                                                                    \
        r.setIsGetDetail(detail);                                                                            \
        Node list = xmlChildView(node, #Rule "RegionParamList");                                             \
        RecordList<Rule##RegionParam> regions;                                                              \
        Rule##RegionParamXml mapper;                                                                         \
        if (!list.get() || !mapper.parseDomainXmlNode(list, regions))                                        \
            return false;                                                                                    \
        r.set##Rule##RegionParamList(regions);                                                               \
        return true;                                                                                         \
    }

VM_REGION_RULE(TripWire)
VM_REGION_RULE(Perimeter)
VM_REGION_RULE(ObjMoved)
VM_REGION_RULE(ObjLeft)
VM_REGION_RULE(NoParking)
VM_REGION_RULE(MultiTripWire)
VM_REGION_RULE(MultiLoiter)
VM_REGION_RULE(Loiter)
VM_REGION_RULE(Converse)
VM_REGION_RULE(AbnormalSpeed)

bool writeSignalBad(const SignalBadParam &r, Node &node)
{
    return writeEventPart(r, node) && node->setProperty("IsGetDetail", r.getIsGetDetail());
}

bool readSignalBad(Node &node, SignalBadParam &r)
{
    bool detail = false;
    if (!readEventPart(node, r) || !readStrictBool(node, "SignalBadParamXml", "IsGetDetail", detail))
        return false;
    r.setIsGetDetail(detail);
    return true;
}

// "MinTime" first, then the event part.
bool writeCameraTamper(const CameraTamperParam &r, Node &node)
{
    return node->setProperty("MinTime", static_cast<int>(r.getMinTime())) && writeEventPart(r, node);
}

bool readCameraTamper(Node &node, CameraTamperParam &r)
{
    if (!readEventPart(node, r))
        return false;
    int minTime = 0;
    if (!node->getProperty("MinTime", minTime)) {
        xmlPrintStrictFailure("CameraTamperParamXml", "MinTime");
        return false;
    }
    r.setMinTime(minTime);
    return true;
}
} // namespace

VM_TABLE_MAPPER_DEFINE(CLBRParamXml, kCalibrationXml)
VM_TABLE_MAPPER_DEFINE(AdvancedParamXml, kAdvancedXml)
VM_HAND_MAPPER_DEFINE(TripWireParamXml, "TripWireParam", writeTripWire, readTripWire)
VM_HAND_MAPPER_DEFINE(PerimeterParamXml, "PerimeterParam", writePerimeter, readPerimeter)
VM_HAND_MAPPER_DEFINE(ObjMovedParamXml, "ObjMovedParam", writeObjMoved, readObjMoved)
VM_HAND_MAPPER_DEFINE(ObjLeftParamXml, "ObjLeftParam", writeObjLeft, readObjLeft)
VM_HAND_MAPPER_DEFINE(NoParkingParamXml, "NoParkingParam", writeNoParking, readNoParking)
VM_HAND_MAPPER_DEFINE(MultiTripWireParamXml, "MultiTripWireParam", writeMultiTripWire, readMultiTripWire)
VM_HAND_MAPPER_DEFINE(MultiLoiterParamXml, "MultiLoiterParam", writeMultiLoiter, readMultiLoiter)
VM_HAND_MAPPER_DEFINE(LoiterParamXml, "LoiterParam", writeLoiter, readLoiter)
VM_HAND_MAPPER_DEFINE(ConverseParamXml, "ConverseParam", writeConverse, readConverse)
VM_HAND_MAPPER_DEFINE(AbnormalSpeedParamXml, "AbnormalSpeedParam", writeAbnormalSpeed, readAbnormalSpeed)
VM_HAND_MAPPER_DEFINE(SignalBadParamXml, "SignalBadParam", writeSignalBad, readSignalBad)
VM_HAND_MAPPER_DEFINE(CameraTamperParamXml, "CameraTamperParam", writeCameraTamper, readCameraTamper)
