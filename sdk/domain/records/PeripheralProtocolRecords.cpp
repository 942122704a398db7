// Copy and list code of the records of PeripheralProtocolRecords.h, generated once here.

#include "domain/records/PeripheralProtocolRecords.h"

VM_RECORD_DEFINE(RS485Info)
VM_RECORD_DEFINE(RS485DeviceInfo)
VM_RECORD_DEFINE(RS232DeviceInfo)
