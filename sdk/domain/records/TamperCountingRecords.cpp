// Copy and list code of the records of TamperCountingRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/TamperCountingRecords.h"

// The kind default, after the id; a copy keeps the source's kind.
SignalBadParam::SignalBadParam()
{
    setSourceType(18);
}
VM_RECORD_DEFINE_COPY(SignalBadParam)

// The kind default, after the id; a copy keeps the source's kind.
CameraTamperParam::CameraTamperParam()
{
    setSourceType(19);
}
VM_RECORD_DEFINE_COPY(CameraTamperParam)

VM_RECORD_DEFINE(HCNTRegionParam)
// The kind default, after the id; a copy keeps the source's kind.
HCNTParam::HCNTParam()
{
    setSourceType(20);
}
VM_RECORD_DEFINE_COPY(HCNTParam)

VM_RECORD_DEFINE(SignalBadAbility)
VM_RECORD_DEFINE(CameraTamperAbility)
VM_RECORD_DEFINE(HCNTAbility)
VM_RECORD_DEFINE(HCNTQueryCondition)
VM_RECORD_DEFINE(HCNTItem)
VM_RECORD_DEFINE(HCNTQueryResult)
