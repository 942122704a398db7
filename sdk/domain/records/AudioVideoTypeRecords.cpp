// Copy and list code of the records of AudioVideoTypeRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AudioVideoTypeRecords.h"

VM_RECORD_DEFINE(AudioProcessParam)
VM_RECORD_DEFINE(VideoResolution)
VM_RECORD_DEFINE(BlindTypeAbility)
VM_RECORD_DEFINE(ROILevelQP)
VM_RECORD_DEFINE(ROIAbility)
VM_RECORD_DEFINE(SVCStreamAbility)
VM_RECORD_DEFINE(SignalQuality)
