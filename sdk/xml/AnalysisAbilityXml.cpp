#include "xml/AnalysisAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/TamperCountingRecords.h"

#include "xml/IntelligentAbilityXml.h"
#include "xml/RecorderXmlSupport.h"

// Each mapper: a table of its two strict attributes (strict writer) and a table of capability
// rows, written and read after the attributes in row order.

namespace {
using Node = SafePointer<DomainXmlNode>;
using Caps = IntelligenceAnalyseAbilityXml;

enum class Form : uint8_t { Region, Switch, SwitchUnit, Range, RangeUnit, FloatRangeUnit };

// One capability child: its name, form and the record's fields of it (the region's edge count
// and region count in the min and max places).
struct Capability
{
    const char *name;
    Form form;
    bool (BaseDomain::*enable)() const;
    void (BaseDomain::*setEnable)(bool);
    int32_t (BaseDomain::*min)() const = nullptr;
    void (BaseDomain::*setMin)(int32_t) = nullptr;
    int32_t (BaseDomain::*max)() const = nullptr;
    void (BaseDomain::*setMax)(int32_t) = nullptr;
    float (BaseDomain::*fmin)() const = nullptr;
    void (BaseDomain::*setFmin)(float) = nullptr;
    float (BaseDomain::*fmax)() const = nullptr;
    void (BaseDomain::*setFmax)(float) = nullptr;
    const char *(BaseDomain::*unit)() const = nullptr;
    bool (BaseDomain::*setUnit)(const char *) = nullptr;
};

#define VM_GET(get) static_cast<decltype(xmlrow::baseGetter(get))>(get)
#define VM_SET(set) static_cast<decltype(xmlrow::baseSetter(set))>(set)
#define VM_CAP_ENABLE(R, N) VM_GET(&R::get##N##Enable), VM_SET(&R::set##N##Enable)
#define VM_CAP_RANGE_OF(R, N) VM_GET(&R::get##N##Min), VM_SET(&R::set##N##Min), VM_GET(&R::get##N##Max), VM_SET(&R::set##N##Max)
#define VM_CAP_UNIT_OF(R, N) VM_GET(&R::get##N##Unit), VM_SET(&R::set##N##Unit)
#define VM_CAP_NO_RANGE nullptr, nullptr, nullptr, nullptr

#define VM_CAP_REGION(R)                                                                                     \
    Capability{"Region", Form::Region, VM_CAP_ENABLE(R, Region), VM_GET(&R::getRegionEdgeNum),            \
               VM_SET(&R::setRegionEdgeNum), VM_GET(&R::getRegionMaxRegionNum), VM_SET(&R::setRegionMaxRegionNum)}
#define VM_CAP_SWITCH(R, N) Capability{#N, Form::Switch, VM_CAP_ENABLE(R, N)}
#define VM_CAP_SWITCH_UNIT(R, N)                                                                             \
    Capability{#N, Form::SwitchUnit, VM_CAP_ENABLE(R, N), VM_CAP_NO_RANGE, VM_CAP_NO_RANGE, VM_CAP_UNIT_OF(R, N)}
#define VM_CAP_RANGE(R, N) Capability{#N, Form::Range, VM_CAP_ENABLE(R, N), VM_CAP_RANGE_OF(R, N)}
#define VM_CAP_RANGE_UNIT(R, N)                                                                              \
    Capability{#N, Form::RangeUnit, VM_CAP_ENABLE(R, N), VM_CAP_RANGE_OF(R, N), VM_CAP_NO_RANGE,             \
               VM_CAP_UNIT_OF(R, N)}
#define VM_CAP_FLOAT_RANGE_UNIT(R, N)                                                                        \
    Capability{#N, Form::FloatRangeUnit, VM_CAP_ENABLE(R, N), VM_CAP_NO_RANGE, VM_CAP_RANGE_OF(R, N),        \
               VM_CAP_UNIT_OF(R, N)}

std::string unitOf(const Capability &c, const BaseDomain &r)
{
    return c.unit ? std::string((r.*c.unit)()) : std::string();
}

Node capabilityNode(const Capability &c, const BaseDomain &r)
{
    const bool enable = (r.*c.enable)();
    switch (c.form) {
    case Form::Region:
        return Caps::createRegionNode(enable, (r.*c.min)(), (r.*c.max)());
    case Form::Switch:
    case Form::SwitchUnit:
        return Caps::createEnableUnitNode(c.name, enable, unitOf(c, r));
    case Form::Range:
    case Form::RangeUnit:
        return Caps::createRangeUnitNode(c.name, enable, (r.*c.min)(), (r.*c.max)(), unitOf(c, r));
    case Form::FloatRangeUnit:
        return Caps::createFloatRangeUnitNode(c.name, enable, (r.*c.fmin)(), (r.*c.fmax)(), unitOf(c, r));
    }
    return Node();
}

void writeCapabilities(const Capability *caps, std::size_t count, const BaseDomain &r, Node &node)
{
    for (std::size_t i = 0; i < count; ++i) {
        Node child = capabilityNode(caps[i], r);
        node->adoptChildNode(child);
    }
}

// Reads every capability and stores what the reader found; a unit over 10 characters is refused
// by the record, which keeps its unit.
void readCapabilities(const Capability *caps, std::size_t count, const Node &node, BaseDomain &r)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Capability &c = caps[i];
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

#define VM_LIB_ENABLE_ROWS(R)                                                                                \
    xmlAttr("LibId", &R::getLibId, &R::setLibId).readAs(XmlRead::Strict),                                    \
        xmlAttr("enable", &R::getenable, &R::setenable).readAs(XmlRead::Strict).withMessage("Enable")
#define VM_ENABLE_LIB_ROWS(R)                                                                                \
    xmlAttr("enable", &R::getenable, &R::setenable).readAs(XmlRead::Strict).withMessage("Enable"),           \
        xmlAttr("LibId", &R::getLibId, &R::setLibId).readAs(XmlRead::Strict)

// A mapper's attribute table and its capability rows, with the two hand steps over them.
#define VM_ABILITY_TABLE(Table, Mapper, R, AttrRows, ...)                                                    \
    constexpr XmlRow Table##Attrs[] = {AttrRows(R)};                                                         \
    constexpr Capability Table##Caps[] = {__VA_ARGS__};                                                      \
    constexpr VM_XML_TABLE(                                                                                  \
        Table, #Mapper, R, #R, Table##Attrs, nullptr,                                                        \
        [](const BaseDomain &r, XmlNodeRef n) {                                                              \
            writeCapabilities(Table##Caps, std::size(Table##Caps), r, n);                                    \
            return true;                                                                                     \
        },                                                                                                   \
        [](XmlNodeRef n, BaseDomain &r) {                                                                    \
            readCapabilities(Table##Caps, std::size(Table##Caps), n, r);                                     \
            return true;                                                                                     \
        },                                                                                                   \
        true)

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

VM_ABILITY_TABLE(kPerimeterXml, PerimeterAbilityXml, PerimeterAbility, VM_LIB_ENABLE_ROWS,
                 VM_CAP_REGION(PerimeterAbility), VM_CAP_SWITCH(PerimeterAbility, DetailGet),
                 VM_CAP_RANGE_UNIT(PerimeterAbility, TargetTypeConstrain),
                 VM_CAP_RANGE_UNIT(PerimeterAbility, TargetType),
                 VM_CAP_RANGE_UNIT(PerimeterAbility, TargetSizeConstrain),
                 VM_CAP_RANGE_UNIT(PerimeterAbility, MinTargetSize),
                 VM_CAP_RANGE_UNIT(PerimeterAbility, MaxTargetSize), VM_CAP_RANGE(PerimeterAbility, Sensitivity));

// The object moved, object left and no parking abilities: one layout, one capability list.
#define VM_OBJECT_CAPS(R)                                                                                    \
    VM_CAP_REGION(R), VM_CAP_SWITCH(R, DetailGet), VM_CAP_RANGE_UNIT(R, MinTargetSize),                      \
        VM_CAP_RANGE_UNIT(R, MaxTargetSize), VM_CAP_RANGE_UNIT(R, MinTime)
VM_ABILITY_TABLE(kObjMovedXml, ObjMovedAbilityXml, ObjMovedAbility, VM_LIB_ENABLE_ROWS,
                 VM_OBJECT_CAPS(ObjMovedAbility));
VM_ABILITY_TABLE(kObjLeftXml, ObjLeftAbilityXml, ObjLeftAbility, VM_LIB_ENABLE_ROWS, VM_OBJECT_CAPS(ObjLeftAbility));
VM_ABILITY_TABLE(kNoParkingXml, NoParkingAbilityXml, NoParkingAbility, VM_LIB_ENABLE_ROWS,
                 VM_OBJECT_CAPS(NoParkingAbility));

VM_ABILITY_TABLE(kMultiTripWireXml, MultiTripWireAbilityXml, MultiTripWireAbility, VM_LIB_ENABLE_ROWS,
                 VM_CAP_REGION(MultiTripWireAbility), VM_CAP_SWITCH(MultiTripWireAbility, DetailGet),
                 VM_CAP_SWITCH(MultiTripWireAbility, TriggerDirection),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, TimeInterval),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, TargetTypeConstrain),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, TargetType),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, TargetSizeConstrain),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, MinTargetSize),
                 VM_CAP_RANGE_UNIT(MultiTripWireAbility, MaxTargetSize));

VM_ABILITY_TABLE(kMultiLoiterXml, MultiLoiterAbilityXml, MultiLoiterAbility, VM_LIB_ENABLE_ROWS,
                 VM_CAP_REGION(MultiLoiterAbility), VM_CAP_SWITCH(MultiLoiterAbility, DetailGet),
                 VM_CAP_RANGE_UNIT(MultiLoiterAbility, AnalysisPath),
                 VM_CAP_RANGE_UNIT(MultiLoiterAbility, TargetSizeConstrain),
                 VM_CAP_RANGE_UNIT(MultiLoiterAbility, MinTargetSize),
                 VM_CAP_RANGE_UNIT(MultiLoiterAbility, MaxTargetSize),
                 VM_CAP_RANGE_UNIT(MultiLoiterAbility, MinTime), VM_CAP_SWITCH(MultiLoiterAbility, ForbiddenType),
                 VM_CAP_RANGE_UNIT(MultiLoiterAbility, Minimum), VM_CAP_RANGE_UNIT(MultiLoiterAbility, Maximum));

VM_ABILITY_TABLE(kLoiterXml, LoiterAbilityXml, LoiterAbility, VM_LIB_ENABLE_ROWS, VM_CAP_REGION(LoiterAbility),
                 VM_CAP_SWITCH(LoiterAbility, DetailGet), VM_CAP_RANGE_UNIT(LoiterAbility, AnalysisPath),
                 VM_CAP_RANGE_UNIT(LoiterAbility, TargetTypeConstrain), VM_CAP_RANGE_UNIT(LoiterAbility, TargetType),
                 VM_CAP_RANGE_UNIT(LoiterAbility, TargetSizeConstrain),
                 VM_CAP_RANGE_UNIT(LoiterAbility, MinTargetSize), VM_CAP_RANGE_UNIT(LoiterAbility, MaxTargetSize),
                 VM_CAP_RANGE_UNIT(LoiterAbility, MinTime));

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
constexpr Capability kAdvancedCaps[] = {
    VM_CAP_RANGE_UNIT(Advanced, Scene),       VM_CAP_SWITCH_UNIT(Advanced, Hight),
    VM_CAP_SWITCH_UNIT(Advanced, Angle),      VM_CAP_SWITCH_UNIT(Advanced, FOV),
    VM_CAP_RANGE(Advanced, CameraShake),      VM_CAP_RANGE(Advanced, HighNoise),
    VM_CAP_RANGE(Advanced, LowContrast),      VM_CAP_RANGE(Advanced, PeriodMotion),
    VM_CAP_RANGE_UNIT(Advanced, PeriodMotionTime),
};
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
    if (!pixel->getProperty("enable", enable))
        enable = false;
    r.setPixelToRealSizeEnable(enable);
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
VM_TABLE_MAPPER_DEFINE(ObjMovedAbilityXml, kObjMovedXml)
VM_TABLE_MAPPER_DEFINE(ObjLeftAbilityXml, kObjLeftXml)
VM_TABLE_MAPPER_DEFINE(NoParkingAbilityXml, kNoParkingXml)
VM_TABLE_MAPPER_DEFINE(MultiTripWireAbilityXml, kMultiTripWireXml)
VM_TABLE_MAPPER_DEFINE(MultiLoiterAbilityXml, kMultiLoiterXml)
VM_TABLE_MAPPER_DEFINE(LoiterAbilityXml, kLoiterXml)
VM_TABLE_MAPPER_DEFINE(ConverseAbilityXml, kConverseXml)
VM_TABLE_MAPPER_DEFINE(AdvancedAbilityXml, kAdvancedXml)
VM_TABLE_MAPPER_DEFINE(AbnormalSpeedAbilityXml, kAbnormalSpeedXml)
VM_TABLE_MAPPER_DEFINE(HCNTAbilityXml, kHCNTXml)
