#pragma once

// Mappers of the flat thermal and recorder settings: thermal imager set-up and ability, the
// recorder's bandwidth use and the local storage paths. Attributes only.

#include "domain/TableMapperClass.h"

class LocalStorageParam;
class NVRBandwidthUtilsation;
class ThermalAbility;
class ThermalImagerConfigureParam;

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
