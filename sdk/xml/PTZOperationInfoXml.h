#pragma once

// Mappers of the PTZ operation state, the PTZ point and a channel's PTZ speed; silent readers.
// PTZOperationInfoXml writes its three alarm I/O states as one "AlarmIOStateList" child with
// three "AlarmIOState" items, but reads each state from an "AlarmIOStateList" child of its own
// (the first three, attribute "AlarmIOState"); an element it wrote therefore reads back with
// the states 0, 0, 0. Both forms are kept as devices exchange them.

#include "domain/TableMapperClass.h"

class PTZOperationInfo;
class PTZPointParam;
class PTZSpeed;

class PTZOperationInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZOperationInfo)
};

class PTZPointParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZPointParam)
};

class PTZSpeedXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZSpeed)
};
