#pragma once

// Mosaic settings and play exceptions.

#include "domain/TableMapperClass.h"

class MosaicParam;
class PlayException;

class MosaicParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MosaicParam)
};

class PlayExceptionXml : public IDomainXml
{
    VM_TABLE_MAPPER(PlayException)
};
