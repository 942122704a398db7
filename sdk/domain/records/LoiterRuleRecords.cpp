// Copy and list code of the records of LoiterRuleRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/LoiterRuleRecords.h"

VM_RECORD_DEFINE(LoiterRegionParam)
VM_RECORD_DEFINE(MultiLoiterRegionParam)
VM_RECORD_DEFINE(NoParkingRegionParam)
VM_RECORD_DEFINE(ObjLeftRegionParam)
VM_RECORD_DEFINE(ObjMovedRegionParam)
// The kind default, after the id; a copy keeps the source's kind.
LoiterParam::LoiterParam()
{
    setSourceType(11);
}
VM_RECORD_DEFINE_COPY(LoiterParam)

// The kind default, after the id; a copy keeps the source's kind.
MultiLoiterParam::MultiLoiterParam()
{
    setSourceType(12);
}
VM_RECORD_DEFINE_COPY(MultiLoiterParam)

// The kind default, after the id; a copy keeps the source's kind.
ObjLeftParam::ObjLeftParam()
{
    setSourceType(13);
}
VM_RECORD_DEFINE_COPY(ObjLeftParam)

// The kind default, after the id; a copy keeps the source's kind.
ObjMovedParam::ObjMovedParam()
{
    setSourceType(14);
}
VM_RECORD_DEFINE_COPY(ObjMovedParam)

// The kind default, after the id; a copy keeps the source's kind.
NoParkingParam::NoParkingParam()
{
    setSourceType(17);
}
VM_RECORD_DEFINE_COPY(NoParkingParam)
