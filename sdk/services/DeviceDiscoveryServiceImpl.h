#pragma once
// Device discovery, thread "DeviceDiscoveryServiceImpl": a search (30539, no body) by UDP
// multicast from every Ethernet adapter to the group and port P at the search interval, the
// answers read on port P + 1 and each DeviceSummaryInfo handed to the listener (once per device
// while report-once is set). A datagram that cannot be read or parsed is dropped; only a closed
// socket leaves the wait.

#include "base/ListenerInterfaces.h"
#include "domain/records/CoreDeviceRecords.h"
#include "protocol/CommandParam.h"
#include "protocol/ITransfer.h"
#include "protocol/SocketReadSelect.h"
#include "services/ServiceWorker.h"

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct DiscoveryTimings
{
    int waitMs = 2000;    // the wait on the receive sockets
    int receiveMs = 1000; // reading one datagram
    int pauseMs = 200;    // a turn while searching is off
};

class DeviceDiscoveryServiceImpl : public std::enable_shared_from_this<DeviceDiscoveryServiceImpl>
{
public:
    static constexpr int kSearch = 30539;

    // Devices remembered while report-once is set: above it the oldest is forgotten (and may be
    // reported again), so that answers from anyone on the network cannot grow the list.
    static constexpr size_t kMaxReportedDevices = 4096;

    explicit DeviceDiscoveryServiceImpl(const DiscoveryTimings &timings = DiscoveryTimings());
    ~DeviceDiscoveryServiceImpl();

    void setAdapterNames(const std::vector<std::string> &names);
    void setGroupAddress(const InetAddr &group);
    void setReportOnce(int flag);
    void setSearchInterval(int seconds);
    void setListener(std::shared_ptr<IDeviceDiscoveryListener> listener);
    // A non-zero flag also forgets the devices already reported.
    void setSearchFlag(uint8_t flag);

    // 0, -11 running, -12 no thread, -661 no adapter, group or listener, or a transfer's code.
    int start();
    void stop();
    bool isRunning() const { return m_worker.isRunning(); }

    bool turn();
    // One parsed answer (or none after a failure): 0, or -661 without a DeviceSummaryInfo.
    int handleCommand(const SafePointer<CommandParam> &command);
    // A datagram as received: parsed and handled; -404 when it cannot be parsed.
    int handleDatagram(ByteBuffer &datagram);
    int sendSearch();
    size_t reportedCount();
    size_t receiveSocketCount();

private:
    struct Opened
    {
        SafePointer<ITransfer> transfer;
        std::string adapter;
    };
    int openTransfers();
    int openTransfer(const std::string &adapter, const InetAddr &address, bool receiver, SafePointer<ITransfer> &out);
    void closeTransfers();

    const DiscoveryTimings m_timings;
    std::recursive_mutex m_lock; // configuration, maps, reported list
    std::shared_ptr<IDeviceDiscoveryListener> m_listener;
    SocketReadSelect m_select;
    std::map<int, Opened> m_receivers;
    std::map<int, Opened> m_senders;
    std::vector<std::string> m_adapters;
    int m_reportOnce = 0;
    InetAddr m_group;
    int m_intervalSeconds = 10;
    bool m_searched = false;
    std::chrono::steady_clock::time_point m_lastSearch;
    RecordList<DeviceSummaryInfo> m_reported;
    bool m_reportedFullLogged = false; // the bound's line is written once per list
    std::atomic<uint8_t> m_searchFlag{1};
    ServiceWorker m_worker{"DeviceDiscoveryServiceImpl"};
};
