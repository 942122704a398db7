// Run-time binding of a shared library's functions by name.
#include "platform/TDllBinder.h"

#include <QFile>

#include <dlfcn.h>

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
    FHandle = ::dlopen(QFile::encodeName(APath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!FHandle) {
        const char *why = ::dlerror();
        FError = why ? QString::fromLocal8Bit(why) : QStringLiteral("cannot be loaded");
        return false;
    }
    return true;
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
}
