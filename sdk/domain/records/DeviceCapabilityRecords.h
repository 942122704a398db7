#pragma once

// Device capability records: a device's network cards, storage, 3G and wifi modules, SNMP security levels and
// languages here; its hardware counts and flags and software limits in DeviceCapabilityHardwareRecords.h, its
// external serial ports in DeviceCapabilitySerialRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DeviceCapabilityHardwareRecords.h"
#include "domain/records/DeviceCapabilitySerialRecords.h"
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

class DiskAbility : public DomainRecord<5086>
{
    VM_RECORD(DiskAbility)
    VM_VALUE(RecordList<FileSystem>, FileSystemList)
    VM_VALUE(RecordList<DiskAttributeEx>, DiskAttributeExList)
    VM_VALUE(RecordList<DiskSummaryInfo>, DiskSummaryInfoList)
    VM_VALUE(RaidAbility, RaidAbility)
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
