// Copy and list code of the records of PerimeterRuleRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PerimeterRuleRecords.h"

VM_RECORD_DEFINE(PerimeterRegionParam)
VM_RECORD_DEFINE(TripWireRegionParam)
VM_RECORD_DEFINE(MultiTripWireRegionParam)
VM_RECORD_DEFINE(ConverseRegionParam)
VM_RECORD_DEFINE(AbnormalSpeedRegionParam)
// The kind default, after the id; a copy keeps the source's kind.
PerimeterParam::PerimeterParam()
{
    setSourceType(8);
}
VM_RECORD_DEFINE_COPY(PerimeterParam)

// The kind default, after the id; a copy keeps the source's kind.
TripWireParam::TripWireParam()
{
    setSourceType(9);
}
VM_RECORD_DEFINE_COPY(TripWireParam)

// The kind default, after the id; a copy keeps the source's kind.
MultiTripWireParam::MultiTripWireParam()
{
    setSourceType(10);
}
VM_RECORD_DEFINE_COPY(MultiTripWireParam)

// The kind default, after the id; a copy keeps the source's kind.
AbnormalSpeedParam::AbnormalSpeedParam()
{
    setSourceType(15);
}
VM_RECORD_DEFINE_COPY(AbnormalSpeedParam)

// The kind default, after the id; a copy keeps the source's kind.
ConverseParam::ConverseParam()
{
    setSourceType(16);
}
VM_RECORD_DEFINE_COPY(ConverseParam)
