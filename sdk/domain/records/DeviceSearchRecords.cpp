// Copy and list code of the records of DeviceSearchRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DeviceSearchRecords.h"

VM_RECORD_DEFINE(SearchDeviceInfoEx)
VM_RECORD_DEFINE(DeviceSearchParam)
VM_RECORD_DEFINE(NetworkCardAbility)
VM_RECORD_DEFINE(PortMapping)
VM_RECORD_DEFINE(IpRangeInfo)
VM_RECORD_DEFINE(I3GMessageConnectPolicyParam)
VM_RECORD_DEFINE(I3GTimeConnectPolicyParam)
VM_RECORD_DEFINE(CommunicationSecurityParam)
VM_RECORD_DEFINE(CMSRegisterServerParamV2)
VM_RECORD_DEFINE(CMSDeviceRegisterInfoParam)
VM_RECORD_DEFINE(CMSCameraRegisterInfoParam)
VM_RECORD_DEFINE(CMSExternConfigParamV2)
