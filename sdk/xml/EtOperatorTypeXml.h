#pragma once

// Mapper of the operator type of the PTZ list request (and of the device-operation request):
// "OperatorType" read silently; "CameraID" and "PTZID" (capital D) logged, read as 1 when
// absent. The list reader prints "   i= <index> \n" before reading each item.

#include "domain/TableMapperClass.h"

class EtOperatorType;

class EtOperatorTypeXml : public IDomainXml
{
    VM_TABLE_HAND_MAPPER(EtOperatorType)
};
