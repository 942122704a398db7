#pragma once

// Mappers of a device's 3G modem: ability, state, network addresses and the connection
// policies by message and by time. All read silently; nested policies are kept when missing.

#include "domain/TableMapper.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkSettingRecords.h"

class I3GAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(I3GAbilityParam)
};

class I3GMessageConnectPolicyParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(I3GMessageConnectPolicyParam)
};

class I3GNetworkParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(I3GNetworkParam)
};

class I3GStateParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(I3GStateParam)
};
