#pragma once
// The address through which connections to a device are opened.

#include "domain/records/CoreDeviceRecords.h"

// With router mapping on: the router address and the mapped control port; otherwise the
// device address and its port. A host name is resolved; the address keeps the IP version of
// what it resolved to (so a router of the other family is reached over that family), and the
// device address's version when it cannot be resolved (the IP text is then empty and the
// connection attempt fails).
InetAddr deviceConnectAddress(const DeviceInfoEx &device);
