#pragma once

// Hardware configuration record.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/HardwareCapabilityRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class HardwareInfo : public DomainRecord<1800>
{
    VM_RECORD(HardwareInfo)
    VM_VALUE(RecordList<GPIOSignalConfigItem>, GPIOAlarmInList)
    VM_VALUE(RecordList<GPIOSignalConfigItem>, GPIOAlarmOutList)
    VM_VALUE(RecordList<GPIOSignalConfigItem>, GPIOLEDList)
    VM_VALUE(RecordList<GPIOSignalConfigItem>, PIRAlarmList)
    VM_VALUE(RecordList<GPIOSignalConfigItem>, GPIOABFList)
    VM_VALUE(RecordList<COMConfigItem>, RS232List)
    VM_VALUE(RecordList<COMConfigItem>, RS485List)
    VM_VALUE(InternalPTZParam, PTZParam)
    VM_VALUE(RecordList<VirtualUARTItem>, VirtualUARTList)
    VM_VALUE(VirtualGPIOSignalItem, VirtualAlarmIn)
    VM_VALUE(VirtualGPIOSignalItem, VirtualAlarmOut)
    VM_VALUE(VirtualPTZParam, VirtualPTZ)
    VM_VALUE(FisheyePTZParam, FisheyePTZ)
    VM_VALUE(RecordList<GPIOSignalConfigItem>, GPIOHMotorOriginCheckList)
    VM_VALUE(RecordList<GPIOSignalConfigItem>, GPIOVMotorOriginCheckList)
    VM_VALUE(RecordList<PTZControlDeviceItem>, PTZControlDeviceList)
    VM_VALUE(::PTZControlDeviceParam, PTZControlDeviceParam)
    VM_VALUE(::AudioInterphoneConfigure, AudioInterphoneConfigure)
    VM_VALUE(::AudioInTypeAbility, AudioInTypeAbility)
    VM_VALUE(::AudioOutTypeAbility, AudioOutTypeAbility)
    VM_VALUE(::DiskAbility, DiskAbility)
    VM_VALUE(::NetworkAbility, NetworkAbility)
};
