#include "xml/PolygonRegionXml.h"

#include "domain/TableMapper.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"

#include "xml/AnalysisRegionXml.h"

// One table per mapper in writing order; every attribute strict, the "Region" child written
// only when its writer succeeds (else the item fails) and read into a fresh polygon.

namespace {
constexpr XmlRead S = XmlRead::Strict;

#define VM_REGION_ROW(R) xmlRecord<PolygonAreaXml, R, &R::getRegion, &R::setRegion>("Region").checked()
#define VM_OBJECT_REGION_ROWS(R)                                                                             \
    xmlAttr("MinTargetSize", &R::getMinTargetSize, &R::setMinTargetSize).readAs(S),                          \
        xmlAttr("MaxTargetSize", &R::getMaxTargetSize, &R::setMaxTargetSize).readAs(S),                      \
        xmlAttr("MinTime", &R::getMinTime, &R::setMinTime).readAs(S), VM_REGION_ROW(R)
#define VM_TARGET_ROWS(R)                                                                                    \
    xmlAttr("TargetTypeConstrain", &R::getTargetTypeConstrain, &R::setTargetTypeConstrain).readAs(S),        \
        xmlAttr("TargetType", &R::getTargetType, &R::setTargetType).readAs(S),                               \
        xmlAttr("TargetSizeConstrain", &R::getTargetSizeConstrain, &R::setTargetSizeConstrain).readAs(S),    \
        xmlAttr("MinTargetSize", &R::getMinTargetSize, &R::setMinTargetSize).readAs(S),                      \
        xmlAttr("MaxTargetSize", &R::getMaxTargetSize, &R::setMaxTargetSize).readAs(S)

constexpr XmlRow kObjMovedRows[] = {VM_OBJECT_REGION_ROWS(ObjMovedRegionParam)};
constexpr VM_XML_TABLE(kObjMovedXml, "ObjMovedRegionParamXml", ObjMovedRegionParam, "ObjMovedRegionParam",
                       kObjMovedRows, nullptr, nullptr, nullptr, true);
constexpr XmlRow kObjLeftRows[] = {VM_OBJECT_REGION_ROWS(ObjLeftRegionParam)};
constexpr VM_XML_TABLE(kObjLeftXml, "ObjLeftRegionParamXml", ObjLeftRegionParam, "ObjLeftRegionParam",
                       kObjLeftRows, nullptr, nullptr, nullptr, true);
constexpr XmlRow kNoParkingRows[] = {VM_OBJECT_REGION_ROWS(NoParkingRegionParam)};
constexpr VM_XML_TABLE(kNoParkingXml, "NoParkingRegionParamXml", NoParkingRegionParam, "NoParkingRegionParam",
                       kNoParkingRows, nullptr, nullptr, nullptr, true);

using Loiter = LoiterRegionParam;
constexpr XmlRow kLoiterRows[] = {
    VM_TARGET_ROWS(Loiter),
    xmlAttr("MinTime", &Loiter::getMinTime, &Loiter::setMinTime).readAs(S),
    xmlAttr("IsAnalysisPath", &Loiter::getIsAnalysisPath, &Loiter::setIsAnalysisPath).readAs(S),
    VM_REGION_ROW(Loiter),
};
constexpr VM_XML_TABLE(kLoiterXml, "LoiterRegionParamXml", Loiter, "LoiterRegionParam", kLoiterRows, nullptr,
                       nullptr, nullptr, true);

using MultiLoiter = MultiLoiterRegionParam;
constexpr XmlRow kMultiLoiterRows[] = {
    xmlAttr("TargetSizeConstrain", &MultiLoiter::getTargetSizeConstrain, &MultiLoiter::setTargetSizeConstrain)
        .readAs(S),
    xmlAttr("MinTargetSize", &MultiLoiter::getMinTargetSize, &MultiLoiter::setMinTargetSize).readAs(S),
    xmlAttr("MaxTargetSize", &MultiLoiter::getMaxTargetSize, &MultiLoiter::setMaxTargetSize).readAs(S),
    xmlAttr("MinTime", &MultiLoiter::getMinTime, &MultiLoiter::setMinTime).readAs(S),
    xmlAttr("AnalysisPath", &MultiLoiter::getAnalysisPath, &MultiLoiter::setAnalysisPath).readAs(S),
    xmlAttr("ForbiddenType", &MultiLoiter::getForbiddenType, &MultiLoiter::setForbiddenType).readAs(S),
    xmlAttr("Minimum", &MultiLoiter::getMinimum, &MultiLoiter::setMinimum).readAs(S),
    xmlAttr("Maximum", &MultiLoiter::getMaximum, &MultiLoiter::setMaximum).readAs(S),
    VM_REGION_ROW(MultiLoiter),
};
constexpr VM_XML_TABLE(kMultiLoiterXml, "MultiLoiterRegionParamXml", MultiLoiter, "MultiLoiterRegionParam",
                       kMultiLoiterRows, nullptr, nullptr, nullptr, true);

using Converse = ConverseRegionParam;
constexpr XmlRow kConverseRows[] = {
    VM_TARGET_ROWS(Converse),
    xmlAttr("ConverseAngle", &Converse::getConverseAngle, &Converse::setConverseAngle).readAs(S),
    VM_REGION_ROW(Converse),
};
constexpr VM_XML_TABLE(kConverseXml, "ConverseRegionParamXml", Converse, "ConverseRegionParam", kConverseRows,
                       nullptr, nullptr, nullptr, true);

using Speed = AbnormalSpeedRegionParam;
constexpr XmlRow kSpeedRows[] = {
    VM_TARGET_ROWS(Speed),
    xmlAttr("RateLimitingType", &Speed::getRateLimitingType, &Speed::setRateLimitingType).readAs(S),
    xmlAttr("MinRate", &Speed::getMinRate, &Speed::setMinRate).readAs(S),
    xmlAttr("MaxRate", &Speed::getMaxRate, &Speed::setMaxRate).readAs(S),
    VM_REGION_ROW(Speed),
};
constexpr VM_XML_TABLE(kSpeedXml, "AbnormalSpeedRegionParamXml", Speed, "AbnormalSpeedRegionParam", kSpeedRows,
                       nullptr, nullptr, nullptr, true);
} // namespace

VM_TABLE_MAPPER_DEFINE(ObjMovedRegionParamXml, kObjMovedXml)
VM_TABLE_MAPPER_DEFINE(ObjLeftRegionParamXml, kObjLeftXml)
VM_TABLE_MAPPER_DEFINE(NoParkingRegionParamXml, kNoParkingXml)
VM_TABLE_MAPPER_DEFINE(LoiterRegionParamXml, kLoiterXml)
VM_TABLE_MAPPER_DEFINE(MultiLoiterRegionParamXml, kMultiLoiterXml)
VM_TABLE_MAPPER_DEFINE(ConverseRegionParamXml, kConverseXml)
VM_TABLE_MAPPER_DEFINE(AbnormalSpeedRegionParamXml, kSpeedXml)
