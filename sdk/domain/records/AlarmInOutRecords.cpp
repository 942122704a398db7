// Copy and list code of the records of AlarmInOutRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AlarmInOutRecords.h"

VM_RECORD_DEFINE(AlarmInStatistic)
VM_RECORD_DEFINE(AlarmOutStatistic)
VM_RECORD_DEFINE(AlarmInId)
VM_RECORD_DEFINE(AlarmInDeviceInfo)
VM_RECORD_DEFINE(AlarmInDevice)
VM_RECORD_DEFINE(AlarmOutDeviceInfo)
VM_RECORD_DEFINE(AlarmOutDevice)
