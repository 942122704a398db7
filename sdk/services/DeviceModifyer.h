#pragma once
// The network-settings modifier: one request, 32506, by UDP multicast to the device group's port
// 31001 with the device's id, the new host network settings and the user name and password in
// their wire form, and the device's answer awaited on port 31002 of the group. No state is kept
// between calls; the user name and password are never logged.

#include "domain/records/CoreDeviceRecords.h"
#include "protocol/ITransfer.h"

class DeviceModifyer
{
public:
    static constexpr int kRequest = 32506;
    static constexpr int kReply = 32505;
    static constexpr int kGenericReply = 10000;
    static constexpr int kListenPort = 31002;
    static constexpr int kDevicePort = 31001;
    static constexpr int kUnrelatedLimit = 4;

    // The receive time-out of each wait (3000 ms), shortened by tests.
    explicit DeviceModifyer(int receiveTimeoutMs = 3000) : m_receiveTimeoutMs(receiveTimeoutMs) {}

    // Registers the UDP and TCP transfer factories when missing.
    static void prepare();
    // localAddress: the local interface's address text and IP version (1 or 2). 0 or the
    // device's result code when it answered; -217, -2, -203, -663, -234, -233, -501 or a
    // transfer's code otherwise.
    int setHostNetwork(const InetAddr &localAddress, const HostNetwork &settings, const User &credentials,
                       const DeviceId &device);

    // Reads one received message against the request's sequence: 1 when it is the answer (its
    // result in result), 0 when it is unrelated, -233 when it cannot be parsed.
    static int readReply(ByteBuffer &message, uint16_t sequence, int &result);

private:
    int open(const InetAddr &local, SafePointer<ITransfer> &transfer, std::string &adapter);
    int sendRequest(ITransfer &transfer, uint16_t sequence, const HostNetwork &settings, const User &credentials,
                    const DeviceId &device);
    int waitReply(ITransfer &transfer, uint16_t sequence);
    void release(ITransfer &transfer, const std::string &adapter);

    const int m_receiveTimeoutMs;
};
