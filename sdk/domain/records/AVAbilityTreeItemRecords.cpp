// Copy and list code of the records of AVAbilityTreeItemRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AVAbilityTreeItemRecords.h"

VM_RECORD_DEFINE(VideoEncoderParamItem)
VM_RECORD_DEFINE(VideoEncoderAbilityParam)
VM_RECORD_DEFINE(AudioEncodeTypeParam)
VM_RECORD_DEFINE(AudioDecodeTypeParam)
VM_RECORD_DEFINE(VideoResolutionAbilityParamItem)
VM_RECORD_DEFINE(VideoResolutionAbilityParam)
VM_RECORD_DEFINE(VideoCaptureParam)
