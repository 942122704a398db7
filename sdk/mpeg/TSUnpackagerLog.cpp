#include "mpeg/TSUnpackagerLog.h"

#include "base/ZQLogger.h"

namespace {
constexpr int kLogSizeLimit = 122880;
constexpr int kLogFileCount = 4;
} // namespace

void tsUnpackagerLog(const char *className, const char *operation, const std::string &message)
{
    static const std::string path = libraryLogPath("TS_Unpackager_log.log");
    const std::string text = std::string("(") + operation + ") : " + message + "  ";
    writeLog(path.c_str(), className, text.c_str(), kLogSizeLimit, kLogFileCount);
}
