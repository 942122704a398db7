#pragma once

// The hardware capability tree: 22 children and no attribute. Lists are replaced by what is
// read (emptied when missing); nested records are kept when their child is missing.

#include "domain/TableMapperClass.h"

class HardwareInfo;

class HardwareInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(HardwareInfo)
};
