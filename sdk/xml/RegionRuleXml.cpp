#include "xml/RegionRuleXml.h"

#include "domain/TableMapper.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"

#include "xml/AnalysisRegionXml.h"
#include "xml/AnalysisRuleParts.h"
#include "xml/PolygonRegionXml.h"

// One table per rule in writing order; the event part and the region list are the steps
// AnalysisRuleParts.h declares.

namespace {
VM_REGION_RULE_TABLE(TripWire)
VM_REGION_RULE_TABLE(Perimeter)
VM_REGION_RULE_TABLE(ObjMoved)
VM_REGION_RULE_TABLE(ObjLeft)
VM_REGION_RULE_TABLE(NoParking)
VM_REGION_RULE_TABLE(MultiTripWire)
VM_REGION_RULE_TABLE(MultiLoiter)
VM_REGION_RULE_TABLE(Loiter)
VM_REGION_RULE_TABLE(Converse)
VM_REGION_RULE_TABLE(AbnormalSpeed)
} // namespace

VM_TABLE_MAPPER_DEFINE(TripWireParamXml, kTripWireXml)
VM_TABLE_MAPPER_DEFINE(PerimeterParamXml, kPerimeterXml)
VM_TABLE_MAPPER_DEFINE(ObjMovedParamXml, kObjMovedXml)
VM_TABLE_MAPPER_DEFINE(ObjLeftParamXml, kObjLeftXml)
VM_TABLE_MAPPER_DEFINE(NoParkingParamXml, kNoParkingXml)
VM_TABLE_MAPPER_DEFINE(MultiTripWireParamXml, kMultiTripWireXml)
VM_TABLE_MAPPER_DEFINE(MultiLoiterParamXml, kMultiLoiterXml)
VM_TABLE_MAPPER_DEFINE(LoiterParamXml, kLoiterXml)
VM_TABLE_MAPPER_DEFINE(ConverseParamXml, kConverseXml)
VM_TABLE_MAPPER_DEFINE(AbnormalSpeedParamXml, kAbnormalSpeedXml)
