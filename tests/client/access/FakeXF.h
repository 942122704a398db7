/*
 * Loads the fake terminal library at run time and offers its control functions to tests as
 * function pointers, looked up by name in the constructor. Get() does this once and hands out the
 * same object, so tests in one process share the library's users, scripts and log. Lines() and
 * Got() call an export twice: first for the size, then for the bytes.
 */
#pragma once
// The fake face terminal library's test controls (tests/client/access/fake/FakeXfsdk.cpp),
// found in the library that VM_FAKE_XFSDK names.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>

#include "platform/CodePage936.h"

namespace vmtest {

// The numbers pass through Script as plain ints and must match the library's own Mode enum.
enum FakeXFMode { XFNormal = 0, XFRefuse = 1, XFDrop = 2, XFLate = 3, XFWrongType = 4, XFFail = 5 };

struct FakeXF
{
    void (*Reset)() = nullptr;
    void (*Drain)() = nullptr;
    void (*AddUser)(uint32_t, const char *, const char *, const char *, const char *) = nullptr;
    void (*SetUserResource)(const char *, uint32_t, const uint8_t *, uint32_t) = nullptr;
    void (*Script)(const char *, int, int) = nullptr;
    void (*Set)(const char *, int) = nullptr;
    int (*Log)(char *, int) = nullptr;
    int (*Received)(const char *, uint32_t, uint8_t *, int) = nullptr;

    static const char *Path()
    {
        const char *p = getenv("VM_FAKE_XFSDK");
        return p ? p : "";
    }
    static FakeXF &Get()
    {
        static FakeXF f(Path());
        return f;
    }
    explicit FakeXF(const char *path)
    {
        // On failure the pointers stay null. The handle is never closed, which keeps loaded
        // functions valid until the process ends.
        void *h = dlopen(path, RTLD_NOW);
        if (!h)
            return;
        Reset = reinterpret_cast<decltype(Reset)>(dlsym(h, "FakeXF_Reset"));
        Drain = reinterpret_cast<decltype(Drain)>(dlsym(h, "FakeXF_Drain"));
        AddUser = reinterpret_cast<decltype(AddUser)>(dlsym(h, "FakeXF_AddUser"));
        SetUserResource = reinterpret_cast<decltype(SetUserResource)>(dlsym(h, "FakeXF_SetUserResource"));
        Script = reinterpret_cast<decltype(Script)>(dlsym(h, "FakeXF_Script"));
        Set = reinterpret_cast<decltype(Set)>(dlsym(h, "FakeXF_Set"));
        Log = reinterpret_cast<decltype(Log)>(dlsym(h, "FakeXF_Log"));
        Received = reinterpret_cast<decltype(Received)>(dlsym(h, "FakeXF_Received"));
    }
    QStringList Lines() const
    {
        // Log answers the length without the terminator: a 10-byte log needs 11 bytes.
        QByteArray b(Log(nullptr, 0) + 1, '\0');
        Log(b.data(), int(b.size()));
        // The fake logs texts as the client sent them: code page 936.
        return CodePage936::decode(QByteArray(b.constData())).split(u'\n', Qt::SkipEmptyParts);
    }
    QByteArray Got(const char *no, int vtype) const
    {
        // Negative when nothing was received; the result is then empty, as for 0 bytes.
        const int n = Received(no, uint32_t(vtype), nullptr, 0);
        if (n < 0)
            return {};
        QByteArray b(n, '\0');
        Received(no, uint32_t(vtype), reinterpret_cast<uint8_t *>(b.data()), n);
        return b;
    }
};

} // namespace vmtest
