// Copy and list code of the records of CameraGroupRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/CameraGroupRecords.h"

VM_RECORD_DEFINE(CameraGroup)
VM_RECORD_DEFINE(CameraGroupRelation)
VM_RECORD_DEFINE(CycleGroup)
VM_RECORD_DEFINE(CyclePictureParam)
VM_RECORD_DEFINE(CycleCameraGroupRelation)
