// A C++ caller outside the library: built against a copy of the exported header alone (no
// library source tree on its include path) and libMorvane.so, it builds address records, has
// the address tools fill them and copies, compares and destroys them. Exits 0 when every check
// holds; prints each failed check.
#include "Morvane.h"

#if __has_include("domain/records/CoreDeviceIdentityRecords.h")
#error "the library's source tree is on the include path: this program must see the exported header alone"
#endif

#include <cstdio>
#include <cstring>
#include <string>

namespace {
int failures = 0;

void check(bool ok, const char *what)
{
    if (!ok) {
        std::printf("FAILED: %s\n", what);
        ++failures;
    }
}
} // namespace

int main()
{
    IPTool tool;
    const struct
    {
        const char *text;
        bool resolves;
        const char *ip;
        int version;
    } cases[] = {
        {"192.168.1.20", true, "192.168.1.20", 1},
        {"fe80::1", true, "fe80::1", 2},
        {"127.0.0.1", true, "127.0.0.1", 1},
        {"no-such-host.invalid", false, "", 0},
    };
    for (const auto &c : cases) {
        InetAddr address;
        check(address.IP.empty() && address.PORT == 0 && address.IPProtoVer == 0, "a new record is empty");
        const bool resolved = tool.getInetAddr(c.text, address);
        check(resolved == c.resolves, c.text);
        check(address.IP == c.ip, c.text);
        check(address.getIPProtoVer() == c.version, c.text);
    }

    InetAddr host;
    check(tool.getIPbyHostname("localhost", host), "localhost resolves");
    check(host.IPProtoVer == 1 || host.IPProtoVer == 2, "localhost has a protocol version");
    check(!host.IP.empty(), "localhost has an address text");

    InetAddr copy(host);
    check(copy == host, "a copy compares equal");
    copy.setPORT(8000);
    check(!(copy == host), "another port compares unequal");
    InetAddr assigned;
    assigned = copy;
    check(assigned == copy && assigned.getPORT() == 8000, "an assignment copies every member");
    InetAddr *owned = new InetAddr(assigned);
    check(owned->IP == host.IP, "a record on the heap copies the text");
    delete owned;

    check(tool.enumIPList(1), "the IPv4 list");
    char entry[49] = {};
    bool loopback = false;
    for (int i = 0; i < tool.getEnumIPNum(); ++i)
        if (tool.getEnumIP(i, entry) && std::strcmp(entry, "127.0.0.1") == 0)
            loopback = true;
    check(loopback, "the IPv4 list keeps the loopback address");

    if (failures == 0)
        std::printf("all checks held\n");
    return failures == 0 ? 0 : 1;
}
