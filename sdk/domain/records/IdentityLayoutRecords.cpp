// Copy and list code of the records of IdentityLayoutRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/IdentityLayoutSharedRecords.h"

#include "domain/records/IdentityLayoutRecords.h"

VM_RECORD_DEFINE(LiveVideoLayout)
VM_RECORD_DEFINE(OperateLayoutVDRect)
VM_RECORD_DEFINE(OperateRecordPlayback)
VM_RECORD_DEFINE(FisheyeVideoLayoutSupport)
VM_RECORD_DEFINE(OSDUserParam)
