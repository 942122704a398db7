/*
 * Turns the analytics ability records into XML nodes and back by walking tables instead of coding
 * each record by hand. A capability row names its child and holds pointers to the record's getters
 * and setters, and its form picks the IntelligenceAnalyseAbilityXml helper that builds or reads
 * that child. writeCapabilities and readCapabilities walk the same rows in opposite directions, so
 * one row fixes both sides of a setting. The advanced ability runs them twice, on its own node and
 * on a nested one, and the macros at the end bind each table to its mapper class.
 */
#include "xml/AnalysisAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/TamperCountingRecords.h"

#include "xml/AnalysisAbilityCapability.h"
#include "xml/IntelligentAbilityXml.h"
#include "xml/RecorderXmlSupport.h"

// Each mapper: a table of its two strict attributes (strict writer) and a table of capability
// rows, written and read after the attributes in row order.

namespace {
using Node = SafePointer<DomainXmlNode>;
using Caps = IntelligenceAnalyseAbilityXml;
using analysisability::Capability;
using analysisability::Form;
using analysisability::readCapabilities;
using analysisability::writeCapabilities;

// Calls the row's unit getter when it has one. A row without one gives an empty string, which lets
// capabilityNode use one builder for the forms with and without a unit.
std::string unitOf(const Capability &c, const BaseDomain &r)
{
    return c.unit ? std::string((r.*c.unit)()) : std::string();
}

// Builds the child of one row. The row's getters are called through a BaseDomain reference, so the
// record must really be of the type the row was made for; pairing a table with another record
// would call getters that do not belong to it.
Node capabilityNode(const Capability &c, const BaseDomain &r)
{
    // The flag belongs to every form, so its getter is called without a check and each row must
    // have one.
    const bool enable = (r.*c.enable)();
    switch (c.form) {
    // The region builder takes no name and no unit, so a region row supplies just the flag and its
    // two limits.
    case Form::Region:
        return Caps::createRegionNode(enable, (r.*c.min)(), (r.*c.max)());
    case Form::Switch:
    case Form::SwitchUnit:
        return Caps::createEnableUnitNode(c.name, enable, unitOf(c, r));
    case Form::Range:
    case Form::RangeUnit:
        return Caps::createRangeUnitNode(c.name, enable, (r.*c.min)(), (r.*c.max)(), unitOf(c, r));
    // The limits come from the float pair here; a row of this form needs fmin and fmax, and its
    // integer pair is not looked at.
    case Form::FloatRangeUnit:
        return Caps::createFloatRangeUnitNode(c.name, enable, (r.*c.fmin)(), (r.*c.fmax)(), unitOf(c, r));
    }
    // Reached only when the form matches no case above, and gives an empty pointer. A new form
    // needs a case here and one in readCapabilities.
    return Node();
}
} // namespace

namespace analysisability {
// Hands the node one child per row in table order, so moving a row moves its element in the
// output. A count of 0 leaves the node as it was.
void writeCapabilities(const Capability *caps, std::size_t count, const BaseDomain &r, Node &node)
{
    for (std::size_t i = 0; i < count; ++i) {
        Node child = capabilityNode(caps[i], r);
        node->adoptChildNode(child);
    }
}

// Fetches each row's child into locals and then passes them to the setters the row has. For a
// RangeUnit row whose child gives true, 1, 10 and "s", the record gets the flag true, the limits 1
// and 10 and the unit "s".
void readCapabilities(const Capability *caps, std::size_t count, const Node &node, BaseDomain &r)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Capability &c = caps[i];
        // Declared inside the loop so that each row starts from false, 0 and empty. Whatever a
        // helper leaves untouched is stored as that default, not as the value of the row before,
        // and replaces what the record held.
        bool enable = false;
        int32_t min = 0;
        int32_t max = 0;
        float fmin = 0;
        float fmax = 0;
        std::string unit;
        switch (c.form) {
        case Form::Region:
            Caps::getRegionParam(node, enable, min, max);
            break;
        // Reading separates the forms that writing joins, because each helper fills a different
        // set of outputs; here the unit stays empty.
        case Form::Switch:
            Caps::getEnableParam(node, c.name, enable);
            break;
        case Form::SwitchUnit:
            Caps::getEnableUnitParam(node, c.name, enable, unit);
            break;
        case Form::Range:
            Caps::getRangeParam(node, c.name, enable, min, max);
            break;
        case Form::RangeUnit:
            Caps::getRangeUnitParam(node, c.name, enable, min, max, unit);
            break;
        case Form::FloatRangeUnit:
            Caps::getFloatRangeUnitParam(node, c.name, enable, fmin, fmax, unit);
            break;
        }
        (r.*c.setEnable)(enable);
        // setMin stands for the pair: a row that has it must have setMax too, since only the first
        // pointer is tested. The float pair below follows the same rule.
        if (c.setMin) {
            (r.*c.setMin)(min);
            (r.*c.setMax)(max);
        }
        if (c.setFmin) {
            (r.*c.setFmin)(fmin);
            (r.*c.setFmax)(fmax);
        }
        if (c.setUnit)
            (r.*c.setUnit)(unit.c_str());
    }
}
} // namespace analysisability

namespace {
// VM_ENABLE_LIB_ROWS here and VM_LIB_ENABLE_ROWS below differ in the order of the two attributes.
// The order is part of each mapper's output, so keep it when copying a table.
VM_ABILITY_TABLE(kTamperXml, CameraTamperAbilityXml, CameraTamperAbility, VM_ENABLE_LIB_ROWS,
                 VM_CAP_RANGE_UNIT(CameraTamperAbility, MinTime));

VM_ABILITY_TABLE(kSignalBadXml, SignalBadAbilityXml, SignalBadAbility, VM_LIB_ENABLE_ROWS,
                 VM_CAP_SWITCH(SignalBadAbility, DetailGet));

VM_ABILITY_TABLE(kTripWireXml, TripWireAbilityXml, TripWireAbility, VM_LIB_ENABLE_ROWS,
                 VM_CAP_REGION(TripWireAbility), VM_CAP_SWITCH(TripWireAbility, DetailGet),
                 VM_CAP_SWITCH(TripWireAbility, TriggerDirection), VM_CAP_SWITCH(TripWireAbility, Bidirection),
                 VM_CAP_RANGE_UNIT(TripWireAbility, TargetTypeConstrain),
                 VM_CAP_RANGE_UNIT(TripWireAbility, TargetType),
                 VM_CAP_RANGE_UNIT(TripWireAbility, TargetSizeConstrain),
                 VM_CAP_RANGE_UNIT(TripWireAbility, MinTargetSize),
                 VM_CAP_RANGE_UNIT(TripWireAbility, MaxTargetSize));

// "Sensitivity" uses the plain range form, without a unit, unlike the target ranges before it.
VM_ABILITY_TABLE(kPerimeterXml, PerimeterAbilityXml, PerimeterAbility, VM_LIB_ENABLE_ROWS,
                 VM_CAP_REGION(PerimeterAbility), VM_CAP_SWITCH(PerimeterAbility, DetailGet),
                 VM_CAP_RANGE_UNIT(PerimeterAbility, TargetTypeConstrain),
                 VM_CAP_RANGE_UNIT(PerimeterAbility, TargetType),
                 VM_CAP_RANGE_UNIT(PerimeterAbility, TargetSizeConstrain),
                 VM_CAP_RANGE_UNIT(PerimeterAbility, MinTargetSize),
                 VM_CAP_RANGE_UNIT(PerimeterAbility, MaxTargetSize), VM_CAP_RANGE(PerimeterAbility, Sensitivity));

VM_ABILITY_TABLE(kMultiTripWireXml, MultiTripWireAbilityXml, MultiTripWireAbility, VM_LIB_ENABLE_ROWS,
                 VM_CAP_REGION(MultiTripWireAbility), VM_CAP_SWITCH(MultiTripWireAbility, DetailGet),
                 VM_CAP_SWITCH(MultiTripWireAbility, TriggerDirection),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, TimeInterval),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, TargetTypeConstrain),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, TargetType),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, TargetSizeConstrain),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, MinTargetSize),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, MaxTargetSize));

// "ConverseAngle" is a float range, so its limits travel through fmin and fmax while the other
// ranges use the integer pair.
VM_ABILITY_TABLE(kConverseXml, ConverseAbilityXml, ConverseAbility, VM_LIB_ENABLE_ROWS,
                 VM_CAP_REGION(ConverseAbility), VM_CAP_SWITCH(ConverseAbility, DetailGet),
                 VM_CAP_RANGE_UNIT(ConverseAbility, TargetTypeConstrain),
                 VM_CAP_RANGE_UNIT(ConverseAbility, TargetType),
                 VM_CAP_RANGE_UNIT(ConverseAbility, TargetSizeConstrain),
                 VM_CAP_RANGE_UNIT(ConverseAbility, MinTargetSize),
                 VM_CAP_RANGE_UNIT(ConverseAbility, MaxTargetSize),
                 VM_CAP_FLOAT_RANGE_UNIT(ConverseAbility, ConverseAngle));

VM_ABILITY_TABLE(kAbnormalSpeedXml, AbnormalSpeedAbilityXml, AbnormalSpeedAbility, VM_ENABLE_LIB_ROWS,
                 VM_CAP_REGION(AbnormalSpeedAbility), VM_CAP_SWITCH(AbnormalSpeedAbility, DetailGet),
                 VM_CAP_RANGE_UNIT(AbnormalSpeedAbility, TargetTypeConstrain),
                 VM_CAP_RANGE_UNIT(AbnormalSpeedAbility, TargetType),
                 VM_CAP_RANGE_UNIT(AbnormalSpeedAbility, TargetSizeConstrain),
                 VM_CAP_RANGE_UNIT(AbnormalSpeedAbility, MinTargetSize),
                 VM_CAP_RANGE_UNIT(AbnormalSpeedAbility, MaxTargetSize),
                 VM_CAP_RANGE_UNIT(AbnormalSpeedAbility, RateLimitingType),
                 VM_CAP_RANGE_UNIT(AbnormalSpeedAbility, MinRate), VM_CAP_RANGE_UNIT(AbnormalSpeedAbility, MaxRate));

VM_ABILITY_TABLE(kHCNTXml, HCNTAbilityXml, HCNTAbility, VM_LIB_ENABLE_ROWS, VM_CAP_REGION(HCNTAbility),
                 VM_CAP_SWITCH(HCNTAbility, DetailGet), VM_CAP_SWITCH(HCNTAbility, TriggerDirection),
                 VM_CAP_RANGE(HCNTAbility, MaxHCNT));

// The advanced ability: its capabilities, then "PixelToRealSize" with a flag and three of its own.
using Advanced = AdvancedAbility;
constexpr XmlRow kAdvancedAttrs[] = {VM_ENABLE_LIB_ROWS(Advanced)};
// Children that sit directly under the ability's node.
constexpr Capability kAdvancedCaps[] = {
    VM_CAP_RANGE_UNIT(Advanced, Scene),       VM_CAP_SWITCH_UNIT(Advanced, Hight),
    VM_CAP_SWITCH_UNIT(Advanced, Angle),      VM_CAP_SWITCH_UNIT(Advanced, FOV),
    VM_CAP_RANGE(Advanced, CameraShake),      VM_CAP_RANGE(Advanced, HighNoise),
    VM_CAP_RANGE(Advanced, LowContrast),      VM_CAP_RANGE(Advanced, PeriodMotion),
    VM_CAP_RANGE_UNIT(Advanced, PeriodMotionTime),
};
// Kept apart from the rows above because these children are looked up under "PixelToRealSize". A
// row added here also needs its reset in the branch of readAdvanced that handles a missing child.
constexpr Capability kPixelCaps[] = {
    VM_CAP_SWITCH_UNIT(Advanced, RealSize),
    VM_CAP_SWITCH(Advanced, SegmentLayType),
    VM_CAP_SWITCH(Advanced, Segment),
};

bool writeAdvanced(const BaseDomain &record, Node &node)
{
    writeCapabilities(kAdvancedCaps, std::size(kAdvancedCaps), record, node);
    Node pixel(new DomainXmlNode("PixelToRealSize"));
    pixel->setProperty("enable", static_cast<const Advanced &>(record).getPixelToRealSizeEnable());
    writeCapabilities(kPixelCaps, std::size(kPixelCaps), record, pixel);
    node->adoptChildNode(pixel);
    return true;
}

// Without "PixelToRealSize" the flag and its three capabilities become false and empty, silently.
bool readAdvanced(Node &node, BaseDomain &record)
{
    // These rows are read before the nested child is looked for, so its absence does not affect
    // them.
    readCapabilities(kAdvancedCaps, std::size(kAdvancedCaps), node, record);
    Advanced &r = static_cast<Advanced &>(record);
    Node pixel = xmlChildOf(node, "PixelToRealSize");
    if (!pixel.get()) {
        r.setPixelToRealSizeEnable(false);
        r.setRealSizeEnable(false);
        r.setRealSizeUnit("");
        r.setSegmentLayTypeEnable(false);
        r.setSegmentEnable(false);
        return true;
    }
    bool enable = false;
    // Set back by hand, so a missing or unreadable flag counts as false whatever the failed call
    // left in the variable.
    if (!pixel->getProperty("enable", enable))
        enable = false;
    r.setPixelToRealSizeEnable(enable);
    // The nested node is passed here, not the ability's own, to match where writeAdvanced put
    // these children.
    readCapabilities(kPixelCaps, std::size(kPixelCaps), pixel, record);
    return true;
}
constexpr VM_XML_TABLE(kAdvancedXml, "AdvancedAbilityXml", Advanced, "AdvancedAbility", kAdvancedAttrs, nullptr,
                       &writeAdvanced, &readAdvanced, true);
} // namespace

VM_TABLE_MAPPER_DEFINE(CameraTamperAbilityXml, kTamperXml)
VM_TABLE_MAPPER_DEFINE(SignalBadAbilityXml, kSignalBadXml)
VM_TABLE_MAPPER_DEFINE(TripWireAbilityXml, kTripWireXml)
VM_TABLE_MAPPER_DEFINE(PerimeterAbilityXml, kPerimeterXml)
VM_TABLE_MAPPER_DEFINE(MultiTripWireAbilityXml, kMultiTripWireXml)
VM_TABLE_MAPPER_DEFINE(ConverseAbilityXml, kConverseXml)
VM_TABLE_MAPPER_DEFINE(AdvancedAbilityXml, kAdvancedXml)
VM_TABLE_MAPPER_DEFINE(AbnormalSpeedAbilityXml, kAbnormalSpeedXml)
VM_TABLE_MAPPER_DEFINE(HCNTAbilityXml, kHCNTXml)
