#pragma once

// Mappers of the disk alarm settings, in both of their forms. Both read silently; lists are
// replaced by what is read.

#include "domain/TableMapperClass.h"

class DiskAlarmParam;
class DiskAlarmParamV2;

class DiskAlarmParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskAlarmParam)
};

class DiskAlarmParamV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskAlarmParamV2)
};
