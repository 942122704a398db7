#pragma once
// LoginInfo to the device description a session is created from. Each text is read within its
// field, so a text that fills its field without a zero is cut there rather than read past it.

#include "api/Morvane.h"
#include "domain/records/CoreDeviceRecords.h"

#include <cstring>
#include <string>

template <size_t N> std::string fieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

void loginInfoToDevice(const LoginInfo &info, DeviceInfoEx &out);
