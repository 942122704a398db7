// Copy and list code of the records of StreamQualityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/StreamQualitySharedRecords.h"

#include "domain/records/StreamQualityRecords.h"

VM_RECORD_DEFINE(VideoEncodeQuality)
VM_RECORD_DEFINE(StreamConfigure)
VM_RECORD_DEFINE(StreamEncodeAbilityItem)
VM_RECORD_DEFINE(StreamEncodeAbility)
VM_RECORD_DEFINE(StreamlInfo)
VM_RECORD_DEFINE(SourceResolutionAbility)
