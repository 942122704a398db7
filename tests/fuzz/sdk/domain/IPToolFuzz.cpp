// Address texts come from device records and peers: the IPv4/IPv6 checks and
// the literal road of getInetAddr must survive any text.
#include "api/Morvane.h"
#include "domain/records/CoreDeviceRecords.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const char *c = text.c_str(); // cut at the first zero byte, as callers pass it

    IPTool tool;
    int version = 0;
    const bool valid = tool.checkIPAddress(c, version);
    if (valid != (version == 1 || version == 2))
        std::abort();

    // Literals only: names would go to the system resolver.
    if (valid && (version == 1 || std::strchr(c, ':'))) {
        InetAddr addr;
        addr.setPORT(7);
        if (!tool.getInetAddr(c, addr) || addr.getIP() != c || addr.getIPProtoVer() != version ||
            addr.getPORT() != 7)
            std::abort();
    }

    char out[49];
    if (tool.getEnumIP(0, out))
        std::abort();
    return 0;
}
