#pragma once

// Mappers of a device's 3G modem: ability, state, network addresses and the connection
// policies by message and by time. All read silently; nested policies are kept when missing.

#include "domain/TableMapperClass.h"

class I3GAbilityParam;
class I3GMessageConnectPolicyParam;
class I3GNetworkParam;
class I3GPolicyParam;
class I3GStateParam;
class I3GTimeConnectPolicyParam;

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

class I3GPolicyParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(I3GPolicyParam)
};

class I3GStateParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(I3GStateParam)
};

class I3GTimeConnectPolicyParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(I3GTimeConnectPolicyParam)
};
