#pragma once

// Mappers of the thermal area operations and their results (id and error code list texts).

#include "domain/TableMapperClass.h"

class ThermalAreaOperationConfig;
class ThermalOperateResultCode;

class ThermalAreaOperationConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(ThermalAreaOperationConfig)
};

class ThermalOperateResultCodeXml : public IDomainXml
{
    VM_TABLE_MAPPER(ThermalOperateResultCode)
};
