// Copy and list code of the records of NetworkSettingRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/NetworkSettingRecords.h"

VM_RECORD_DEFINE(DevicePortMappingParam)
VM_RECORD_DEFINE(Client8021x)
VM_RECORD_DEFINE(DevicePort)
VM_RECORD_DEFINE(PPPoEParam)
VM_RECORD_DEFINE(MTUParam)
VM_RECORD_DEFINE(StartMapPort)
VM_RECORD_DEFINE(NetId)
VM_RECORD_DEFINE(I3GPolicyParam)
VM_RECORD_DEFINE(I3GStateParam)
VM_RECORD_DEFINE(WifiStateParam)
VM_RECORD_DEFINE(WifiNetworkParam)
VM_RECORD_DEFINE(P2PParam)
VM_RECORD_DEFINE(RtspUrlInfo)
VM_RECORD_DEFINE(DeviceDetectSearchParam)
