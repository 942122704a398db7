// English texts of the library's error codes.
#ifndef MORVANE_BASE_ERRORINFO_H
#define MORVANE_BASE_ERRORINFO_H

#include <cstdint>
#include <string>

class ZQMutex;

struct ErrorEntry
{
    int32_t code;
    char text[128];
};

struct ErrorTable
{
    const ErrorEntry *entries;
    int count;
};

// The seven tables in search order: general, command, network, files and
// ports, database, device and media, recording and storage.
const ErrorTable *errorTables(int &tableCount);

class ErrorInfo
{
public:
    ErrorInfo();
    ~ErrorInfo();

    ErrorInfo(const ErrorInfo &) = delete;
    ErrorInfo &operator=(const ErrorInfo &) = delete;

    // The text of the first entry with this code, else "Unknown Error.".
    std::string getMessage(int code);

private:
    std::string message;
    ZQMutex *lock;
};

// The text of a code from the process-wide ErrorInfo.
std::string getErrorText(int code);

#endif // MORVANE_BASE_ERRORINFO_H
