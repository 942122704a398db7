// Copy and list code of the records of NetworkServerRecords.h, generated once here.
#include "domain/records/NetworkServerRecords.h"

VM_RECORD_DEFINE(HeartbeatParam)
VM_RECORD_DEFINE(InterPhoneRequestInfo)
VM_RECORD_DEFINE(IPAddrSegment)
VM_RECORD_DEFINE(IPFilterParam)
