#pragma once

#include "domain/TableMapperClass.h"

class LogRequestParam;

// A request for device log entries; silent reader. The two times are children "StartTime" and
// "EndTime", always written, kept as they were when missing on reading. Also nested by the
// log request and the system log collection records.
class LogRequestParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(LogRequestParam)
};
