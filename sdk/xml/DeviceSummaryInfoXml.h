#pragma once

#include "domain/TableMapperClass.h"

class DeviceSummaryInfo;

// The device summary: read after every login, and nested in the registration message and the
// discovery reply.
class DeviceSummaryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceSummaryInfo)
};
