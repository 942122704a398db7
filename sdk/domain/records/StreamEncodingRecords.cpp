// Copy and list code of the records of StreamEncodingRecords.h, generated once here.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/StreamEncodingRecords.h"

VM_RECORD_DEFINE(AVStreamParam)
VM_RECORD_DEFINE(AVStreamMulticastAddr)
VM_RECORD_DEFINE(SVCStreamParam)
VM_RECORD_DEFINE(VideoSystem)
VM_RECORD_DEFINE(CameraSVCStreamParam)
VM_RECORD_DEFINE(CameraROIInfoParam)
VM_RECORD_DEFINE(ChannelStreamParam)
