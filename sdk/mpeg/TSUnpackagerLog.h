#pragma once
// The transport stream reader's diagnostics log: "TS_Unpackager_log.log" in the library's log
// folder (122,880 bytes, 4 files), one line per message named after the class, the text
// "(operation) : message  ".

#include <string>

void tsUnpackagerLog(const char *className, const char *operation, const std::string &message);
