#pragma once

#include <QString>

#include <array>

// Result code of a data-layer operation, with its language key "RSI_STR" + code.
enum TRSI : quint8 {
    RSI_M_OK = 0,
    RSI_M_Notfind = 1,
    RSI_M_NoPower = 2,
    RSI_M_NotExist = 3,
    RSI_M_DataBaseErr = 4,
    RSI_M_Exist = 5,
    RSI_M_NoUser = 6,
    MSI_M_PasswordErr = 7,
    RSI_M_Other = 8,
};

// Default texts of the result codes 0 to 8.
extern const std::array<const char *, 9> RSIDefaultText;

// The language key of a result code ("RSI_STR" followed by the code).
QString RSIKey(int code);
// The operator text of a result code from the "Application" store; codes outside 0 to 8 give
// the text of code 8.
QString RSIText(int code);

// Time units of the attendance settings (language keys "KQUnitSTR" + 0 to 3).
extern const std::array<const char *, 4> KQUnitText;

// Export kinds 1 to 4 of grid data: save dialog filter and default extension (not translated).
struct RExportKind
{
    const char *Filter;
    const char *DefaultExt;
};
extern const std::array<RExportKind, 4> ExportKinds;
