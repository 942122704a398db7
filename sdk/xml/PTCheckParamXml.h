#pragma once

// The pan-tilt self-check: the number of retries.

#include "domain/TableMapperClass.h"

class PTCheckParam;

class PTCheckParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTCheckParam)
};
