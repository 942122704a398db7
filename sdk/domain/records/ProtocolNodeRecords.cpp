// Copy and list code of the protocol records (ProtocolNodeRecords.h): device nodes, infrared, modules,
// file data and lengths, video control and detection streams.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ProtocolNodeRecords.h"

VM_RECORD_DEFINE(EtDeviceNodeInfo)
VM_RECORD_DEFINE(EtDeviceNodeFile)
VM_RECORD_DEFINE(EtInfraredParam)
VM_RECORD_DEFINE(EtModuleInfo)
VM_RECORD_DEFINE(EtFileDataPack)
VM_RECORD_DEFINE(EtDataLength)
VM_RECORD_DEFINE(EtDataLengthEx)
VM_RECORD_DEFINE(EtVideoControl)
VM_RECORD_DEFINE(EtMotionDetectionStreamReq)
VM_RECORD_DEFINE(EtFaceDetectionStreamReq)
