#pragma once

// Records that travel only inside others: storage partitions, recorder alarm actions, external
// serial ports and IP ranges.

#include "domain/TableMapperClass.h"

class ExternComInfo;
class IpRangeInfo;
class NVRAlarmAction;
class PartionalDevice;

class PartionalDeviceXml : public IDomainXml
{
    VM_TABLE_MAPPER(PartionalDevice)
};

class NVRAlarmActionXml : public IDomainXml
{
    VM_TABLE_MAPPER(NVRAlarmAction)
};

class ExternComInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(ExternComInfo)
};

class IpRangeInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(IpRangeInfo)
};
