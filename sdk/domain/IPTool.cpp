// The exported address tools.
#include "api/Morvane.h"

#include "domain/records/CoreDeviceRecords.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

const int kMaxEntries = 30;
const int kEntrySize = 49; // 48 characters and the terminating zero

// atoi without undefined behaviour on overflow: saturates at the int range.
int toInt(const char *text)
{
    const long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return (int)v;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

IPTool::IPTool() : ipCount(0)
{
    std::memset(ipList, 0, sizeof ipList);
}

IPTool::~IPTool() = default;

IPTool &IPTool::operator=(const IPTool &other)
{
    if (this != &other) {
        std::memcpy(ipList, other.ipList, sizeof ipList);
        ipCount = other.ipCount;
    }
    return *this;
}

bool IPTool::checkIPAddress(const char *text, int &version)
{
    if (!text)
        return false;
    if (checkIPv4Address(text)) {
        version = 1;
        return true;
    }
    if (checkIPv6Address(text)) {
        version = 2;
        return true;
    }
    return false;
}

// Four dotted decimal fields of one to three characters, the fourth below 255,
// optionally followed by ":port" (1 to 65535).
bool IPTool::checkIPv4Address(const char *text)
{
    const size_t len = std::strlen(text);
    for (size_t i = 0; i < len; ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || c == '.' || c == ':'))
            return false;
    }
    size_t start = 0;
    size_t end = 0;
    for (int field = 0; field < 4; ++field) {
        if (start > len)
            return false;
        const char *dot = std::strchr(text + start, '.');
        if (dot) {
            end = (size_t)(dot - text);
        } else {
            end = len;
            if (field == 3) {
                if (const char *colon = std::strchr(text + start, ':')) {
                    end = (size_t)(colon - text);
                    const int port = toInt(colon + 1);
                    if (port < 1 || port > 65535)
                        return false;
                }
            }
        }
        if (start >= end)
            return false;
        const size_t n = end - start;
        if (n > 3)
            return false;
        if (n == 3) {
            const char *f = text + start;
            if (f[0] > '2')
                return false;
            if (f[0] == '2') {
                if (f[1] > '5')
                    return false;
                if (f[1] == '5') {
                    if (f[2] > '5')
                        return false;
                    if (field == 3 && f[2] == '5')
                        return false;
                }
            }
        }
        start = end + 1;
    }
    return std::strchr(text + end, '.') == nullptr;
}

// Up to eight groups of at most four hexadecimal digits separated by ':',
// optionally followed by "/prefix" (0 to 128).
bool IPTool::checkIPv6Address(const char *text)
{
    size_t len = std::strlen(text);
    if (const char *slash = std::strrchr(text, '/')) {
        const int prefix = toInt(slash + 1);
        if (prefix > 128 || prefix < 0)
            return false;
        len = (size_t)(slash - text);
    }
    for (size_t i = 0; i < len; ++i)
        if (!isHexDigit(text[i]) && text[i] != ':')
            return false;
    if (len == 0)
        return true;
    int pieces = 0;
    size_t start = 0;
    while (start < len) {
        size_t end = start;
        while (end < len && text[end] != ':')
            ++end;
        if (end - start > 4)
            return false;
        ++pieces;
        start = end + 1;
    }
    return pieces <= 8;
}

int IPTool::dtob(int value, char *out)
{
    if (value < 0)
        return -1;
    int digits = 0;
    for (unsigned v = (unsigned)value; v; v >>= 1)
        ++digits;
    for (int i = 0; i < digits; ++i)
        out[i] = ((value >> (digits - 1 - i)) & 1) ? '1' : '0';
    return digits;
}

bool IPTool::enumIPList(int version)
{
    ipCount = 0;
    const int family = version == 1 ? AF_INET : AF_INET6;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool ok = true;
    for (ifaddrs *it = list; it && ipCount < kMaxEntries; it = it->ifa_next) {
        if (!it->ifa_addr || it->ifa_addr->sa_family != family || !(it->ifa_flags & IFF_UP))
            continue;
        char host[128] = {0};
        if (family == AF_INET) {
            const auto *sin = reinterpret_cast<const sockaddr_in *>(it->ifa_addr);
            if (!inet_ntop(AF_INET, &sin->sin_addr, host, sizeof host))
                continue;
        } else {
            const auto *sin6 = reinterpret_cast<const sockaddr_in6 *>(it->ifa_addr);
            if (IN6_IS_ADDR_LOOPBACK(&sin6->sin6_addr))
                continue;
            char service[20];
            if (getnameinfo(it->ifa_addr, sizeof(sockaddr_in6), host, sizeof host, service, sizeof service,
                            NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
                ok = false;
                break;
            }
        }
        // An entry holds 48 characters; a longer text (a long scope name) is cut.
        const size_t n = strnlen(host, kEntrySize - 1);
        std::memcpy(ipList[ipCount], host, n);
        ipList[ipCount][n] = '\0';
        ++ipCount;
    }
    freeifaddrs(list);
    return ok;
}

int IPTool::getEnumIPNum()
{
    return ipCount;
}

bool IPTool::getEnumIP(int index, char *out)
{
    if (index < 0 || index >= ipCount || !out)
        return false;
    std::memcpy(out, ipList[index], std::strlen(ipList[index]) + 1);
    return true;
}

bool IPTool::getInetAddr(const char *text, InetAddr &out)
{
    if (!text)
        return getIPbyHostname(nullptr, out);
    if (checkIPv4Address(text)) {
        out.setIP(text);
        out.setIPProtoVer(1);
        return true;
    }
    // A text of hexadecimal letters alone ("cafe", "bad") is a host name, not
    // an IPv6 address: only a text with a ':' is taken as IPv6 literally.
    if (std::strchr(text, ':') && checkIPv6Address(text)) {
        out.setIP(text);
        out.setIPProtoVer(2);
        return true;
    }
    return getIPbyHostname(text, out);
}

bool IPTool::getIPbyHostname(const char *name, InetAddr &out)
{
    if (!name)
        return false;
    addrinfo *result = nullptr;
    if (getaddrinfo(name, nullptr, nullptr, &result) != 0 || !result)
        return false;
    char host[NI_MAXHOST] = {0};
    bool ok = false;
    int version = 0;
    if (result->ai_family == AF_INET) {
        const auto *sin = reinterpret_cast<const sockaddr_in *>(result->ai_addr);
        ok = inet_ntop(AF_INET, &sin->sin_addr, host, sizeof host) != nullptr;
        version = 1;
    } else if (result->ai_family == AF_INET6) {
        ok = getnameinfo(result->ai_addr, result->ai_addrlen, host, sizeof host, nullptr, 0,
                         NI_NUMERICHOST) == 0;
        version = 2;
    }
    freeaddrinfo(result);
    if (!ok)
        return false;
    out.setIP(host);
    out.setIPProtoVer(version);
    return true;
}

bool IPTool::getLocalIP(int, char *out)
{
    if (!out)
        return false;
    char name[256] = {0};
    if (gethostname(name, sizeof name - 1) != 0)
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *result = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &result) != 0 || !result)
        return false;
    char text[INET_ADDRSTRLEN] = {0};
    const auto *sin = reinterpret_cast<const sockaddr_in *>(result->ai_addr);
    const bool ok = inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text) != nullptr;
    freeaddrinfo(result);
    if (!ok)
        return false;
    std::memcpy(out, text, std::strlen(text) + 1);
    return true;
}

bool IPTool::get3GIP(int, char *)
{
    return true;
}

bool IPTool::getAdslIP(int, char *)
{
    return true;
}

bool IPTool::getEthIP(int, char *)
{
    return true;
}

bool IPTool::getIpv6Mask(int &)
{
    return true;
}

bool IPTool::getMacAddr(char *)
{
    return true;
}
