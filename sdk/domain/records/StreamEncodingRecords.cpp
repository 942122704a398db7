// Copy and list code of the records of StreamEncodingRecords.h, generated once here.

#include "domain/records/StreamEncodingRecords.h"

VM_RECORD_DEFINE(AVStreamParam)
VM_RECORD_DEFINE(AVStreamMulticastAddr)
