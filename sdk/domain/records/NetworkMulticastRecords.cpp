// Copy and list code of the records of NetworkMulticastRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/NetworkMulticastRecords.h"

VM_RECORD_DEFINE(MulticastParam)
VM_RECORD_DEFINE(WifiParam)
VM_RECORD_DEFINE(WifiHotspotParam)
VM_RECORD_DEFINE(NetworkCardStatus)
VM_RECORD_DEFINE(DDNSProvider)
VM_RECORD_DEFINE(ChannelAccessParam)
VM_RECORD_DEFINE(NvrRawDataForwardingMapParam)
VM_RECORD_DEFINE(SmartConfigureParam)
VM_RECORD_DEFINE(NVRManufacturer)
