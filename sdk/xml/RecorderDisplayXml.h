#pragma once

// Mappers of the recorder display records: the layout the recorder played last and a device's login
// description. Both read silently; the address child is kept when missing.

#include "domain/TableMapperClass.h"

class DeviceInfo;
class LastPlayLayout;

class LastPlayLayoutXml : public IDomainXml
{
    VM_TABLE_MAPPER(LastPlayLayout)
};

class DeviceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceInfo)
};
