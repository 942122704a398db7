// Copy and list code of the records of NetworkServerRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/NetworkServerSharedRecords.h"

#include "domain/records/NetworkServerRecords.h"

VM_RECORD_DEFINE(HeartbeatParam)
VM_RECORD_DEFINE(LoginSession)
