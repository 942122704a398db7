#pragma once

// Mappers of the protocol records of parameters, modules and modes. All read silently; the
// 64-bit device time travels as its low 32 bits, read back sign-extended.

#include "domain/TableMapperClass.h"

class EtIPProtoVer;
class EtInfraredParam;
class EtLongDeviceTime;
class EtModeID;
class EtModuleInfo;
class EtParamMode;
class EtParameters;

class EtParamModeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtParamMode)
};

class EtParametersXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtParameters)
};

class EtModuleInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtModuleInfo)
};

class EtModeIDXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtModeID)
};

class EtLongDeviceTimeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtLongDeviceTime)
};

class EtIPProtoVerXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtIPProtoVer)
};

class EtInfraredParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtInfraredParam)
};
