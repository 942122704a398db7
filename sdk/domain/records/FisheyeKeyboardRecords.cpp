// Copy and list code of the records of FisheyeKeyboardRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/FisheyeKeyboardRecords.h"

VM_RECORD_DEFINE(FisheyeAbility)
VM_RECORD_DEFINE(FisheyeParam)
VM_RECORD_DEFINE(FisheyeVideoLayout)
VM_RECORD_DEFINE(PTZParamEx)
VM_RECORD_DEFINE(PTZKeyboardParam)
VM_RECORD_DEFINE(AudioProcessAbility)
VM_RECORD_DEFINE(AudioProcessInfo)
VM_RECORD_DEFINE(CLBRParam)
