#pragma once

// Mappers of a system user and its password change, the system service switches and one SVC stream.
// All read silently; a missing "SystemUser" child keeps the nested user.

#include "domain/TableMapper.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/TimeSystemRecords.h"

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
