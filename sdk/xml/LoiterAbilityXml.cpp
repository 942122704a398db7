#include "xml/LoiterAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/LoiterRuleRecords.h"

#include "xml/AnalysisAbilityCapability.h"

// Each mapper: a table of its two strict attributes (strict writer) and a table of capability
// rows, written and read after the attributes in row order (AnalysisAbilityCapability.h).

namespace {
using analysisability::Capability;
using analysisability::Form;
using analysisability::readCapabilities;
using analysisability::writeCapabilities;

// The object moved, object left and no parking abilities: one layout, one capability list.
#define VM_OBJECT_CAPS(R)                                                                                    \
    VM_CAP_REGION(R), VM_CAP_SWITCH(R, DetailGet), VM_CAP_RANGE_UNIT(R, MinTargetSize),                      \
        VM_CAP_RANGE_UNIT(R, MaxTargetSize), VM_CAP_RANGE_UNIT(R, MinTime)
VM_ABILITY_TABLE(kObjMovedXml, ObjMovedAbilityXml, ObjMovedAbility, VM_LIB_ENABLE_ROWS,
                 VM_OBJECT_CAPS(ObjMovedAbility));
VM_ABILITY_TABLE(kObjLeftXml, ObjLeftAbilityXml, ObjLeftAbility, VM_LIB_ENABLE_ROWS, VM_OBJECT_CAPS(ObjLeftAbility));
VM_ABILITY_TABLE(kNoParkingXml, NoParkingAbilityXml, NoParkingAbility, VM_LIB_ENABLE_ROWS,
                 VM_OBJECT_CAPS(NoParkingAbility));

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
} // namespace

VM_TABLE_MAPPER_DEFINE(ObjMovedAbilityXml, kObjMovedXml)
VM_TABLE_MAPPER_DEFINE(ObjLeftAbilityXml, kObjLeftXml)
VM_TABLE_MAPPER_DEFINE(NoParkingAbilityXml, kNoParkingXml)
VM_TABLE_MAPPER_DEFINE(MultiLoiterAbilityXml, kMultiLoiterXml)
VM_TABLE_MAPPER_DEFINE(LoiterAbilityXml, kLoiterXml)
