// Copy and list code of the protocol records (ProtocolSessionRecords.h): registration, serial channels,
// security, session, state, split head, camera and stream address requests.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ProtocolSessionRecords.h"

VM_RECORD_DEFINE(EtRegister)
VM_RECORD_DEFINE(EtRegisterResp)
VM_RECORD_DEFINE(EtRS485ChannelClose)
VM_RECORD_DEFINE(EtRS485ChannelReq)
VM_RECORD_DEFINE(EtRS485Data)
VM_RECORD_DEFINE(EtSecurity)
VM_RECORD_DEFINE(EtSessionId)
VM_RECORD_DEFINE(EtState)
VM_RECORD_DEFINE(EtSplitHead)
VM_RECORD_DEFINE(EtCameraId)
VM_RECORD_DEFINE(EtStreamURIReq)
VM_RECORD_DEFINE(EtStreamURIResp)
VM_RECORD_DEFINE(EtStringList)
