// Run-time binding of a shared library's functions by name.
#include "platform/TDllBinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstring>
#include <dlfcn.h>
#include <elf.h>

namespace {

// The DT_NEEDED names of a 64-bit ELF shared library (its direct dependencies); none for a
// file that is not one.
QStringList NeededNames(const QString &APath)
{
    QFile f(APath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    const auto *eh = reinterpret_cast<const Elf64_Ehdr *>(data.constData());
    if (size_t(data.size()) < sizeof(Elf64_Ehdr) || std::memcmp(eh->e_ident, ELFMAG, SELFMAG) != 0 ||
        eh->e_ident[EI_CLASS] != ELFCLASS64 || eh->e_shentsize != sizeof(Elf64_Shdr) ||
        eh->e_shoff % alignof(Elf64_Shdr) != 0 ||
        eh->e_shoff + quint64(eh->e_shnum) * sizeof(Elf64_Shdr) > quint64(data.size()))
        return {};
    const auto *sh = reinterpret_cast<const Elf64_Shdr *>(data.constData() + eh->e_shoff);
    const auto inside = [&](quint64 off, quint64 len) { return off <= quint64(data.size()) && len <= quint64(data.size()) - off; };
    QStringList out;
    for (int i = 0; i < eh->e_shnum; ++i) {
        if (sh[i].sh_type != SHT_DYNAMIC || sh[i].sh_link >= eh->e_shnum)
            continue;
        const Elf64_Shdr &str = sh[sh[i].sh_link];
        if (!inside(sh[i].sh_offset, sh[i].sh_size) || !inside(str.sh_offset, str.sh_size) ||
            sh[i].sh_offset % alignof(Elf64_Dyn) != 0)
            return {};
        const auto *dyn = reinterpret_cast<const Elf64_Dyn *>(data.constData() + sh[i].sh_offset);
        for (size_t k = 0; k < sh[i].sh_size / sizeof(Elf64_Dyn) && dyn[k].d_tag != DT_NULL; ++k) {
            if (dyn[k].d_tag != DT_NEEDED || dyn[k].d_un.d_val >= str.sh_size)
                continue;
            const char *name = data.constData() + str.sh_offset + dyn[k].d_un.d_val;
            out << QString::fromLocal8Bit(name, int(strnlen(name, str.sh_size - dyn[k].d_un.d_val)));
        }
    }
    return out;
}

} // namespace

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
        if (ASeen.contains(name) || name.contains(u'/') || !QFileInfo(dep).isFile())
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
