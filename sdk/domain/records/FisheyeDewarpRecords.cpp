// Copy and list code of the records of FisheyeDewarpRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/FisheyeDewarpRecords.h"

VM_RECORD_DEFINE(FisheyePTZPreset)
VM_RECORD_DEFINE(RegionDewarp)
VM_RECORD_DEFINE(FisheyeRegionDewarp)
VM_RECORD_DEFINE(ZMAParam)
