// Copy and list code of the records of AudioTypeRecords.h, generated once here.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AudioTypeRecords.h"

VM_RECORD_DEFINE(AudioInType)
VM_RECORD_DEFINE(AudioOutType)
VM_RECORD_DEFINE(AudioEncodeType)
VM_RECORD_DEFINE(AudioDecodeType)
