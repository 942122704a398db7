// Copy and list code of the protocol records (ProtocolAlarmComRecords.h): alarm answers, audio streams,
// broadcasts, passwords, serial ports, time and quality settings, video outputs and modes.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ProtocolAlarmComRecords.h"

VM_RECORD_DEFINE(EtAlarmResp)
VM_RECORD_DEFINE(EtAlarmStop)
VM_RECORD_DEFINE(EtAudioStreamReq)
VM_RECORD_DEFINE(EtBroadcastResp)
VM_RECORD_DEFINE(EtChangePasswordReq)
VM_RECORD_DEFINE(EtCOMCloseReq)
VM_RECORD_DEFINE(EtCommunicationMode)
VM_RECORD_DEFINE(EtCOMOpenReq)
VM_RECORD_DEFINE(EtCOMWriteData)
VM_RECORD_DEFINE(EtConfigureDeviceTimeReq)
VM_RECORD_DEFINE(EtConfigureVideoEncodeQualityReq)
VM_RECORD_DEFINE(EtVideoOutSwitchFlag)
VM_RECORD_DEFINE(EtWindowMode)
VM_RECORD_DEFINE(EtModeID)
