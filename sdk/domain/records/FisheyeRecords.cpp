// Copy and list code of the records of FisheyeRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/FisheyeRecords.h"

VM_RECORD_DEFINE(FisheyeMountAbility)
VM_RECORD_DEFINE(FisheyeMountParam)
VM_RECORD_DEFINE(FisheyeDewarpMode)
VM_RECORD_DEFINE(FisheyeVideoAbility)
VM_RECORD_DEFINE(FisheyeDewarpModeParam)
VM_RECORD_DEFINE(VideoRect)
