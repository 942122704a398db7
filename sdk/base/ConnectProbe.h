// Checks many addresses at once for an accepting TCP port: one non-blocking
// connect per address, all waited for together, 64 at a time.
#ifndef MORVANE_BASE_CONNECTPROBE_H
#define MORVANE_BASE_CONNECTPROBE_H

#include "domain/records/CoreDeviceRecords.h"

#include <functional>
#include <map>
#include <vector>

class ConnectProbe
{
public:
    ConnectProbe();
    ~ConnectProbe();

    ConnectProbe(const ConnectProbe &) = delete;
    ConnectProbe &operator=(const ConnectProbe &) = delete;

    // Opens a TCP socket of the address's version; false when that fails.
    bool add(const InetAddr &addr);
    // Connects every candidate and waits up to timeout ms per batch of 64
    // (negative: without limit); answers the number of reachable addresses.
    // With stopped given, it is asked every 50 ms, and true ends the probe at once
    // with the addresses found so far.
    int probe(int timeout, const std::function<bool()> &stopped = {});
    void closeAll();

    std::map<int, InetAddr> candidates; // by socket handle
    std::vector<InetAddr> reachable;    // in the order found
};

#endif // MORVANE_BASE_CONNECTPROBE_H
