// Request/reply round trips of one session over loopback against a minimal in-process device,
// and a bare blocking-socket ping-pong of the same byte counts, in the same run.
//
// The device answers every request at once with the prepared reply (command 10000, the
// request's session id and sequence, a Result of 0). Counters: round trips per second, and the
// process CPU per round trip (the device's thread included, in both cases alike).

#include "domain/records/ProtocolRecords.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKCommandParser.h"
#include "protocol/SDKSession.h"
#include "protocol/TransferFactoryMap.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

namespace {
bool readExact(int fd, char *buffer, size_t count)
{
    size_t got = 0;
    while (got < count) {
        const ssize_t n = ::recv(fd, buffer + got, count - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const char *bytes, size_t count)
{
    size_t sent = 0;
    while (sent < count) {
        const ssize_t n = ::send(fd, bytes + sent, count - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

void noDelay(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

double processCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A loopback listener whose one connection is served by a thread running `serve`.
class Device
{
public:
    template <class Serve> explicit Device(Serve serve)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(m_listener, 1);
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this, serve] {
            const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                return;
            noDelay(fd);
            serve(fd);
            ::close(fd);
        });
    }
    ~Device()
    {
        m_thread.join();
        ::close(m_listener);
    }
    int port() const { return m_port; }

private:
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

std::string messageOf(int32_t commandId, uint16_t sequence, DomainList records)
{
    auto *command = new SDKCommandParam;
    SDKCommandHeadInfo head;
    head.setCommandId(commandId);
    head.setSequence(sequence);
    command->setHead(head);
    command->setDomains(records);
    SDKCommandParser parser;
    ByteBuffer out;
    parser.createCommand(SafePointer<CommandParam>(command), out);
    return std::string(reinterpret_cast<const char *>(out.getReadPtr()), out.getLength());
}

// The prepared reply, and the request a session sends, as bytes.
const std::string &replyBytes()
{
    static const std::string bytes = [] {
        auto *result = new EtResult;
        result->setCode(0);
        return messageOf(10000, 0, {SafePointer<BaseDomain>(result)});
    }();
    return bytes;
}

DomainList keepAliveRequest()
{
    auto *id = new EtSessionId;
    id->setSessionId(0);
    return {SafePointer<BaseDomain>(id)};
}

const std::string &requestBytes()
{
    static const std::string bytes = messageOf(11007, 0, keepAliveRequest());
    return bytes;
}

// Answers every command message with the prepared reply under the request's sequence.
void serveCommands(int fd)
{
    std::string reply = replyBytes();
    std::string payload;
    char head[kCommandHeadLength];
    while (readExact(fd, head, sizeof head)) {
        SDKCommandHeadInfo request;
        if (!decodeHead(reinterpret_cast<const uint8_t *>(head), sizeof head, request))
            return;
        payload.resize(static_cast<size_t>(request.getPayloadLength()));
        if (!readExact(fd, payload.data(), payload.size()))
            return;
        SDKCommandHeadInfo answer;
        decodeHead(reinterpret_cast<const uint8_t *>(reply.data()), reply.size(), answer);
        answer.setSequence(request.getSequence());
        answer.setSessionId(request.getSessionId());
        uint8_t bytes[kCommandHeadLength];
        encodeHeadBytes(answer, bytes);
        std::memcpy(reply.data(), bytes, sizeof bytes);
        if (!writeAll(fd, reply.data(), reply.size()))
            return;
    }
}

void report(benchmark::State &state, double cpuSeconds)
{
    const double trips = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["round_trips_per_s"] = benchmark::Counter(trips, benchmark::Counter::kIsRate);
    state.counters["process_cpu_us_per_trip"] = trips > 0 ? cpuSeconds * 1e6 / trips : 0;
    state.counters["request_bytes"] = static_cast<double>(requestBytes().size());
    state.counters["reply_bytes"] = static_cast<double>(replyBytes().size());
}

void BM_SessionRoundTrip(benchmark::State &state)
{
    registerTransferFactories();
    Device device(serveCommands);
    DeviceInfoEx info;
    InetAddr address;
    address.setIP("127.0.0.1");
    address.setPORT(static_cast<uint16_t>(device.port()));
    address.setIPProtoVer(1);
    info.setDeviceAddr(address);
    SafePointer<ITransfer> transfer;
    if (createConnectedTransferRef(info, kTCPTransferType, transfer, 3000) != 0) {
        state.SkipWithError("no connection to the device");
        return;
    }
    transfer->setHeadParser(SafePointer<ICommandHeadParser>(createHeadParser(kSDKHeadType)));
    {
        SDKSession session;
        session.setDeviceInfo(info);
        session.setTransfer(transfer);
        const DomainList request = keepAliveRequest();
        const double cpuBefore = processCpuSeconds();
        for (auto _ : state) {
            DomainList replies;
            const int result = session.sendCommand(11007, request, replies);
            if (result != 0) {
                state.SkipWithError("exchange failed");
                break;
            }
            benchmark::DoNotOptimize(replies.data());
        }
        report(state, processCpuSeconds() - cpuBefore);
        session.close();
    }
}
BENCHMARK(BM_SessionRoundTrip)->UseRealTime();

// The same byte counts over a bare blocking socket: write the request, read the reply.
void BM_BareSocketPingPong(benchmark::State &state)
{
    const size_t requestSize = requestBytes().size();
    const std::string reply = replyBytes();
    Device device([&](int fd) {
        std::string request(requestSize, '\0');
        while (readExact(fd, request.data(), request.size()))
            if (!writeAll(fd, reply.data(), reply.size()))
                return;
    });
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(device.port()));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        state.SkipWithError("no connection");
        ::close(fd);
        return;
    }
    noDelay(fd);
    const std::string request = requestBytes();
    std::string answer(reply.size(), '\0');
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        if (!writeAll(fd, request.data(), request.size()) || !readExact(fd, answer.data(), answer.size())) {
            state.SkipWithError("ping-pong failed");
            break;
        }
    }
    report(state, processCpuSeconds() - cpuBefore);
    ::close(fd);
}
BENCHMARK(BM_BareSocketPingPong)->UseRealTime();
} // namespace
