// Copy and list code of the records of NetworkServerRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/NetworkServerSharedRecords.h"

#include "domain/records/NetworkServerRecords.h"

VM_RECORD_DEFINE(HeartbeatParam)
VM_RECORD_DEFINE(InterPhoneRequestInfo)
VM_RECORD_DEFINE(IPAddrSegment)
VM_RECORD_DEFINE(IPFilterParam)
VM_RECORD_DEFINE(NetworkParam)
VM_RECORD_DEFINE(ServerParameter)
VM_RECORD_DEFINE(MulticastInfo)
VM_RECORD_DEFINE(I3GNetworkParam)
VM_RECORD_DEFINE(NasStorageParam)
VM_RECORD_DEFINE(RegisterParam)
VM_RECORD_DEFINE(SecurityParam)
VM_RECORD_DEFINE(LoginSession)
VM_RECORD_DEFINE(LoginFailedUser)
VM_RECORD_DEFINE(PrivilegeModule)
