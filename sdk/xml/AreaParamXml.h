#pragma once

// Rectangles of the picture, and the settings of an Alcatel SIP server.

#include "domain/TableMapperClass.h"

class AlcatelSIPParam;
class AreaParam;

class AreaParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AreaParam)
};

class AlcatelSIPParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlcatelSIPParam)
};
