// The text of a pending pull-command row as the queue reads it back into a controller frame,
// plain and enciphered; a frame that reads back is rebuilt byte for byte.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "controllers/TKVTcpData.h"
#include "foundation/AES.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool keyed = [] {
        SetFrameKeyText(QStringLiteral("FuzzFrameKey0001"));
        return true;
    }();
    (void)keyed;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // A frame that reads back is rebuilt with the same fields (byte for byte when its
    // configuration byte is 0, the only one this client writes).
    auto check = [](const QByteArray &in, bool cipher, bool hex) {
        RFrame f;
        if (!(hex ? TKVTcpData::ReadHexFrame(QString::fromLatin1(in), cipher, f) : TKVTcpData::ReadFrame(in, cipher, f)))
            return;
        const QByteArray again = TKVTcpData::Frame(f.Command, f.Door, f.Data, cipher);
        if (f.Config == 0 && (hex ? again.toHex().toUpper() != in.toUpper() : again != in))
            abort();
        RFrame h;
        if (!TKVTcpData::ReadFrame(again, cipher, h) || h.Command != f.Command || h.Door != f.Door || h.Data != f.Data)
            abort();
    };
    check(bytes, false, true);
    check(bytes, false, false);
    check(bytes, true, false);
    return 0;
}
