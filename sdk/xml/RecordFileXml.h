#pragma once

// Recordings, record files, record file searches and record summaries.

#include "domain/TableMapperClass.h"

class RecordFile;
class RecordFileEx;
class RecordFileSearchParam;
class RecordInfo;
class RecordSummaryInfo;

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
