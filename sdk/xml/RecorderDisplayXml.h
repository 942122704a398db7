#pragma once

// Mapper of the layout the recorder played last. Reads silently.

#include "domain/TableMapperClass.h"

class LastPlayLayout;

class LastPlayLayoutXml : public IDomainXml
{
    VM_TABLE_MAPPER(LastPlayLayout)
};
