// The server program's reply datagram as the command client reads it: any bytes give a code,
// never a crash; a valid reply's code is its "Result".
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "controllers/TUDPClientSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char *>(data), int(size));
    bool valid = false;
    const int code = TUDPClientSystem::ReplyCode(datagram, &valid);
    if (!valid && code != 6)
        abort();
    return 0;
}
