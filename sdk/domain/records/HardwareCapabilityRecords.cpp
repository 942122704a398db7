// Copy and list code of the records of HardwareCapabilityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/HardwareCapabilityRecords.h"

VM_RECORD_DEFINE(GPIOSignalConfigItem)
VM_RECORD_DEFINE(COMConfigItem)
VM_RECORD_DEFINE(VirtualUARTItem)
VM_RECORD_DEFINE(VirtualGPIOSignalItem)
VM_RECORD_DEFINE(InternalPTZParam)
VM_RECORD_DEFINE(VirtualPTZParamItem)
VM_RECORD_DEFINE(VirtualPTZParam)
VM_RECORD_DEFINE(FisheyePTZParamItem)
VM_RECORD_DEFINE(FisheyePTZParam)
VM_RECORD_DEFINE(PTZControlDeviceParamItem)
VM_RECORD_DEFINE(PTZControlDeviceParam)
VM_RECORD_DEFINE(PTZControlDeviceItem)
VM_RECORD_DEFINE(AudioInterphoneConfigure)
VM_RECORD_DEFINE(AudioInTypeAbility)
VM_RECORD_DEFINE(AudioOutTypeAbility)
