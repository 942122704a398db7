// Opening a library whose own dependency lies in its folder, not on the loader's path, and
// binding its functions by name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <elf.h>
#include <functional>

#include "platform/TDllBinder.h"
#include "support/TestEnv.h"

namespace {

// Writes library files into temporary folders and checks what TDllBinder makes of them. The first
// two tests follow the normal path, Load, then Bind, then Unload, and the two plain failures of a
// missing file and a file that is no library. The last test reads one good library into memory,
// finds its dynamic section through get, changes one field at a time with put or cuts the bytes
// short, and saves each result with writeCopy. NeededNames and Load then run on that file, with
// the names read from the good library as the measure.
TEST(TDllBinderTest, ADependencyBesideTheLibraryIsFoundThere)
{
    VM_ASSERT_ENV(base, "VM_TEST_DLLBASE");
    VM_ASSERT_ENV(top, "VM_TEST_DLLTOP");
    struct Case {
        const char *name;
        bool withBase; // the dependency is copied beside the library
        bool loads;
    };
    const Case cases[] = {{"dependency beside it", true, true}, {"dependency absent", false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // The path ends in a slash because the file names are appended to it directly.
        const QString folder = dir.path() + QStringLiteral("/VideoDll/Vendor/");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString lib = folder + QStringLiteral("libvm_test_dlltop.so");
        ASSERT_TRUE(QFile::copy(QString::fromStdString(top), lib));
        if (c.withBase) {
            ASSERT_TRUE(QFile::copy(QString::fromStdString(base), folder + QStringLiteral("libvm_test_dllbase.so")));
        }
        TDllBinder binder;
        EXPECT_EQ(binder.Load(lib), c.loads) << binder.Error().toStdString();
        // The message has to name the absent dependency, not the library that was asked for, since
        // that is the file an operator must supply.
        if (!c.loads) {
            EXPECT_TRUE(binder.Error().contains(QStringLiteral("libvm_test_dllbase.so")))
                << binder.Error().toStdString();
        }
        // Starting from null lets the check below prove that Bind filled the pointer. After a
        // failed Load, Bind must return false as well.
        int (*value)() = nullptr;
        EXPECT_EQ(binder.Bind("vm_dll_top_value", value), c.loads);
        if (c.loads) {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value(), 42);
        }
        // Also runs after the failed Load, so unloading with nothing loaded has to be harmless.
        // The address in value must not be called after this.
        binder.Unload();
        EXPECT_FALSE(binder.IsLoaded());
    }
}

TEST(TDllBinderTest, AMissingFileOrNameIsReported)
{
    TDllBinder binder;
    EXPECT_FALSE(binder.Load(QStringLiteral("/nonexistent/libnothing.so")));
    EXPECT_EQ(binder.Error(), QStringLiteral("file not found"));
    QTemporaryDir dir;
    const QString notElf = dir.path() + QStringLiteral("/libtext.so");
    QFile f(notElf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a library");
    // Closing writes out the buffered text before Load opens the file by its path.
    f.close();
    EXPECT_FALSE(binder.Load(notElf));
    EXPECT_FALSE(binder.Error().isEmpty());
}


// A copy of a real library with one field changed.
template <class T> void put(QByteArray &b, quint64 off, T value)
{
    // A fatal assertion needs a void function. If it fails it returns before the copy, so nothing
    // is written beyond the buffer.
    ASSERT_LE(off + sizeof value, quint64(b.size()));
    std::memcpy(b.data() + off, &value, sizeof value);
}
template <class T> T get(const QByteArray &b, quint64 off)
{
    // A read that does not fit yields zeros instead of failing; a section header read that way has
    // type 0 and never matches SHT_DYNAMIC.
    T t{};
    if (off + sizeof t <= quint64(b.size()))
        std::memcpy(&t, b.constData() + off, sizeof t);
    return t;
}

// Opening for writing truncates, so callers can reuse one name for case after case. The file is
// flushed and closed when f goes out of scope, before the caller reads it. A write failure is
// recorded but the path is still returned, because a fatal assertion cannot be used in a function
// that returns a value.
QString writeCopy(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.path() + u'/' + QLatin1String(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

// Every field of the dependency reading that points into the file, made to point outside it or
// past its tables (offsets and sizes that wrap around too), and the file cut at many lengths:
// the reading stays inside the file and answers the intact list or nothing.
TEST(TDllBinderTest, DamagedOrCutLibrariesAreReadInsideTheFile)
{
    VM_ASSERT_ENV(top, "VM_TEST_DLLTOP");
    QFile f(QString::fromStdString(top));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray intact = f.readAll();
    const QStringList names = TDllBinder::NeededNames(QString::fromStdString(top));
    // Without a known name in the good list, the later checks against it would prove little.
    ASSERT_TRUE(names.contains(QStringLiteral("libvm_test_dllbase.so"))) << names.join(u' ').toStdString();

    const auto eh = get<Elf64_Ehdr>(intact, 0);
    // File offset of section header i: with 64-byte headers, header 2 lies at e_shoff + 128.
    const auto shdr = [&](quint64 i) { return eh.e_shoff + i * sizeof(Elf64_Shdr); };
    // Zero can stand for not found because ELF reserves section 0 as an empty entry.
    quint64 dynIndex = 0;
    for (quint64 i = 0; i < eh.e_shnum; ++i)
        if (get<Elf64_Shdr>(intact, shdr(i)).sh_type == SHT_DYNAMIC)
            dynIndex = i;
    ASSERT_GT(dynIndex, 0u);
    const auto dyn = get<Elf64_Shdr>(intact, shdr(dynIndex));
    // For a dynamic section sh_link is the index of its string table. This is the offset of that
    // table's header, not of the strings.
    const quint64 strAt = shdr(dyn.sh_link);
    quint64 needed = 0; // the first DT_NEEDED entry
    for (quint64 k = 0; k < dyn.sh_size / sizeof(Elf64_Dyn) && !needed; ++k)
        if (get<Elf64_Dyn>(intact, dyn.sh_offset + k * sizeof(Elf64_Dyn)).d_tag == DT_NEEDED)
            needed = dyn.sh_offset + k * sizeof(Elf64_Dyn);
    ASSERT_GT(needed, 0u);
    const quint64 size = quint64(intact.size());
    const quint64 dynAt = shdr(dynIndex);

    struct Case
    {
        const char *name;
        std::function<void(QByteArray &)> damage;
    };
    // The wrapping values are picked so that adding a size comes back to a small number. ~0ull -
    // 0x3F is 2^64 - 64, and one 64-byte header more gives 0; ~0ull - 15 plus one 16-byte dynamic
    // entry also gives 0. A bounds check that adds first and compares afterwards would accept
    // both.
    const Case cases[] = {
        {"section table offset wraps", [&](QByteArray &b) { put<quint64>(b, offsetof(Elf64_Ehdr, e_shoff), ~0ull - 0x3F); }},
        {"section table ends past the file", [&](QByteArray &b) { put<quint64>(b, offsetof(Elf64_Ehdr, e_shoff), size - 64); }},
        {"65535 section headers", [&](QByteArray &b) { put<quint16>(b, offsetof(Elf64_Ehdr, e_shnum), 0xFFFF); }},
        {"section header size", [&](QByteArray &b) { put<quint16>(b, offsetof(Elf64_Ehdr, e_shentsize), 40); }},
        {"dynamic section starts past the file", [&](QByteArray &b) { put<quint64>(b, dynAt + offsetof(Elf64_Shdr, sh_offset), size + 1); }},
        {"dynamic section offset wraps", [&](QByteArray &b) { put<quint64>(b, dynAt + offsetof(Elf64_Shdr, sh_offset), ~0ull - 15); }},
        {"dynamic section size wraps", [&](QByteArray &b) { put<quint64>(b, dynAt + offsetof(Elf64_Shdr, sh_size), ~0ull - 7); }},
        {"dynamic section larger than the file", [&](QByteArray &b) { put<quint64>(b, dynAt + offsetof(Elf64_Shdr, sh_size), size); }},
        {"string table link past the headers", [&](QByteArray &b) { put<quint32>(b, dynAt + offsetof(Elf64_Shdr, sh_link), 0xFFFFFFFFu); }},
        {"string table size wraps", [&](QByteArray &b) { put<quint64>(b, strAt + offsetof(Elf64_Shdr, sh_size), ~0ull); }},
        {"string table offset wraps", [&](QByteArray &b) { put<quint64>(b, strAt + offsetof(Elf64_Shdr, sh_offset), ~0ull - 16); }},
        {"needed name past the string table", [&](QByteArray &b) { put<quint64>(b, needed + offsetof(Elf64_Dyn, d_un), ~0ull); }},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the good bytes again. The copy shares them until put writes, which
        // detaches b and leaves intact as it was.
        QByteArray b = intact;
        c.damage(b);
        const QString path = writeCopy(dir, "libdamaged.so", b);
        const QStringList got = TDllBinder::NeededNames(path);
        // An empty answer passes; a name that the good library does not list fails.
        for (const QString &n : got)
            EXPECT_TRUE(names.contains(n)) << n.toStdString();
        TDllBinder binder;
        binder.Load(path); // the loader judges the file; nothing here reads outside it
        // Unloaded before the next turn truncates the same path, since a file that is still mapped
        // must not shrink under the loader.
        binder.Unload();
    }
    // Cut lengths: inside the header, at and around the section table, inside the last byte.
    const quint64 shoff = eh.e_shoff, dynOff = dyn.sh_offset;
    // 63, 64 and 65 lie around the 64-byte ELF header, shoff + 64 leaves one section header, and
    // dynOff + 8 ends between the tag and the value of the first dynamic entry.
    const quint64 cuts[] = {0, 1, 16, 63, 64, 65, size / 4, size / 2, shoff - 1, shoff, shoff + 64, dynOff + 8, size - 1};
    for (quint64 len : cuts) {
        SCOPED_TRACE(len);
        const QString path = writeCopy(dir, "libcut.so", intact.left(qsizetype(len)));
        // Names may be returned only if the whole section table survived the cut: with 30 headers,
        // len must reach shoff + 1920.
        EXPECT_TRUE(TDllBinder::NeededNames(path).isEmpty() || len >= shoff + quint64(eh.e_shnum) * 64);
        TDllBinder binder;
        EXPECT_FALSE(binder.Load(path)) << "a cut library is refused";
        EXPECT_FALSE(binder.Error().isEmpty());
        binder.Unload();
    }
}

} // namespace
