// The stored name of a door: a gate's JSON object with "In" and "Out", or any other text,
// which is shown as it stands.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "controllers/TAllDoor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString in = TDoor::GetGataName(10, 0, name);
    const QString out = TDoor::GetGataName(10, 1, name);
    if (TDoor::GetGataName(1, 0, name) != name)
        abort();
    if (name.isEmpty() && (!in.isEmpty() || !out.isEmpty()))
        abort();
    return 0;
}
