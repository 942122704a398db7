// Copy and list code of the records of StreamQualityCameraRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/StreamQualityCameraRecords.h"

VM_RECORD_DEFINE(SourceResolution)
VM_RECORD_DEFINE(CameraVideoSystem)
VM_RECORD_DEFINE(VideoQuality)
VM_RECORD_DEFINE(SpecialCustom)
VM_RECORD_DEFINE(VideoStreamRequestInfo)
VM_RECORD_DEFINE(VideoStreamResponseInfo)
