#pragma once

// Mappers of the recorder's backup settings and requests, time sync switch and machine
// information (strict reader and strict writer). Silent readers but the two logged attributes
// of the backup settings.

#include "domain/TableMapperClass.h"

class BackupReq;
class BackupSettingParameter;
class BackupStateQueryReq;
class BackupTaskQueryReq;
class DeviceTimeSyncParam;
class MachineInfo;
class NVRTimeRebootParam;

// The week list is always written and always replaced by what was read (empty when missing).
class NVRTimeRebootParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(NVRTimeRebootParam)
};

class BackupSettingParameterXml : public IDomainXml
{
    VM_TABLE_MAPPER(BackupSettingParameter)
};

class BackupStateQueryReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(BackupStateQueryReq)
};

class BackupReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(BackupReq)
};

// Written and read exactly as BackupStateQueryReqXml.
class BackupTaskQueryReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(BackupTaskQueryReq)
};

class DeviceTimeSyncParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceTimeSyncParam)
};

class MachineInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(MachineInfo)
};
