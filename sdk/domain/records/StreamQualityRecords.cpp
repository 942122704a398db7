// Copy and list code of the records of StreamQualityRecords.h, generated once here.
#include "domain/records/StreamQualityRecords.h"

VM_RECORD_DEFINE(VideoEncodeQuality)
VM_RECORD_DEFINE(StreamConfigure)
VM_RECORD_DEFINE(StreamEncodeAbilityItem)
VM_RECORD_DEFINE(StreamEncodeAbility)
VM_RECORD_DEFINE(StreamlInfo)
VM_RECORD_DEFINE(SourceResolutionAbility)
VM_RECORD_DEFINE(SourceResolution)
VM_RECORD_DEFINE(CameraVideoSystem)
VM_RECORD_DEFINE(VideoQuality)
VM_RECORD_DEFINE(SpecialCustom)
VM_RECORD_DEFINE(VideoStreamRequestInfo)
VM_RECORD_DEFINE(VideoStreamResponseInfo)
