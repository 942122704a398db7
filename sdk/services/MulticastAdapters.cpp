#include "services/MulticastAdapters.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {
struct IfAddrs
{
    ifaddrs *list = nullptr;
    IfAddrs()
    {
        if (getifaddrs(&list) != 0)
            list = nullptr;
    }
    ~IfAddrs()
    {
        if (list)
            freeifaddrs(list);
    }
};

bool isEthernet(const ifaddrs *a)
{
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET)
        return false;
    return reinterpret_cast<const sockaddr_ll *>(a->ifa_addr)->sll_hatype == ARPHRD_ETHER;
}

std::string addressText(const sockaddr *address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6 *>(address)->sin6_addr, text, sizeof text);
    return text;
}
} // namespace

std::vector<std::string> listEthernetAdapters()
{
    std::vector<std::string> names;
    IfAddrs addrs;
    for (const ifaddrs *a = addrs.list; a; a = a->ifa_next)
        if (isEthernet(a) && std::find(names.begin(), names.end(), a->ifa_name) == names.end())
            names.emplace_back(a->ifa_name);
    return names;
}

std::vector<std::string> listAdapterAddresses(const std::string &adapter)
{
    std::vector<std::string> out;
    const std::vector<std::string> ethernet = listEthernetAdapters();
    if (std::find(ethernet.begin(), ethernet.end(), adapter) == ethernet.end())
        return out;
    IfAddrs addrs;
    for (const ifaddrs *a = addrs.list; a; a = a->ifa_next)
        if (a->ifa_addr && a->ifa_addr->sa_family == AF_INET && adapter == a->ifa_name)
            out.push_back(addressText(a->ifa_addr));
    return out;
}

std::string interfaceOfAddress(const std::string &address)
{
    in6_addr wanted6{};
    in_addr wanted4{};
    const bool v4 = inet_pton(AF_INET, address.c_str(), &wanted4) == 1;
    const bool v6 = !v4 && inet_pton(AF_INET6, address.c_str(), &wanted6) == 1;
    if (!v4 && !v6)
        return "";
    IfAddrs addrs;
    for (const ifaddrs *a = addrs.list; a; a = a->ifa_next) {
        if (!a->ifa_addr)
            continue;
        if (v4 && a->ifa_addr->sa_family == AF_INET &&
            reinterpret_cast<const sockaddr_in *>(a->ifa_addr)->sin_addr.s_addr == wanted4.s_addr)
            return a->ifa_name;
        if (v6 && a->ifa_addr->sa_family == AF_INET6 &&
            std::memcmp(&reinterpret_cast<const sockaddr_in6 *>(a->ifa_addr)->sin6_addr, &wanted6, sizeof wanted6) == 0)
            return a->ifa_name;
    }
    return "";
}

namespace multicast {
bool ownMembershipsOnly(int socket)
{
    int off = 0;
    return setsockopt(socket, IPPROTO_IP, IP_MULTICAST_ALL, &off, sizeof off) == 0;
}

bool sendFrom(int socket, int ipVersion, const std::string &adapter)
{
    const unsigned index = if_nametoindex(adapter.c_str());
    if (index == 0)
        return false;
    if (ipVersion == 2)
        return setsockopt(socket, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, sizeof index) == 0;
    ip_mreqn request{};
    request.imr_ifindex = int(index);
    return setsockopt(socket, IPPROTO_IP, IP_MULTICAST_IF, &request, sizeof request) == 0;
}

static bool membership(int socket, int ipVersion, const std::string &group, const std::string &adapter, bool add)
{
    const unsigned index = if_nametoindex(adapter.c_str());
    if (index == 0)
        return false;
    if (ipVersion == 2) {
        ipv6_mreq request{};
        if (inet_pton(AF_INET6, group.c_str(), &request.ipv6mr_multiaddr) != 1)
            return false;
        request.ipv6mr_interface = index;
        return setsockopt(socket, IPPROTO_IPV6, add ? IPV6_ADD_MEMBERSHIP : IPV6_DROP_MEMBERSHIP, &request,
                          sizeof request) == 0;
    }
    ip_mreqn request{};
    if (inet_pton(AF_INET, group.c_str(), &request.imr_multiaddr) != 1)
        return false;
    request.imr_ifindex = int(index);
    return setsockopt(socket, IPPROTO_IP, add ? IP_ADD_MEMBERSHIP : IP_DROP_MEMBERSHIP, &request, sizeof request) ==
           0;
}

bool join(int socket, int ipVersion, const std::string &group, const std::string &adapter)
{
    return membership(socket, ipVersion, group, adapter, true);
}

bool leave(int socket, int ipVersion, const std::string &group, const std::string &adapter)
{
    return membership(socket, ipVersion, group, adapter, false);
}
} // namespace multicast
