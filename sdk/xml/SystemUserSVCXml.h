#pragma once

// Mappers of a system user and its password change, the system service switches and one SVC stream.
// All read silently; a missing "SystemUser" child keeps the nested user.

#include "domain/TableMapperClass.h"

class SVCStreamParam;
class SystemServiceInfo;
class SystemUser;
class SystemUserParam;

class SystemUserParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SystemUserParam)
};

class SystemUserXml : public IDomainXml
{
    VM_TABLE_MAPPER(SystemUser)
};

class SystemServiceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(SystemServiceInfo)
};

class SVCStreamParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SVCStreamParam)
};
