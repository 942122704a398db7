#pragma once

// Mappers of device user accounts, user groups and privilege modules. Users and groups print a
// line for each missing attribute or privilege list and go on; privilege modules read silently.

#include "domain/TableMapperClass.h"

class PrivilegeGroup;
class PrivilegeModule;
class PrivilegeUser;

class PrivilegeGroupXml : public IDomainXml
{
    VM_TABLE_MAPPER(PrivilegeGroup)
};

class PrivilegeModuleXml : public IDomainXml
{
    VM_TABLE_MAPPER(PrivilegeModule)
};

class PrivilegeUserXml : public IDomainXml
{
    VM_TABLE_MAPPER(PrivilegeUser)
};
