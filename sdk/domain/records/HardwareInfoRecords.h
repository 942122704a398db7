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
    VM_VALUE(std::vector<GPIOSignalConfigItem>, GPIOAlarmInList)
    VM_VALUE(std::vector<GPIOSignalConfigItem>, GPIOAlarmOutList)
    VM_VALUE(std::vector<GPIOSignalConfigItem>, GPIOLEDList)
    VM_VALUE(std::vector<GPIOSignalConfigItem>, PIRAlarmList)
    VM_VALUE(std::vector<GPIOSignalConfigItem>, GPIOABFList)
    VM_VALUE(std::vector<COMConfigItem>, RS232List)
    VM_VALUE(std::vector<COMConfigItem>, RS485List)
    VM_VALUE(InternalPTZParam, PTZParam)
    VM_VALUE(std::vector<VirtualUARTItem>, VirtualUARTList)
    VM_VALUE(VirtualGPIOSignalItem, VirtualAlarmIn)
    VM_VALUE(VirtualGPIOSignalItem, VirtualAlarmOut)
    VM_VALUE(VirtualPTZParam, VirtualPTZ)
    VM_VALUE(FisheyePTZParam, FisheyePTZ)
    VM_VALUE(std::vector<GPIOSignalConfigItem>, GPIOHMotorOriginCheckList)
    VM_VALUE(std::vector<GPIOSignalConfigItem>, GPIOVMotorOriginCheckList)
    VM_VALUE(std::vector<PTZControlDeviceItem>, PTZControlDeviceList)
    VM_VALUE(::PTZControlDeviceParam, PTZControlDeviceParam)
    VM_VALUE(::AudioInterphoneConfigure, AudioInterphoneConfigure)
    VM_VALUE(::AudioInTypeAbility, AudioInTypeAbility)
    VM_VALUE(::AudioOutTypeAbility, AudioOutTypeAbility)
    VM_VALUE(::DiskAbility, DiskAbility)
    VM_VALUE(::NetworkAbility, NetworkAbility)
};
