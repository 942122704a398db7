// Copy and list code of the records of AlarmSettingRecords.h, generated once here.
#include "domain/records/AlarmSettingRecords.h"

VM_RECORD_DEFINE(AlarmInfoExQueryParam)
