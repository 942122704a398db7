/*
 * Maps the calibration, advanced, signal and tamper parameter records to XML, and supplies the
 * steps that all rule mappers share. Rows cover the plain attributes, and hand steps take over
 * where reading needs another order or another check than writing. The event steps treat a rule as
 * its IntelligentEvent part and pass it to IntelligentEventXml. The region steps write and read a
 * named list with whatever region table and record operations the caller gives them, so one pair
 * serves each region rule.
 */
#include "xml/AnalysisRuleXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/TamperCountingRecords.h"

#include "xml/AnalysisRegionXml.h"
#include "xml/AnalysisRuleParts.h"
#include "xml/RecorderXmlSupport.h"

// One table per mapper in writing order; what a row cannot say (the calibration point, the rules'
// event part and region lists) is a hand step shared by the tables that need it.

namespace {
using Node = SafePointer<DomainXmlNode>;
// Marks rows that are written by the table but read by a hand step.
constexpr XmlRead Hand = XmlRead::NotRead;

// The doubles are written by the rows (a strict writer); "Pos" first, by hand, its two sets not
// looked at. Reading starts with "Pos" (required) and then takes the doubles strictly.
using Calibration = CLBRParam;
// These names appear again in kValues of readCalibration, because the rows are not used for
// reading. A new value needs an entry in both places.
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

// Stores values as it goes, so a failure partway leaves the earlier ones set: if "Ratio" is
// missing, the position and "Area" are already replaced and the rest keep their old values. Use
// the record only when the answer is true.
bool readCalibration(Node &node, BaseDomain &record)
{
    Calibration &r = static_cast<Calibration &>(record);
    Node pos = xmlChildOf(node, "Pos");
    if (!pos.get())
        return false;
    float x = 0;
    float y = 0;
    // Coordinates are lenient, unlike the doubles below: a missing one becomes 0 and the read goes
    // on.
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
    // Stops at the first value that cannot be read and prints its name, so the order of kValues
    // decides which one is reported.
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
// A missing list is accepted and keeps the sizes the record holds. A list that is present must
// parse, and it is read into a new list first, so a failure leaves the old sizes in place.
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
// The list row is there for writing; readPixelSizes does the reading, since it treats a missing
// list and an unreadable one differently.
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

} // namespace

namespace analysisrule {
// The cast requires a rule that derives from IntelligentEvent, so the shared event row fits only
// tables of such records.
bool writeEventPart(const XmlRow &, const BaseDomain &rule, Node &child)
{
    IntelligentEventXml mapper;
    return mapper.createDomainXmlNode(static_cast<const IntelligentEvent &>(rule), child);
}

// Answers true even when the mapper does not, so an event part with a missing value does not
// reject the rule.
bool readEventPart(const XmlRow &, Node &child, BaseDomain &rule, bool)
{
    IntelligentEventXml mapper;
    mapper.parseDomainXmlNode(child, static_cast<IntelligentEvent &>(rule));
    return true;
}

// Fills the list node before attaching it, so a failed region leaves no partial list under the
// rule's node. An empty list that writes without failure still produces its element.
bool writeRegions(Node &node, const char *name, const XmlTable &regionTable, const DomainRecordOps &ops,
                  const RecordListCore &regions)
{
    Node list(new DomainXmlNode(name));
    if (!xmlTableListWrite(regionTable, ops, &regions, list))
        return false;
    node->adoptChildNode(list);
    return true;
}

// Checks the child first, so the list reader never gets an empty node. A false answer covers both
// a missing list and an unreadable one, and the caller should then discard the regions.
bool readRegions(Node &node, const char *name, const XmlTable &regionTable, const DomainRecordOps &ops,
                 RecordListCore &regions)
{
    Node list = xmlChildView(node, name);
    return list.get() && xmlTableListRead(regionTable, ops, list, &regions);
}
} // namespace analysisrule

namespace {
using analysisrule::kEventPart;

constexpr XmlRow kSignalBadRows[] = {
    kEventPart,
    xmlAttr("IsGetDetail", &SignalBadParam::getIsGetDetail, &SignalBadParam::setIsGetDetail).readAs(S),
};
constexpr VM_XML_TABLE(kSignalBadXml, "SignalBadParamXml", SignalBadParam, "SignalBadParam", kSignalBadRows, nullptr,
                       nullptr, nullptr, true);

// "MinTime" is written first and read last, after the event part.
using Tamper = CameraTamperParam;
// Reads into a local first, so a missing "MinTime" is reported and the record keeps its old value.
// By then the event part has already been stored.
bool readMinTime(Node &node, BaseDomain &record)
{
    int minTime = 0;
    if (!node->getProperty("MinTime", minTime)) {
        xmlPrintStrictFailure("CameraTamperParamXml", "MinTime");
        return false;
    }
    static_cast<Tamper &>(record).setMinTime(minTime);
    return true;
}
// The hand mode on "MinTime" is what lets it be written ahead of the event part and still be read
// after it; with a strict row it would be read in row order.
constexpr XmlRow kCameraTamperRows[] = {
    xmlAttr("MinTime", &Tamper::getMinTime, &Tamper::setMinTime).readAs(Hand),
    kEventPart,
};
constexpr VM_XML_TABLE(kCameraTamperXml, "CameraTamperParamXml", Tamper, "CameraTamperParam", kCameraTamperRows,
                       nullptr, nullptr, &readMinTime, true);
} // namespace

VM_TABLE_MAPPER_DEFINE(CLBRParamXml, kCalibrationXml)
VM_TABLE_MAPPER_DEFINE(AdvancedParamXml, kAdvancedXml)
VM_TABLE_MAPPER_DEFINE(SignalBadParamXml, kSignalBadXml)
VM_TABLE_MAPPER_DEFINE(CameraTamperParamXml, kCameraTamperXml)
