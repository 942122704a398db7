// Copy and list code of the records of RecorderDisplayAbilityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/RecorderDisplayAbilityRecords.h"

VM_RECORD_DEFINE(NVRDeviceAbility)
VM_RECORD_DEFINE(NVRBandwidthUtilsation)
VM_RECORD_DEFINE(DeviceInfo)
