// Copy and list code of the records of StreamQualityRecords.h, generated once here.
#include "domain/records/StreamQualityRecords.h"

VM_RECORD_DEFINE(VideoEncodeQuality)
