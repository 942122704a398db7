// Copy and list code of the records of CentralManagementRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/CentralManagementRecords.h"

VM_RECORD_DEFINE(CMSRegisterServerParam)
VM_RECORD_DEFINE(CMSExternConfigParam)
VM_RECORD_DEFINE(CMSRegisterParam)
VM_RECORD_DEFINE(CMSStreamParam)
VM_RECORD_DEFINE(CWMPParam)
VM_RECORD_DEFINE(AlcatelSIPParam)
VM_RECORD_DEFINE(DecoderRequestInfo)
VM_RECORD_DEFINE(DataChannelRequesInfo)
