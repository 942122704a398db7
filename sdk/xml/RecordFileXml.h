#pragma once

// Recordings, record files, record file searches and record summaries.

#include "domain/TableMapper.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecordFileQueryRecords.h"

class RecordInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordInfo)
};

class RecordFileXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordFile)
};

class RecordFileExXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordFileEx)
};

class RecordFileSearchParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordFileSearchParam)
};

class RecordSummaryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordSummaryInfo)
};
