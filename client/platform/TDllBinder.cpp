// Run-time binding of a shared library's functions by name.
#include "platform/TDllBinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstring>
#include <optional>
#include <dlfcn.h>
#include <elf.h>

namespace {

// The most a dynamic section or its string table may hold here (real ones hold kilobytes).
constexpr quint64 kMaxTable = 16u << 20;

// Exactly len bytes at off, or none when the range does not lie inside the file.
std::optional<QByteArray> readAt(QFile &f, quint64 off, quint64 len)
{
    const quint64 size = quint64(f.size());
    if (off > size || len > size - off || !f.seek(qint64(off)))
        return std::nullopt;
    QByteArray b = f.read(qint64(len));
    if (quint64(b.size()) != len)
        return std::nullopt;
    return b;
}

template <class T> T recordAt(const QByteArray &b, quint64 off)
{
    T t;
    std::memcpy(&t, b.constData() + off, sizeof t);
    return t;
}

} // namespace

bool TDllBinder::SegmentsInside(const QString &APath)
{
    QFile f(APath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> head = readAt(f, 0, sizeof(Elf64_Ehdr));
    if (!head || std::memcmp(head->constData(), ELFMAG, SELFMAG) != 0 || head->at(EI_CLASS) != ELFCLASS64)
        return true; // not ours to judge: the loader refuses what it cannot read
    const auto eh = recordAt<Elf64_Ehdr>(*head, 0);
    if (eh.e_phentsize != sizeof(Elf64_Phdr))
        return false;
    const std::optional<QByteArray> table = readAt(f, eh.e_phoff, quint64(eh.e_phnum) * sizeof(Elf64_Phdr));
    if (!table)
        return false;
    const quint64 size = quint64(f.size());
    for (quint64 i = 0; i < eh.e_phnum; ++i) {
        const auto ph = recordAt<Elf64_Phdr>(*table, i * sizeof(Elf64_Phdr));
        if (ph.p_type == PT_LOAD && (ph.p_offset > size || ph.p_filesz > size - ph.p_offset))
            return false;
    }
    return true;
}

QStringList TDllBinder::NeededNames(const QString &APath)
{
    QFile f(APath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const std::optional<QByteArray> head = readAt(f, 0, sizeof(Elf64_Ehdr));
    if (!head)
        return {};
    const auto eh = recordAt<Elf64_Ehdr>(*head, 0);
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
        eh.e_shentsize != sizeof(Elf64_Shdr))
        return {};
    // At most 65535 headers of 64 bytes: the table is read whole when it lies inside the file.
    const std::optional<QByteArray> table = readAt(f, eh.e_shoff, quint64(eh.e_shnum) * sizeof(Elf64_Shdr));
    if (!table)
        return {};
    const auto section = [&](quint64 i) { return recordAt<Elf64_Shdr>(*table, i * sizeof(Elf64_Shdr)); };
    QStringList out;
    for (quint64 i = 0; i < eh.e_shnum; ++i) {
        const Elf64_Shdr dynHead = section(i);
        if (dynHead.sh_type != SHT_DYNAMIC || dynHead.sh_link >= eh.e_shnum)
            continue;
        const Elf64_Shdr strHead = section(dynHead.sh_link);
        if (dynHead.sh_size > kMaxTable || strHead.sh_size > kMaxTable)
            return {};
        const std::optional<QByteArray> dyn = readAt(f, dynHead.sh_offset, dynHead.sh_size);
        const std::optional<QByteArray> str = readAt(f, strHead.sh_offset, strHead.sh_size);
        if (!dyn || !str)
            return {};
        for (quint64 k = 0; k < quint64(dyn->size()) / sizeof(Elf64_Dyn); ++k) {
            const auto d = recordAt<Elf64_Dyn>(*dyn, k * sizeof(Elf64_Dyn));
            if (d.d_tag == DT_NULL)
                break;
            if (d.d_tag != DT_NEEDED || d.d_un.d_val >= quint64(str->size()))
                continue;
            const char *name = str->constData() + d.d_un.d_val;
            out << QString::fromLocal8Bit(name, int(strnlen(name, size_t(quint64(str->size()) - d.d_un.d_val))));
        }
    }
    return out;
}

TDllBinder::~TDllBinder()
{
    // A library whose functions may still run on its own threads stays mapped; only an
    // explicit Unload closes it.
}

bool TDllBinder::Load(const QString &APath)
{
    Unload();
    FPath = APath;
    FError.clear();
    if (!QFile::exists(APath)) {
        FError = QStringLiteral("file not found");
        return false;
    }
    // A vendor's library may need others shipped in its folder without naming that folder
    // in its run path: those are opened first, so that the loader finds them by name.
    // The loader maps what a library says it holds: a cut file would fault inside it.
    if (!SegmentsInside(APath)) {
        FError = QStringLiteral("damaged library: its loadable parts lie past the end of the file");
        return false;
    }
    QSet<QString> seen;
    loadFolderDependencies(APath, seen);
    FHandle = ::dlopen(QFile::encodeName(APath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!FHandle) {
        const char *why = ::dlerror();
        FError = why ? QString::fromLocal8Bit(why) : QStringLiteral("cannot be loaded");
        return false;
    }
    return true;
}

void TDllBinder::loadFolderDependencies(const QString &APath, QSet<QString> &ASeen)
{
    const QDir folder = QFileInfo(APath).absoluteDir();
    for (const QString &name : NeededNames(APath)) {
        const QString dep = folder.filePath(name);
        if (ASeen.contains(name) || name.contains(u'/') || !QFileInfo(dep).isFile() || !SegmentsInside(dep))
            continue;
        ASeen.insert(name);
        loadFolderDependencies(dep, ASeen);
        // A dependency that fails here is reported by the library's own open.
        if (void *h = ::dlopen(QFile::encodeName(dep).constData(), RTLD_NOW | RTLD_LOCAL))
            FDependencies.push_back(h);
    }
}

void *TDllBinder::Symbol(const char *AName)
{
    if (!FHandle) {
        FError = QStringLiteral("library not loaded: ") + QString::fromLatin1(AName);
        return nullptr;
    }
    ::dlerror();
    void *f = ::dlsym(FHandle, AName);
    if (!f)
        FError = QStringLiteral("missing function ") + QString::fromLatin1(AName);
    return f;
}

void TDllBinder::Unload()
{
    if (FHandle) {
        ::dlclose(FHandle);
        FHandle = nullptr;
    }
    // Dependencies last, the ones opened last first.
    while (!FDependencies.empty()) {
        ::dlclose(FDependencies.back());
        FDependencies.pop_back();
    }
}
