// Copy and list code of the records of NetworkServerSecurityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/NetworkServerSecurityRecords.h"

VM_RECORD_DEFINE(I3GNetworkParam)
VM_RECORD_DEFINE(NasStorageParam)
VM_RECORD_DEFINE(RegisterParam)
VM_RECORD_DEFINE(SecurityParam)
VM_RECORD_DEFINE(LoginFailedUser)
VM_RECORD_DEFINE(PrivilegeModule)
