// Copy and list code of the records of RecorderDisplayPlaybackRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/RecorderDisplayPlaybackRecords.h"

VM_RECORD_DEFINE(HeterlogousOutputParam)
VM_RECORD_DEFINE(LiveVideoPlayerParam)
VM_RECORD_DEFINE(RecordChannelPlayback)
VM_RECORD_DEFINE(RecordPlaybackParam)
