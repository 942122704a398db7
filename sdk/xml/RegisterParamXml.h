#pragma once

// Registration with a server, responses, and the PTZ scan ability.

#include "domain/TableMapperClass.h"

class RegisterParam;
class Response;
class ResponseInfo;
class ScanAbilityParam;

class RegisterParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(RegisterParam)
};

class ResponseXml : public IDomainXml
{
    VM_TABLE_MAPPER(Response)
};

class ResponseInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(ResponseInfo)
};

class ScanAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ScanAbilityParam)
};
