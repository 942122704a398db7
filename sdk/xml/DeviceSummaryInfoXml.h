#pragma once

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"

// The device summary: read after every login, and nested in the registration message and the
// discovery reply.
class DeviceSummaryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceSummaryInfo)
};
