// Copy and list code of the records of NetworkServerAddressRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/NetworkServerAddressRecords.h"

VM_RECORD_DEFINE(InterPhoneRequestInfo)
VM_RECORD_DEFINE(IPAddrSegment)
VM_RECORD_DEFINE(IPFilterParam)
VM_RECORD_DEFINE(NetworkParam)
VM_RECORD_DEFINE(ServerParameter)
VM_RECORD_DEFINE(MulticastInfo)
