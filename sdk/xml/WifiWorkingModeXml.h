#pragma once

// Mappers of zoom values, the write policy, working and window modes and the Wi-Fi records. All
// read silently; a missing list child empties the list. The Wi-Fi network parameters take the same
// item rows as the 3G network parameters.

#include "domain/TableMapperClass.h"

class WifiAbilityParam;
class WifiHotspotParam;
class WifiNetworkParam;
class WifiParam;
class WifiStateParam;
class WindowModeInfo;
class WorkingMode;
class WorkingModeAbility;
class WritePolicy;
class ZMAParam;

class WifiAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(WifiAbilityParam)
};

class WifiHotspotParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(WifiHotspotParam)
};

class WifiNetworkParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(WifiNetworkParam)
};

class WifiParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(WifiParam)
};

class WifiStateParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(WifiStateParam)
};

class WindowModeInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(WindowModeInfo)
};

class WorkingModeXml : public IDomainXml
{
    VM_TABLE_MAPPER(WorkingMode)
};

class WorkingModeAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(WorkingModeAbility)
};

class WritePolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(WritePolicy)
};

class ZMAParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ZMAParam)
};
