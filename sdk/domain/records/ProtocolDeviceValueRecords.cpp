// Copy and list code of the protocol records (ProtocolDeviceValueRecords.h): analysis streams, interphones,
// adapters, times, serial ids, parameters, schemes, sensors, image formats, operators and time
// zones.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ProtocolDeviceValueRecords.h"

VM_RECORD_DEFINE(EtIntelligenceAnalyseStreamReq)
VM_RECORD_DEFINE(EtInterPhoneReq)
VM_RECORD_DEFINE(EtInterPhoneResp)
VM_RECORD_DEFINE(EtAdapterType)
VM_RECORD_DEFINE(EtIPProtoVer)
VM_RECORD_DEFINE(EtLongDeviceTime)
VM_RECORD_DEFINE(EtComId)
VM_RECORD_DEFINE(EtParameters)
VM_RECORD_DEFINE(EtParamMode)
VM_RECORD_DEFINE(EtScheme)
VM_RECORD_DEFINE(EtSensorType)
VM_RECORD_DEFINE(EtAlarmOutId)
VM_RECORD_DEFINE(EtImageFormat)
VM_RECORD_DEFINE(EtOperatorType)
VM_RECORD_DEFINE(EtTimeZone)
