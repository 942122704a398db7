#include "services/DeviceDiscoveryServiceImpl.h"

#include "base/DebugPrint.h"
#include "base/Socket.h"
#include "domain/DomainContainer.h"
#include "protocol/SDKCommandParser.h"
#include "protocol/TransferFactoryMap.h"
#include "services/MulticastAdapters.h"

#include <algorithm>

namespace {
constexpr int kUnknown = -661;
constexpr int kRunning = -11;
constexpr int kNoThread = -12;
constexpr int kReadable = 2;
constexpr int kNoData = 0;
constexpr int kTimeout = -213;
constexpr int kParseFailed = -404;
constexpr int kSendTimeoutMs = 3000;
constexpr int kReceiveBuffer = 1048576;

int socketOf(ITransfer &transfer)
{
    Socket *socket = transfer.getSocket();
    return socket ? socket->getHandle() : -1;
}
} // namespace

DeviceDiscoveryServiceImpl::DeviceDiscoveryServiceImpl(const DiscoveryTimings &timings) : m_timings(timings)
{
    m_group.setIP("234.5.6.7");
    m_group.setPORT(31001);
    m_group.setIPProtoVer(1);
    registerUDPTransferFactory();
}

DeviceDiscoveryServiceImpl::~DeviceDiscoveryServiceImpl()
{
    m_worker.stop();
    closeTransfers();
}

void DeviceDiscoveryServiceImpl::setAdapterNames(const std::vector<std::string> &names)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_adapters = names;
}

void DeviceDiscoveryServiceImpl::setGroupAddress(const InetAddr &group)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_group = group;
}

void DeviceDiscoveryServiceImpl::setReportOnce(int flag)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_reportOnce = flag;
}

void DeviceDiscoveryServiceImpl::setSearchInterval(int seconds)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_intervalSeconds = seconds;
}

void DeviceDiscoveryServiceImpl::setListener(std::shared_ptr<IDeviceDiscoveryListener> listener)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_listener = std::move(listener);
}

void DeviceDiscoveryServiceImpl::setSearchFlag(uint8_t flag)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_searchFlag = flag;
    if (flag != 0) {
        m_reported.clear();
        m_reportedFullLogged = false;
    }
}

size_t DeviceDiscoveryServiceImpl::reportedCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_reported.size();
}

size_t DeviceDiscoveryServiceImpl::receiveSocketCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_receivers.size();
}

int DeviceDiscoveryServiceImpl::start()
{
    if (m_worker.isRunning())
        return kRunning;
    if (const int r = openTransfers(); r != 0)
        return r;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_searched = false; // the first turn searches
    }
    std::shared_ptr<DeviceDiscoveryServiceImpl> self = shared_from_this();
    return m_worker.start([self] { return self->turn(); }) ? 0 : kNoThread;
}

void DeviceDiscoveryServiceImpl::stop()
{
    m_worker.stop();
    if (!m_worker.onWorkerThread())
        closeTransfers();
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_reported.clear();
    m_reportedFullLogged = false;
}

int DeviceDiscoveryServiceImpl::openTransfer(const std::string &adapter, const InetAddr &address, bool receiver,
                                             SafePointer<ITransfer> &out)
{
    const int version = address.getIPProtoVer() == 2 ? 2 : 1;
    ITransfer *made = nullptr;
    {
        // The factories go with the static objects at the process's end.
        const SingltonUse use;
        if (!use.admitted())
            return -6;
        ITransferFactory *factory = TransferFactoryMap::getInstance()->getFactory(kUDPTransferType);
        if (!factory)
            return -217;
        try {
            made = factory->createTransfer(version);
        } catch (...) {
            return -202;
        }
    }
    if (!made)
        return -2;
    const SafePointer<ITransfer> transfer(made);
    if (const int r = transfer->open(); r != 0)
        return r;
    transfer->setReuseAddress(true);
    const int socket = socketOf(*transfer);
    InetAddr local;
    local.setPORT(address.getPORT());
    local.setIPProtoVer(version);
    if (version == 1) {
        const std::vector<std::string> addresses = listAdapterAddresses(adapter);
        if (addresses.empty()) {
            transfer->close();
            return -214;
        }
        // Group traffic reaches no socket bound to a unicast address: answers are read on the
        // any address, searches leave from the adapter's address.
        local.setIP(receiver ? "0.0.0.0" : addresses.front());
    } else {
        local.setIP("::");
    }
    if (transfer->bind(local) != 0) {
        debugPrint(1, __FILE__, "DeviceDiscoveryServiceImpl::openTransfer bind() error iiiiiiiiiiii \n");
        transfer->close();
        return -203;
    }
    if (version == 1)
        multicast::ownMembershipsOnly(socket);
    multicast::sendFrom(socket, version, adapter);
    if (!multicast::join(socket, version, address.getIP(), adapter)) {
        transfer->close();
        return -215;
    }
    transfer->setReceiveBufferSize(kReceiveBuffer);
    out = transfer;
    return 0;
}

int DeviceDiscoveryServiceImpl::openTransfers()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_adapters.empty() || (m_group.getIP().empty() && m_group.getPORT() == 0) || !m_listener)
        return kUnknown;
    InetAddr receive = m_group;
    receive.setPORT(uint16_t(m_group.getPORT() + 1));
    for (const std::string &adapter : m_adapters) {
        SafePointer<ITransfer> sender;
        if (const int r = openTransfer(adapter, m_group, false, sender); r != 0)
            return r;
        SafePointer<ITransfer> receiver;
        if (const int r = openTransfer(adapter, receive, true, receiver); r != 0) {
            m_senders[socketOf(*sender)] = {sender, adapter};
            return r;
        }
        m_senders[socketOf(*sender)] = {sender, adapter};
        const int socket = socketOf(*receiver);
        m_select.addSocket(socket);
        m_receivers[socket] = {receiver, adapter};
    }
    return 0;
}

void DeviceDiscoveryServiceImpl::closeTransfers()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const int version = m_group.getIPProtoVer() == 2 ? 2 : 1;
    for (auto *map : {&m_receivers, &m_senders}) {
        for (auto &entry : *map) {
            m_select.removeSocket(entry.first);
            // The group this service joined, on the adapter it joined it on.
            multicast::leave(entry.first, version, m_group.getIP(), entry.second.adapter);
            entry.second.transfer->close();
        }
        map->clear();
    }
    m_select.clearSockets();
}

int DeviceDiscoveryServiceImpl::sendSearch()
{
    const SafePointer<CommandParam> command(new SDKCommandParam);
    SDKCommandHeadInfo head;
    head.setCommandId(kSearch);
    head.setSessionId(0);
    head.setSequence(0);
    static_cast<SDKCommandParam &>(*command).setHead(head);
    ByteBuffer bytes;
    SDKCommandParser parser;
    if (!parser.createCommand(command, bytes))
        return -401;
    std::vector<SafePointer<ITransfer>> senders;
    InetAddr group;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        for (auto &entry : m_senders)
            senders.push_back(entry.second.transfer);
        group = m_group;
    }
    for (const SafePointer<ITransfer> &sender : senders)
        sender->sendCommand(bytes, group, kSendTimeoutMs);
    return 0;
}

bool DeviceDiscoveryServiceImpl::turn()
{
    if (m_searchFlag == 0) {
        m_worker.sleepMs(m_timings.pauseMs);
        return true;
    }
    bool due = false;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_receivers.empty())
            return false;
        const auto now = std::chrono::steady_clock::now();
        due = !m_searched || now - m_lastSearch >= std::chrono::seconds(m_intervalSeconds);
        if (due) {
            m_searched = true;
            m_lastSearch = now;
        }
    }
    if (due)
        sendSearch();
    const int n = m_select.waitReadable(m_timings.waitMs);
    for (int k = 0; k < n; ++k) {
        if (!m_worker.isRunning())
            return false;
        int state = 0;
        const int socket = m_select.checkSocket(k, state);
        if (state == kNoData) {
            debugPrint(2, __FILE__, "socket have no data\n");
            continue;
        }
        if (state != kReadable)
            continue; // closed: the set has dropped it
        SafePointer<ITransfer> receiver;
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            const auto found = m_receivers.find(socket);
            if (found == m_receivers.end())
                continue;
            receiver = found->second.transfer;
        }
        ByteBuffer datagram;
        InetAddr sender;
        const int r = receiver->receiveCommand(datagram, m_timings.receiveMs, sender);
        if (r != 0)
            continue; // a time-out, or a datagram too large: dropped, the socket stays
        const int handled = handleDatagram(datagram);
        debugPrint(3, __FILE__, "RecordTransferThread::run handleCommand, nRet = %d\n", handled);
    }
    return true;
}

int DeviceDiscoveryServiceImpl::handleDatagram(ByteBuffer &datagram)
{
    SDKCommandParser parser;
    SafePointer<CommandParam> command;
    bool parsed = false;
    try {
        parsed = parser.parseCommand(datagram, command);
    } catch (...) {
        parsed = false;
    }
    if (!parsed) {
        handleCommand(SafePointer<CommandParam>());
        return kParseFailed;
    }
    return handleCommand(command);
}

int DeviceDiscoveryServiceImpl::handleCommand(const SafePointer<CommandParam> &command)
{
    const auto *param = dynamic_cast<const SDKCommandParam *>(command.get());
    DeviceSummaryInfo device;
    if (!param || !findDomain(param->getDomains(), device))
        return kUnknown;
    std::shared_ptr<IDeviceDiscoveryListener> listener;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_reportOnce != 0) {
            if (std::find(m_reported.begin(), m_reported.end(), device) != m_reported.end())
                return 0;
            if (m_reported.size() >= kMaxReportedDevices) {
                m_reported.erase(m_reported.begin());
                if (!m_reportedFullLogged) {
                    m_reportedFullLogged = true;
                    debugPrint(1, __FILE__,
                               "DeviceDiscoveryServiceImpl: more than %zu devices reported, the oldest are "
                               "forgotten\n",
                               kMaxReportedDevices);
                }
            }
            m_reported.push_back(device);
        }
        listener = m_listener;
    }
    // Called outside the lock: the listener may change the service's settings or stop it.
    if (listener)
        listener->onDeviceDiscovered(&device);
    return 0;
}
