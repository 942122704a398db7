// Copy and list code of the records of NetworkServerRecords.h, generated once here.
#include "domain/records/NetworkServerRecords.h"

VM_RECORD_DEFINE(HeartbeatParam)
