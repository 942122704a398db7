#pragma once

// Server parameters, the mail action and the account security policy.

#include "domain/TableMapperClass.h"

class SecurityParam;
class SendMailAction;
class ServerParameter;

class SendMailActionXml : public IDomainXml
{
    VM_TABLE_MAPPER(SendMailAction)
};

class SecurityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SecurityParam)
};

class ServerParameterXml : public IDomainXml
{
    VM_TABLE_MAPPER(ServerParameter)
};
