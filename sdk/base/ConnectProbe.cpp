#include "base/ConnectProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

const int kBatch = 64;

bool startConnect(int fd, const InetAddr &addr)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)
        return false;
    addrinfo hints{};
    hints.ai_family = addr.getIPProtoVer() == 2 ? AF_INET6 : AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST;
    char service[16];
    std::snprintf(service, sizeof service, "%d", (int)addr.getPORT());
    addrinfo *res = nullptr;
    if (getaddrinfo(addr.getIP().c_str(), service, &hints, &res) != 0 || !res)
        return false;
    // The outcome is read from the wait below.
    (void)::connect(fd, res->ai_addr, res->ai_addrlen);
    freeaddrinfo(res);
    return true;
}

// A connection counts once it has a peer.
bool isConnected(int fd)
{
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    return getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &len) == 0;
}

} // namespace

ConnectProbe::ConnectProbe() = default;

ConnectProbe::~ConnectProbe()
{
    closeAll();
}

bool ConnectProbe::add(const InetAddr &addr)
{
    const int family = addr.getIPProtoVer() == 2 ? AF_INET6 : AF_INET;
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    candidates[fd] = addr;
    return true;
}

int ConnectProbe::probe(int timeout, const std::function<bool()> &stopped)
{
    constexpr int kStopSliceMs = 50;
    int limit = kBatch;
    int started = 0;
    std::vector<pollfd> waiting;
    size_t visited = 0;
    for (const auto &[fd, addr] : candidates) {
        ++visited;
        if (startConnect(fd, addr)) {
            if ((int)waiting.size() < kBatch)
                waiting.push_back(pollfd{fd, POLLIN | POLLOUT, 0});
            ++started;
        }
        if (started < limit && visited < candidates.size())
            continue;
        if (!waiting.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // One time-out for the whole batch.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
            while (!waiting.empty()) {
                int wait = -1;
                if (timeout >= 0) {
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now());
                    wait = left.count() > 0 ? (int)left.count() : 0;
                }
                const bool sliced = stopped && (wait < 0 || wait > kStopSliceMs);
                const int rc = ::poll(waiting.data(), waiting.size(), sliced ? kStopSliceMs : wait);
                if (stopped && stopped())
                    return (int)reachable.size();
                if (rc == 0 && sliced)
                    continue;
                if (rc <= 0)
                    break;
                std::vector<pollfd> rest;
                for (const pollfd &p : waiting) {
                    if (p.revents == 0) {
                        rest.push_back(pollfd{p.fd, p.events, 0});
                        continue;
                    }
                    if (isConnected(p.fd))
                        reachable.push_back(candidates[p.fd]);
                }
                waiting.swap(rest);
            }
        }
        waiting.clear();
        limit += kBatch;
    }
    return (int)reachable.size();
}

void ConnectProbe::closeAll()
{
    for (const auto &entry : candidates)
        ::close(entry.first);
    candidates.clear();
}
