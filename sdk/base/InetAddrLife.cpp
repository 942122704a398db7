// The life cycle of the address record, compiled once and exported (the address tools' callers
// outside the library build such records); here, beside the sockets that use it.
#include "domain/records/CoreDeviceIdentityRecords.h"

InetAddr::InetAddr() = default;
InetAddr::InetAddr(const InetAddr &other) = default;
InetAddr &InetAddr::operator=(const InetAddr &other) = default;
InetAddr::~InetAddr() = default;
