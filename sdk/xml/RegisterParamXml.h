#pragma once

// Registration with a server, responses, and the PTZ scan ability.

#include "domain/TableMapper.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/RecordFileQueryRecords.h"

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
