// Copy and list code of the records of SerialPortRecords.h, generated once here.
#include "domain/records/SerialPortRecords.h"

VM_RECORD_DEFINE(RS485Device)
VM_RECORD_DEFINE(ToneArmParam)
VM_RECORD_DEFINE(LoudhailerParam)
VM_RECORD_DEFINE(PTZTimer)
VM_RECORD_DEFINE(RS232Param)
