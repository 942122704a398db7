// Copy and list code of the records of DeviceConfigTreeStreamRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DeviceConfigTreeStreamRecords.h"

VM_RECORD_DEFINE(VideoEncoderAbilityConfig)
VM_RECORD_DEFINE(VideoResolutionAbilityConfig)
VM_RECORD_DEFINE(VideoEncoderParam)
VM_RECORD_DEFINE(BaseStream)
VM_RECORD_DEFINE(VideoAbilityParam)
