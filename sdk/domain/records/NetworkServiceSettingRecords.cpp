// Copy and list code of the records of NetworkServiceSettingRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/NetworkServiceSettingRecords.h"

VM_RECORD_DEFINE(DDNSParam)
VM_RECORD_DEFINE(VarnekDDNSAbility)
VM_RECORD_DEFINE(VarnekDDNSParam)
VM_RECORD_DEFINE(BonjourServiceParam)
VM_RECORD_DEFINE(UpnpServiceParam)
VM_RECORD_DEFINE(AlarmServiceParam)
VM_RECORD_DEFINE(SNMPParam)
