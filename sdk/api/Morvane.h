// Morvane: the network video device library's exported interface.
//
// One header for the library and for the programs that load it. Only what is
// marked MORVANE_API (functions) or MORVANE_CLASS (the exported class) is
// visible outside libMorvane.so; everything else is built hidden.
#ifndef MORVANE_H
#define MORVANE_H

#include <stdint.h>

#if defined(__GNUC__)
#define MORVANE_VISIBLE __attribute__((visibility("default")))
#else
#define MORVANE_VISIBLE
#endif

#ifdef __cplusplus
#define MORVANE_API extern "C" MORVANE_VISIBLE
#else
#define MORVANE_API MORVANE_VISIBLE
#endif

// An exported C++ class (the IP tools class).
#define MORVANE_CLASS MORVANE_VISIBLE

#ifdef __cplusplus
class InetAddr;

// Address tools: classifies IPv4/IPv6 texts, turns an address or host name
// into an InetAddr, and lists the local addresses of one IP version.
class MORVANE_CLASS IPTool
{
public:
    IPTool();
    ~IPTool();
    IPTool &operator=(const IPTool &other);

    // version: 1 IPv4, 2 IPv6; left unchanged when the text is neither.
    bool checkIPAddress(const char *text, int &version);
    // Lists the local addresses of version 1 (IPv4) or 2 (IPv6), at most 30.
    bool enumIPList(int version);
    int getEnumIPNum();
    // out must hold 49 bytes.
    bool getEnumIP(int index, char *out);
    bool getInetAddr(const char *text, InetAddr &out);
    bool getIPbyHostname(const char *name, InetAddr &out);
    // out must hold 16 bytes.
    bool getLocalIP(int unused, char *out);
    bool get3GIP(int unused, char *out);
    bool getAdslIP(int unused, char *out);
    bool getEthIP(int unused, char *out);
    bool getIpv6Mask(int &mask);
    bool getMacAddr(char *mac);

private:
    friend struct IPToolTestAccess;

    bool checkIPv4Address(const char *text);
    bool checkIPv6Address(const char *text);
    int dtob(int value, char *out);

    char ipList[30][49];
    int ipCount;
};
#endif

#endif  // MORVANE_H
