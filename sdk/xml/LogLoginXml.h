#pragma once

// Mappers of log queries and entries, login sessions and failed logins. All read silently;
// times are child elements, the session number is 16-bit unsigned.

#include "domain/TableMapperClass.h"

class LogInfo;
class LogQueryInfo;
class LogQueryResult;
class LoginFailedUser;
class LoginSession;

class LoginFailedUserXml : public IDomainXml
{
    VM_TABLE_MAPPER(LoginFailedUser)
};

class LogInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(LogInfo)
};

class LoginSessionXml : public IDomainXml
{
    VM_TABLE_MAPPER(LoginSession)
};

class LogQueryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(LogQueryInfo)
};

class LogQueryResultXml : public IDomainXml
{
    VM_TABLE_MAPPER(LogQueryResult)
};
