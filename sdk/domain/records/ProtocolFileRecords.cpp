// Copy and list code of the protocol records (ProtocolFileRecords.h): decoders, configuration texts,
// disks, file opening, seeking and lengths, heartbeats.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ProtocolFileRecords.h"

VM_RECORD_DEFINE(EtDecoderReq)
VM_RECORD_DEFINE(EtDeviceConfigurXmlString)
VM_RECORD_DEFINE(EtHoldTypeList)
VM_RECORD_DEFINE(EtDiskFormatExReq)
VM_RECORD_DEFINE(EtDiskLoadReq)
VM_RECORD_DEFINE(EtFileName)
VM_RECORD_DEFINE(EtFileFormatType)
VM_RECORD_DEFINE(EtFilePosition)
VM_RECORD_DEFINE(EtFileLength)
VM_RECORD_DEFINE(EtFileOpenReq)
VM_RECORD_DEFINE(EtFilePlayedPosResp)
VM_RECORD_DEFINE(EtFileSeekReq)
VM_RECORD_DEFINE(EtFileSeekTimeReq)
VM_RECORD_DEFINE(EtFileTimeLengthResp)
VM_RECORD_DEFINE(EtTotalFrames)
VM_RECORD_DEFINE(EtHeartbeatReq)
