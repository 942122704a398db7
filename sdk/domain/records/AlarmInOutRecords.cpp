// Copy and list code of the records of AlarmInOutRecords.h, generated once here.
#include "domain/records/AlarmInOutRecords.h"

VM_RECORD_DEFINE(AlarmInStatistic)
VM_RECORD_DEFINE(AlarmOutStatistic)
