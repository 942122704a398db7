#pragma once

// Recording stream control and its answer.

#include "domain/TableMapperClass.h"

class RecordStreamCtrlInfo;
class RecordStreamResponseInfo;

class RecordStreamCtrlInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordStreamCtrlInfo)
};

class RecordStreamResponseInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordStreamResponseInfo)
};
