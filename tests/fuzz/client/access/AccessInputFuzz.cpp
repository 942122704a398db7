// Fuzzes two inputs of the access code that come from outside: the bytes of a people
// counter's settings file (its time windows and current window, read by TTotallTZ) and an
// access item's door mask text (STDoor). The windows kept must be numbered 0..n-1 with times
// of day, and must survive a write and a second read; a door mask must equal the plain reading
// of 1 to 16 hexadecimal digits and be 0 for anything else.
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "access/TAllDev.h"
#include "maps/TTotallTZ.h"
#include "maps/TXMitemObject.h"

namespace {

void checkWindows(const TTotallTZ &t)
{
    for (int i = 0; i < t.List.size(); ++i) {
        const RTotallTZ &w = t.List.at(i);
        if (w.index != i || w.FrmTime < 0 || w.FrmTime >= 1 || w.ToTime < 0 || w.ToTime >= 1 || w.ToClearTime < 0 ||
            w.ToClearTime >= 1)
            abort();
    }
    if (t.FNowIndex >= t.List.size() && !t.List.isEmpty())
        abort();
}

quint64 plainHex(const QByteArray &text, bool &ok)
{
    ok = !text.isEmpty() && text.size() <= 16;
    quint64 v = 0;
    for (char c : text) {
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0)
            ok = false;
        v = v * 16 + quint64(d < 0 ? 0 : d);
    }
    return ok ? v : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // The settings file.
    std::unique_ptr<TXMitemObject> store(TXMitemObject::AtPath(QStringLiteral("/nonexistent/1.xml")));
    if (store->LoadFromBytes(bytes)) {
        TTotallTZ t;
        t.FXMitemObject = store.get();
        t.LoadAllNode();
        checkWindows(t);
        if (!t.List.isEmpty()) {
            t.CheckCardTimeValue(45000.25);
            t.CheckLiveTime(45000.75);
            // What is kept writes and reads back the same.
            t.EditItems(t.List.at(0));
            std::unique_ptr<TXMitemObject> again(TXMitemObject::AtPath(QStringLiteral("/nonexistent/2.xml")));
            if (!again->LoadFromBytes(TXMLFile::Serialize(store->XMLDoc())))
                abort();
            TTotallTZ u;
            u.FXMitemObject = again.get();
            u.LoadAllNode();
            if (u.List.size() != t.List.size())
                abort();
        }
    }

    // The door mask text (UTF-8 and Latin-1 readings of the same bytes).
    bool ok = false;
    const quint64 want = plainHex(bytes, ok);
    if (StDoorMask(QString::fromLatin1(bytes)) != want)
        abort();
    const QString utf8 = QString::fromUtf8(bytes);
    if (utf8.toLatin1() == bytes && StDoorMask(utf8) != want)
        abort();
    return 0;
}
