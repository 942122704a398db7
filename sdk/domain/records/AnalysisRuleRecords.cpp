// Copy and list code of the records of AnalysisRuleRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AnalysisRuleRecords.h"

VM_RECORD_DEFINE(IntelligentEvent)
VM_RECORD_DEFINE(LineCross)
VM_RECORD_DEFINE(PixelToRealSize)
VM_RECORD_DEFINE(AdvancedParam)
VM_RECORD_DEFINE(LibCommonAbility)
VM_RECORD_DEFINE(IntelligenceLibInfo)
VM_RECORD_DEFINE(AdvancedAbility)
VM_RECORD_DEFINE(PolygonArea)
