#pragma once

// Device capability records: a device's hardware counts and flags, software limits, network
// cards, storage, external serial ports, 3G and wifi modules, SNMP security levels and languages.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DeviceCapabilitySharedRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/PrivilegeLanguageRecords.h"
#include "domain/records/StorageResourceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The languages a device offers.
class LanguageAbility : public DomainRecord<157>
{
    VM_RECORD(LanguageAbility)
    VM_VALUE(RecordList<LanguageType>, LanguageTypeList)
};

// The hardware of a device: twelve counts, then six presence flags.
class HardwareCapability : public DomainRecord<5052>
{
    VM_RECORD(HardwareCapability)
    VM_FIELD(int32_t, ChannelNum)
    VM_FIELD(int32_t, AudioInNum)
    VM_FIELD(int32_t, SoundChannelType)
    VM_FIELD(int32_t, AudioOutNum)
    VM_FIELD(int32_t, AlarmInNum)
    VM_FIELD(int32_t, AlarmOutNum)
    VM_FIELD(int32_t, RS485Num)
    VM_FIELD(int32_t, RS232Num)
    VM_FIELD(int32_t, WireNetworkNum)
    VM_FIELD(int32_t, USBNum)
    VM_FIELD(int32_t, SDNum)
    VM_FIELD(int32_t, HardDiskNum)
    VM_FIELD(bool, WiFiEnable)
    VM_FIELD(bool, POEEnable)
    VM_FIELD(bool, IREnable)
    VM_FIELD(bool, PIREnable)
    VM_FIELD(bool, BNCEnable)
    VM_FIELD(bool, InternalPTZEnable)
};

// The software limits of a device and the codes of the functions it supports.
class SoftwareCapability : public DomainRecord<5053>
{
    VM_RECORD(SoftwareCapability)
    VM_FIELD(int32_t, LoginUserMaxNum)
    VM_FIELD(int32_t, PreviewMaxNum)
    VM_FIELD(int32_t, PlaybackMaxNum)
    VM_VALUE(std::vector<int32_t>, SupportFunctionList)
};

class DiskAbility : public DomainRecord<5086>
{
    VM_RECORD(DiskAbility)
    VM_VALUE(RecordList<FileSystem>, FileSystemList)
    VM_VALUE(RecordList<DiskAttributeEx>, DiskAttributeExList)
    VM_VALUE(RecordList<DiskSummaryInfo>, DiskSummaryInfoList)
    VM_VALUE(RaidAbility, RaidAbility)
};

// The external serial ports and the settings they offer; stop bits and parities stay texts.
class ExternUARTAbility : public DomainRecord<1916>
{
    VM_RECORD(ExternUARTAbility)
    VM_VALUE(RecordList<ExternComInfo>, ExternComInfoList)
    VM_VALUE(std::vector<int32_t>, BaudRateList)
    VM_VALUE(std::vector<int32_t>, DataBitsList)
    VM_VALUE(std::vector<std::string>, StopBitsList)
    VM_VALUE(std::vector<std::string>, ParityList)
};

class I3GAbilityParam : public DomainRecord<137>
{
    VM_RECORD(I3GAbilityParam)
    VM_FIELD(bool, SupportFlag)
    VM_TEXT(GDeviceName)
};

class WifiAbilityParam : public DomainRecord<395>
{
    VM_RECORD(WifiAbilityParam)
    VM_FIELD(bool, SupportFlag)
    VM_TEXT(WifiDeviceName)
    VM_FIELD(int32_t, WifiVersion)
    VM_VALUE(RecordList<SignalQuality>, WifiSignalQualityList)
    VM_FIELD(int32_t, Group)
    VM_FIELD(int32_t, BitPosition)
    VM_FIELD(int32_t, WorkValue)
};

class SNMPSecurityAbility : public DomainRecord<1927>
{
    VM_RECORD(SNMPSecurityAbility)
    VM_FIELD(int32_t, SupportSecurityLevel, -1)
    VM_TEXT(SupportSecurityLevelName)
};
