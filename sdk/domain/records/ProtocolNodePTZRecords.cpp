// Copy and list code of the records of ProtocolNodePTZRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ProtocolNodePTZRecords.h"

VM_RECORD_DEFINE(EtPTZLastStateConfig)
VM_RECORD_DEFINE(EtPTZUserConfig)
VM_RECORD_DEFINE(EtThermalOperation)
