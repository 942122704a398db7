#pragma once

// The capability children shared by the analytics rule ability mappers (AnalysisAbilityXml.cpp,
// LoiterAbilityXml.cpp): a capability row names its child, its form and the record's fields of it;
// each mapper's table writes and reads its rows after its two strict attributes. A source names
// `Capability`, `Form` and the two steps through using-declarations.

#include "domain/TableMapper.h"

#include <cstddef>
#include <cstdint>

namespace analysisability {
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

void writeCapabilities(const Capability *caps, std::size_t count, const BaseDomain &r,
                       SafePointer<DomainXmlNode> &node);
// Reads every capability and stores what the reader found; a unit over 10 characters is refused
// by the record, which keeps its unit.
void readCapabilities(const Capability *caps, std::size_t count, const SafePointer<DomainXmlNode> &node,
                      BaseDomain &r);
} // namespace analysisability

#define VM_CAP_GET(get) static_cast<decltype(xmlrow::baseGetter(get))>(get)
#define VM_CAP_SET(set) static_cast<decltype(xmlrow::baseSetter(set))>(set)
#define VM_CAP_ENABLE(R, N) VM_CAP_GET(&R::get##N##Enable), VM_CAP_SET(&R::set##N##Enable)
#define VM_CAP_RANGE_OF(R, N)                                                                                \
    VM_CAP_GET(&R::get##N##Min), VM_CAP_SET(&R::set##N##Min), VM_CAP_GET(&R::get##N##Max),                   \
        VM_CAP_SET(&R::set##N##Max)
#define VM_CAP_UNIT_OF(R, N) VM_CAP_GET(&R::get##N##Unit), VM_CAP_SET(&R::set##N##Unit)
#define VM_CAP_NO_RANGE nullptr, nullptr, nullptr, nullptr

#define VM_CAP_REGION(R)                                                                                     \
    Capability                                                                                               \
    {                                                                                                        \
        "Region", Form::Region, VM_CAP_ENABLE(R, Region), VM_CAP_GET(&R::getRegionEdgeNum),                  \
            VM_CAP_SET(&R::setRegionEdgeNum), VM_CAP_GET(&R::getRegionMaxRegionNum),                         \
            VM_CAP_SET(&R::setRegionMaxRegionNum)                                                            \
    }
#define VM_CAP_SWITCH(R, N)                                                                                  \
    Capability                                                                                               \
    {                                                                                                        \
#N, Form::Switch, VM_CAP_ENABLE(R, N)                                                                \
    }
#define VM_CAP_SWITCH_UNIT(R, N)                                                                             \
    Capability                                                                                               \
    {                                                                                                        \
#N, Form::SwitchUnit, VM_CAP_ENABLE(R, N), VM_CAP_NO_RANGE, VM_CAP_NO_RANGE, VM_CAP_UNIT_OF(R, N)    \
    }
#define VM_CAP_RANGE(R, N)                                                                                   \
    Capability                                                                                               \
    {                                                                                                        \
#N, Form::Range, VM_CAP_ENABLE(R, N), VM_CAP_RANGE_OF(R, N)                                          \
    }
#define VM_CAP_RANGE_UNIT(R, N)                                                                              \
    Capability                                                                                               \
    {                                                                                                        \
#N, Form::RangeUnit, VM_CAP_ENABLE(R, N), VM_CAP_RANGE_OF(R, N), VM_CAP_NO_RANGE,                    \
            VM_CAP_UNIT_OF(R, N)                                                                             \
    }
#define VM_CAP_FLOAT_RANGE_UNIT(R, N)                                                                        \
    Capability                                                                                               \
    {                                                                                                        \
#N, Form::FloatRangeUnit, VM_CAP_ENABLE(R, N), VM_CAP_NO_RANGE, VM_CAP_RANGE_OF(R, N),               \
            VM_CAP_UNIT_OF(R, N)                                                                             \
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
