#include "xml/HardwareInfoXml.h"

#include "domain/TableMapper.h"
#include "domain/records/HardwareInfoRecords.h"

#include "xml/AudioCapabilityXml.h"
#include "xml/DiskStorageXml.h"
#include "xml/HardwareItemXml.h"
#include "xml/NetworkParamXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kHardwareInfoRows[] = {
    xmlList<GPIOSignalConfigItemXml, HardwareInfo, &HardwareInfo::getGPIOAlarmInList,
            &HardwareInfo::setGPIOAlarmInList>("GPIOAlarmInList"),
    xmlList<GPIOSignalConfigItemXml, HardwareInfo, &HardwareInfo::getGPIOAlarmOutList,
            &HardwareInfo::setGPIOAlarmOutList>("GPIOAlarmOutList"),
    xmlList<GPIOSignalConfigItemXml, HardwareInfo, &HardwareInfo::getGPIOLEDList,
            &HardwareInfo::setGPIOLEDList>("GPIOLEDList"),
    xmlList<GPIOSignalConfigItemXml, HardwareInfo, &HardwareInfo::getPIRAlarmList,
            &HardwareInfo::setPIRAlarmList>("PIRAlarmList"),
    xmlList<GPIOSignalConfigItemXml, HardwareInfo, &HardwareInfo::getGPIOABFList,
            &HardwareInfo::setGPIOABFList>("GPIOABFList"),
    xmlList<COMConfigItemXml, HardwareInfo, &HardwareInfo::getRS232List, &HardwareInfo::setRS232List>(
        "RS232List"),
    xmlList<COMConfigItemXml, HardwareInfo, &HardwareInfo::getRS485List, &HardwareInfo::setRS485List>(
        "RS485List"),
    xmlRecord<InternalPTZParamXml, HardwareInfo, &HardwareInfo::getPTZParam, &HardwareInfo::setPTZParam>(
        "PTZParam"),
    xmlList<VirtualUARTItemXml, HardwareInfo, &HardwareInfo::getVirtualUARTList,
            &HardwareInfo::setVirtualUARTList>("VirtualUARTList"),
    xmlRecord<VirtualGPIOSignalItemXml, HardwareInfo, &HardwareInfo::getVirtualAlarmIn,
              &HardwareInfo::setVirtualAlarmIn>("VirtualAlarmIn"),
    xmlRecord<VirtualGPIOSignalItemXml, HardwareInfo, &HardwareInfo::getVirtualAlarmOut,
              &HardwareInfo::setVirtualAlarmOut>("VirtualAlarmOut"),
    xmlRecord<VirtualPTZParamXml, HardwareInfo, &HardwareInfo::getVirtualPTZ, &HardwareInfo::setVirtualPTZ>(
        "VirtualPTZ"),
    xmlRecord<FisheyePTZParamXml, HardwareInfo, &HardwareInfo::getFisheyePTZ, &HardwareInfo::setFisheyePTZ>(
        "FisheyePTZ"),
    xmlList<GPIOSignalConfigItemXml, HardwareInfo, &HardwareInfo::getGPIOHMotorOriginCheckList,
            &HardwareInfo::setGPIOHMotorOriginCheckList>("GPIOHMotorOriginCheckList"),
    xmlList<GPIOSignalConfigItemXml, HardwareInfo, &HardwareInfo::getGPIOVMotorOriginCheckList,
            &HardwareInfo::setGPIOVMotorOriginCheckList>("GPIOVMotorOriginCheckList"),
    xmlList<PTZControlDeviceItemXml, HardwareInfo, &HardwareInfo::getPTZControlDeviceList,
            &HardwareInfo::setPTZControlDeviceList>("PTZControlDeviceList"),
    xmlRecord<PTZControlDeviceParamXml, HardwareInfo, &HardwareInfo::getPTZControlDeviceParam,
              &HardwareInfo::setPTZControlDeviceParam>("PTZControlDeviceParam"),
    xmlRecord<AudioInterphoneConfigureXml, HardwareInfo, &HardwareInfo::getAudioInterphoneConfigure,
              &HardwareInfo::setAudioInterphoneConfigure>("AudioInterphoneConfigure"),
    xmlRecord<AudioInTypeAbilityXml, HardwareInfo, &HardwareInfo::getAudioInTypeAbility,
              &HardwareInfo::setAudioInTypeAbility>("AudioInTypeAbility"),
    xmlRecord<AudioOutTypeAbilityXml, HardwareInfo, &HardwareInfo::getAudioOutTypeAbility,
              &HardwareInfo::setAudioOutTypeAbility>("AudioOutTypeAbility"),
    xmlRecord<DiskAbilityXml, HardwareInfo, &HardwareInfo::getDiskAbility, &HardwareInfo::setDiskAbility>(
        "DiskAbility"),
    xmlRecord<NetworkAbilityXml, HardwareInfo, &HardwareInfo::getNetworkAbility,
              &HardwareInfo::setNetworkAbility>("NetworkAbility"),
};
constexpr VM_XML_TABLE(kHardwareInfoXml, "HardwareInfoXml", HardwareInfo, "HardwareInfo", kHardwareInfoRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(HardwareInfoXml, kHardwareInfoXml)
