#pragma once

// Alarm inputs and outputs: their numbers, names, settings and states.

#include "domain/TableMapperClass.h"

class AlarmInDevice;
class AlarmInDeviceInfo;
class AlarmInId;
class AlarmInStatistic;
class AlarmOutDevice;
class AlarmOutDeviceInfo;
class AlarmOutStatistic;

class AlarmInDeviceXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmInDevice)
};

class AlarmInDeviceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmInDeviceInfo)
};

class AlarmOutDeviceXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmOutDevice)
};

class AlarmOutDeviceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmOutDeviceInfo)
};

class AlarmInStatisticXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmInStatistic)
};

class AlarmOutStatisticXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmOutStatistic)
};

class AlarmInIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmInId)
};
