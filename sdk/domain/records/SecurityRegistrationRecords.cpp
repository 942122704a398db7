// Copy and list code of the records of SecurityRegistrationRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/SecurityRegistrationRecords.h"

VM_RECORD_DEFINE(DeviceSecurityParam)
VM_RECORD_DEFINE(UserPasswordLevel)
VM_RECORD_DEFINE(ProtocolSecurityParam)
VM_RECORD_DEFINE(SystemUserParam)
VM_RECORD_DEFINE(NetworkPrivilegeAbility)
VM_RECORD_DEFINE(NetworkPrivilegeInfo)
VM_RECORD_DEFINE(CMSRegisterInfoParam)
VM_RECORD_DEFINE(CMSProtocolParam)
