#pragma once
// The computer's Ethernet adapters and the multicast socket options the login-free services need
// on Linux: adapters are the interfaces whose hardware type is Ethernet, in the system's order,
// with their IPv4 addresses; a receive socket binds to the any address, joins on one adapter and
// takes group traffic of its own memberships only; sends leave from the adapter.

#include <string>
#include <vector>

std::vector<std::string> listEthernetAdapters();
// The IPv4 address texts of the first Ethernet adapter of that name, in order.
std::vector<std::string> listAdapterAddresses(const std::string &adapter);
// The interface that holds an address text (IPv4 or IPv6); "" when none does.
std::string interfaceOfAddress(const std::string &address);

namespace multicast {
// Group datagrams only for the memberships of this socket (IPv4).
bool ownMembershipsOnly(int socket);
// Sends to a group leave from this adapter (ipVersion 1: by its first IPv4 address; 2: by index).
bool sendFrom(int socket, int ipVersion, const std::string &adapter);
bool join(int socket, int ipVersion, const std::string &group, const std::string &adapter);
bool leave(int socket, int ipVersion, const std::string &group, const std::string &adapter);
} // namespace multicast
