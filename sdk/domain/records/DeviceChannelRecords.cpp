// Copy and list code of the records of DeviceChannelRecords.h, generated once here.
#include "domain/records/DeviceChannelRecords.h"

VM_RECORD_DEFINE(VideoChannelStatistic)
