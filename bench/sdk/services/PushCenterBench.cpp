// Pushed alarms from 128 in-process devices into one message center, and into one alarm center,
// against a bare poll loop that reads and parses the same messages with the library's command
// parser in the same run. Goal: the centers within 1.5x of the bare loop, and at least 20,000
// alarms per second delivered (run pinned to one core: taskset -c N).
//
// The devices are a small in-process stand-in written here: they answer login, data channel,
// consumer and subscription requests and then write pre-built alarm messages on the data
// connections as fast as the sockets take them. Both sides get the same bytes over loopback TCP
// from the same writer, built before the clock starts.

#include "domain/DomainContainer.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "protocol/CommandParam.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKCommandParser.h"
#include "services/CMSAlarmCenter2.h"
#include "services/SDKMessageCenter.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr int kDevices = 128;
constexpr int kAlarmsPerDevice = 200;

std::string hostOf(int device)
{
    return "127.0.1." + std::to_string(device + 1);
}

std::string bytesOf(ByteBuffer &b)
{
    return std::string(reinterpret_cast<const char *>(b.getReadPtr()), b.getLength());
}

template <class T> SafePointer<BaseDomain> shared(const T &r)
{
    return SafePointer<BaseDomain>(new T(r));
}

std::string message(int commandId, const DomainList &records, int sessionId = 0, uint16_t sequence = 0)
{
    auto *command = new SDKCommandParam;
    SDKCommandHeadInfo head;
    head.setCommandId(commandId);
    head.setSessionId(sessionId);
    head.setSequence(sequence);
    command->setHead(head);
    command->setDomains(records);
    ByteBuffer out;
    SDKCommandParser().createCommand(SafePointer<CommandParam>(command), out);
    return bytesOf(out);
}

std::string alarmMessage(int commandId, int device)
{
    AlarmInfo a;
    a.setDeviceId("BENCH-" + std::to_string(device));
    a.setDeviceIp("127.0.0.1");
    a.setMajorType(1);
    a.setMinorType(1);
    a.setAlarmFlag(2); // an end: nothing stays in the active-alarm table
    a.setSourceName("Input 1");
    return message(commandId, {shared(a)});
}

bool readAll(int fd, char *to, size_t n)
{
    while (n > 0) {
        const ssize_t got = ::recv(fd, to, n, 0);
        if (got <= 0)
            return false;
        to += got;
        n -= size_t(got);
    }
    return true;
}

bool writeAll(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

std::string repeated(const std::string &one, int n)
{
    std::string all;
    all.reserve(one.size() * size_t(n));
    for (int i = 0; i < n; ++i)
        all += one;
    return all;
}

// Pre-built bytes for each writing socket.
using Batches = std::vector<std::pair<int, std::string>>;

// The devices' side of every measurement, the bare loop's included: all connections written in
// turn, at most 16 KiB per send, without blocking, until every batch is out.
void pushAll(const Batches &batches)
{
    std::vector<size_t> sent(batches.size(), 0);
    for (bool more = true; more;) {
        more = false;
        for (size_t i = 0; i < batches.size(); ++i) {
            const std::string &b = batches[i].second;
            if (sent[i] >= b.size())
                continue;
            const ssize_t w = ::send(batches[i].first, b.data() + sent[i], std::min<size_t>(b.size() - sent[i], 16384),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (w > 0)
                sent[i] += size_t(w);
            more = more || sent[i] < b.size();
        }
        if (more)
            std::this_thread::yield();
    }
}

// One message from a stream: head and payload; false when the stream ends.
bool readMessage(int fd, std::string &out)
{
    char head[kCommandHeadLength];
    if (!readAll(fd, head, sizeof head))
        return false;
    const uint32_t length = uint32_t(uint8_t(head[16])) << 24 | uint32_t(uint8_t(head[17])) << 16 |
                            uint32_t(uint8_t(head[18])) << 8 | uint8_t(head[19]);
    out.assign(head, sizeof head);
    out.resize(sizeof head + length);
    return readAll(fd, out.data() + sizeof head, length);
}

// The in-process devices: one listening port each, served by one thread.
class Devices
{
public:
    explicit Devices(int alarmCommand) : m_alarmCommand(alarmCommand)
    {
        for (int k = 0; k < kDevices; ++k) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            // A loopback address of its own: the alarm center lists one device per address text.
            inet_pton(AF_INET, hostOf(k).c_str(), &a.sin_addr);
            ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
            ::listen(fd, 16);
            socklen_t len = sizeof a;
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
            m_listeners.push_back(fd);
            m_ports.push_back(ntohs(a.sin_port));
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~Devices()
    {
        m_stop = true;
        m_thread.join();
        for (int fd : m_listeners)
            ::close(fd);
        for (auto &c : m_conns)
            ::close(c.first);
    }
    int port(int k) const { return m_ports[size_t(k)]; }
    size_t consumers()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_consumerConns.size();
    }
    // n alarms for every bound data connection, built before the clock starts.
    Batches batches(int n)
    {
        Batches out;
        std::lock_guard<std::mutex> g(m_lock);
        for (const auto &c : m_consumerConns)
            out.push_back({c.first, repeated(alarmMessage(m_alarmCommand, c.second), n)});
        return out;
    }

private:
    void serve()
    {
        while (!m_stop) {
            std::vector<pollfd> fds;
            for (int fd : m_listeners)
                fds.push_back({fd, POLLIN, 0});
            for (const auto &c : m_conns)
                fds.push_back({c.first, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 50) <= 0)
                continue;
            for (size_t i = 0; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                if (i < m_listeners.size()) {
                    const int c = ::accept(fds[i].fd, nullptr, nullptr);
                    if (c >= 0) {
                        int one = 1;
                        ::setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                        m_conns[c] = int(i);
                    }
                    continue;
                }
                answer(fds[i].fd);
            }
        }
    }

    void drop(int fd)
    {
        ::close(fd);
        m_conns.erase(fd);
        std::lock_guard<std::mutex> g(m_lock);
        m_consumerConns.erase(fd);
        for (auto it = m_channels.begin(); it != m_channels.end();)
            it = it->second == fd ? m_channels.erase(it) : std::next(it);
    }

    void answer(int fd)
    {
        std::string request;
        if (!readMessage(fd, request)) {
            drop(fd);
            return;
        }
        ByteBuffer in;
        in.alloc(int(request.size()));
        in.append(reinterpret_cast<const uint8_t *>(request.data()), unsigned(request.size()));
        SafePointer<CommandParam> parsed;
        if (!SDKCommandParser().parseCommand(in, parsed))
            return;
        const auto &cmd = static_cast<const SDKCommandParam &>(*parsed);
        const int id = cmd.getHead().getCommandId();
        const uint16_t seq = cmd.getHead().getSequence();
        const int sid = cmd.getHead().getSessionId();
        EtResult ok;
        ok.setCode(0);
        DomainList reply{shared(ok)};
        int replyId = 10000;
        if (id == 11001) {
            EtSessionId s;
            s.setSessionId(7);
            reply.push_back(shared(s));
            replyId = 11002;
        } else if (id == 12005) {
            EtDataChannelId c;
            c.setId(++m_lastChannel);
            reply.push_back(shared(c));
            replyId = 12006;
            std::lock_guard<std::mutex> g(m_lock);
            m_channels[m_lastChannel] = fd;
        } else if (id == 42523 || id == 17007) {
            EtDataChannelId c;
            findDomain(cmd.getDomains(), c);
            EtConsumerId consumer;
            consumer.setId(c.getId());
            reply.push_back(shared(consumer));
            replyId = id + 1;
            std::lock_guard<std::mutex> g(m_lock);
            const auto ch = m_channels.find(c.getId());
            if (ch != m_channels.end())
                m_consumerConns[ch->second] = m_conns[fd];
        }
        writeAll(fd, message(replyId, reply, sid, seq));
    }

    const int m_alarmCommand;
    std::vector<int> m_listeners;
    std::vector<int> m_ports;
    std::map<int, int> m_conns; // socket -> device
    std::mutex m_lock;
    std::map<int, int> m_channels;      // data channel id -> socket
    std::map<int, int> m_consumerConns; // data socket -> device
    int m_lastChannel = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

DeviceInfoEx deviceAt(int port, int k)
{
    DeviceInfoEx d;
    InetAddr a;
    a.setIP(hostOf(k));
    a.setPORT(uint16_t(port));
    a.setIPProtoVer(1);
    d.setDeviceAddr(a);
    d.setUserID("admin");
    d.setPassword("admin");
    d.setDeviceID("BENCH-" + std::to_string(k));
    return d;
}

// Counts delivered alarms; the measuring thread sleeps until the count it waits for is reached
// and is woken once, so that it takes no turns from the center on the shared core (the bare loop
// has no such watcher).
struct Counter : AlarmSourceListener
{
    std::atomic<long> count{0};
    std::atomic<long> target{std::numeric_limits<long>::max()};
    std::mutex lock;
    std::condition_variable reached;

    int onAlarm(AlarmInfo *) override
    {
        if (++count >= target.load(std::memory_order_relaxed)) {
            std::lock_guard<std::mutex> g(lock);
            reached.notify_all();
        }
        return 0;
    }
    // Sets the count to wait for; call before the alarms are pushed.
    long expect(long more)
    {
        target = count + more;
        return target;
    }
    void wait()
    {
        std::unique_lock<std::mutex> g(lock);
        reached.wait_for(g, std::chrono::seconds(60), [this] { return count >= target; });
    }
};

void report(benchmark::State &state, long alarms, double seconds)
{
    state.SetIterationTime(seconds);
    state.counters["alarms_per_s"] = benchmark::Counter(double(alarms) / seconds);
}

void BM_MessageCenter(benchmark::State &state)
{
    Devices devices(41007);
    auto counter = std::make_shared<Counter>();
    MessageCenterTimings t;
    SDKMessageCenter center(t);
    center.setAlarmSourceListener(counter, true);
    for (int k = 0; k < kDevices; ++k)
        center.addDevice(deviceAt(devices.port(k), k));
    center.open();
    while (center.receiver().liveCount() < size_t(kDevices) || devices.consumers() < size_t(kDevices))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Built once, as the bare loop's.
    const Batches batches = devices.batches(kAlarmsPerDevice);
    for (auto _ : state) {
        counter->expect(long(kDevices) * kAlarmsPerDevice);
        const auto start = std::chrono::steady_clock::now();
        pushAll(batches);
        counter->wait();
        report(state, long(kDevices) * kAlarmsPerDevice,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    center.close();
}

void BM_AlarmCenter(benchmark::State &state)
{
    Devices devices(17009);
    auto counter = std::make_shared<Counter>();
    AlarmCenterTimings t;
    // The receive turn's pause is what limits an alarm center (one alarm per device per turn):
    // it is measured without it; every other wait, the connect thread's pause included, keeps
    // its value.
    t.turnSleepMs = int(state.range(0));
    CMSAlarmCenter2 center(t);
    center.setAlarmListener(counter);
    for (int k = 0; k < kDevices; ++k)
        center.addDeviceInfo(deviceAt(devices.port(k), k));
    center.open();
    while (center.receiveThread().sessionCount() < size_t(kDevices) || devices.consumers() < size_t(kDevices))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int perDevice = t.turnSleepMs > 0 ? 2 : kAlarmsPerDevice;
    const Batches batches = devices.batches(perDevice);
    for (auto _ : state) {
        counter->expect(long(kDevices) * perDevice);
        const auto start = std::chrono::steady_clock::now();
        pushAll(batches);
        counter->wait();
        report(state, long(kDevices) * perDevice,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    center.close();
}

// The bare loop: the same messages from the same writer on 128 loopback TCP connections (device
// side with TCP_NODELAY, as the devices above), one poll over all, each message read and parsed by
// the library's command parser into the same record.
void BM_BarePollLoop(benchmark::State &state)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::listen(listener, kDevices);
    socklen_t len = sizeof a;
    ::getsockname(listener, reinterpret_cast<sockaddr *>(&a), &len);
    std::vector<int> readers, writers;
    for (int k = 0; k < kDevices; ++k) {
        const int r = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(r, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
            state.SkipWithError("loopback connect failed");
            return;
        }
        const int w = ::accept(listener, nullptr, nullptr);
        int one = 1;
        ::setsockopt(w, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        readers.push_back(r);
        writers.push_back(w);
    }
    ::close(listener);
    Batches batches;
    for (int k = 0; k < kDevices; ++k)
        batches.push_back({writers[size_t(k)], repeated(alarmMessage(41007, k), kAlarmsPerDevice)});
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::thread writer([&] { pushAll(batches); });
        long parsed = 0;
        const long target = long(kDevices) * kAlarmsPerDevice;
        std::vector<pollfd> fds;
        for (int fd : readers)
            fds.push_back({fd, POLLIN, 0});
        std::string bytes;
        SDKCommandParser parser;
        while (parsed < target && ::poll(fds.data(), fds.size(), 1000) > 0) {
            for (pollfd &p : fds) {
                if (!(p.revents & POLLIN) || !readMessage(p.fd, bytes))
                    continue;
                ByteBuffer in;
                in.alloc(int(bytes.size()));
                in.append(reinterpret_cast<const uint8_t *>(bytes.data()), unsigned(bytes.size()));
                SafePointer<CommandParam> command;
                AlarmInfo alarm;
                if (parser.parseCommand(in, command) &&
                    findDomain(static_cast<const SDKCommandParam &>(*command).getDomains(), alarm))
                    ++parsed;
            }
        }
        writer.join();
        report(state, parsed, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    for (int fd : readers)
        ::close(fd);
    for (int fd : writers)
        ::close(fd);
}
} // namespace

BENCHMARK(BM_BarePollLoop)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MessageCenter)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlarmCenter)->Arg(0)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlarmCenter)->Arg(300)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
