#pragma once

// Mappers of the flat thermal and recorder settings: thermal imager set-up and ability, the
// recorder's bandwidth use and the local storage paths. Attributes only.

#include "domain/TableMapper.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/ThermalRecords.h"

class ThermalImagerConfigureParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ThermalImagerConfigureParam)
};

// "IsThermal" prints its own line ("=================getProperty get IsThermal failed \n").
class ThermalAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(ThermalAbility)
};

class NVRBandwidthUtilsationXml : public IDomainXml
{
    VM_TABLE_MAPPER(NVRBandwidthUtilsation)
};

class LocalStorageParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(LocalStorageParam)
};
