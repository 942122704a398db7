#pragma once

// Mappers of log queries and entries, login sessions and failed logins. All read silently;
// times are child elements, the session number is 16-bit unsigned.

#include "domain/TableMapper.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/NetworkServerRecords.h"

class LoginFailedUserXml : public IDomainXml
{
    VM_TABLE_MAPPER(LoginFailedUser)
};

class LogInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(LogInfo)
};

class LogQueryResultXml : public IDomainXml
{
    VM_TABLE_MAPPER(LogQueryResult)
};
