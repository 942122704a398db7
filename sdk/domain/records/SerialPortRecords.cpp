// Copy and list code of the records of SerialPortRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/SerialPortSharedRecords.h"

#include "domain/records/SerialPortRecords.h"

VM_RECORD_DEFINE(RS485Device)
VM_RECORD_DEFINE(ToneArmParam)
VM_RECORD_DEFINE(LoudhailerParam)
VM_RECORD_DEFINE(PTZTimer)
VM_RECORD_DEFINE(RS232Param)
