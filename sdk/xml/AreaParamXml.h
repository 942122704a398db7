#pragma once

// Rectangles of the picture, and the settings of an Alcatel SIP server.

#include "domain/TableMapper.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/PictureAreaRecords.h"

class AreaParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AreaParam)
};

class AlcatelSIPParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlcatelSIPParam)
};
