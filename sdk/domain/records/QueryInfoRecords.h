#pragma once

// Single-value records of the query commands: the handle of an open query, the kind of
// information asked for, and the first and last index of the entries to fetch.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

class QueryHandle : public DomainRecord<5073>
{
    VM_RECORD(QueryHandle)
    VM_FIELD(int32_t, Id)
};

class BeginIndex : public DomainRecord<5083>
{
    VM_RECORD(BeginIndex)
    VM_FIELD(int32_t, Id)
};

class EndIndex : public DomainRecord<5075>
{
    VM_RECORD(EndIndex)
    VM_FIELD(int32_t, Id)
};

class QueryInfoType : public DomainRecord<5090>
{
    VM_RECORD(QueryInfoType)
    VM_FIELD(int32_t, Type)
};
