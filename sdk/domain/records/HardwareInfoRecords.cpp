// Copy and list code of the records of HardwareInfoRecords.h, generated once here.
#include "domain/records/HardwareInfoRecords.h"

VM_RECORD_DEFINE(HardwareInfo)
