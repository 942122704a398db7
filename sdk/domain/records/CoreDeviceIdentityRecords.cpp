// Copy and list code of the records of CoreDeviceIdentityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/CoreDeviceIdentityRecords.h"

bool InetAddr::operator==(const InetAddr &other) const
{
    return BaseDomain::operator==(other) && IP == other.IP && PORT == other.PORT &&
           IPProtoVer == other.IPProtoVer;
}

VM_RECORD_DEFINE(TimeStruct)
VM_RECORD_DEFINE(Version)
VM_RECORD_DEFINE(ChannelInfo)
VM_RECORD_DEFINE(DeviceBaseInfo)
