#include "xml/AnalysisRuleXml.h"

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
} // namespace

VM_TABLE_MAPPER_DEFINE(CLBRParamXml, kCalibrationXml)
