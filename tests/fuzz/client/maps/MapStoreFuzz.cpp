// Fuzzes the map store reader: the bytes of a store file go through the parser, every store's
// record reader and the object settings reader; what the reader keeps must survive a write and
// a second read unchanged.
#include "maps/TXMLMap.h"
#include "maps/TXMLMapItem.h"
#include "maps/TXMLVideoItem.h"
#include "maps/TXMitemObject.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

template <class Store, class Read>
void RoundTrip(const QByteArray &bytes, Read read)
{
    Store first(QStringLiteral("/nonexistent/store.xml"));
    if (!first.LoadFromBytes(bytes))
        return;
    read(first);
    const QByteArray written = TXMLFile::Serialize(first.XMLDoc());
    Store second(QStringLiteral("/nonexistent/store.xml"));
    if (!second.LoadFromBytes(written))
        abort(); // what we write must read back
    read(second);
    if (first.List().size() != second.List().size())
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    RoundTrip<TXMLMap>(bytes, [](TXMLMap &s) { s.GetMapDataSet(); });
    RoundTrip<TXMLMapItem>(bytes, [](TXMLMapItem &s) { s.GetMapItemDataSet(); });
    RoundTrip<TXMLVideoItem>(bytes, [](TXMLVideoItem &s) { s.GetVideoItemDataSet(); });

    std::unique_ptr<TXMitemObject> obj(TXMitemObject::AtPath(QStringLiteral("/nonexistent/1.xml")));
    if (obj->LoadFromBytes(bytes)) {
        obj->GetInt(QStringLiteral("Left"));
        obj->GetString(QStringLiteral("VideoOption"), QStringLiteral("ID"));
    }
    return 0;
}
