#pragma once
// The fake vendor libraries in the video tests: one copied from the build (the path an
// environment variable names) to its place below the program folder and opened by the test
// too, so that its knobs can be set before the client loads it and its notes read afterwards.
#include "fakes/FakeVendor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vmtest {

class FakeLibrary
{
public:
    FakeLibrary() = default;
    FakeLibrary(const FakeLibrary &) = delete;
    ~FakeLibrary() { Close(); }

    // Copies the library AEnv names to ATarget (absolute) and opens it; empty on success, else
    // why not.
    QString Install(const char *AEnv, const QString &ATarget)
    {
        Close();
        const QString source = qEnvironmentVariable(AEnv);
        if (source.isEmpty())
            return QString::fromLatin1(AEnv) + QStringLiteral(" is not set: run the tests through ctest");
        QDir().mkpath(QFileInfo(ATarget).path());
        QFile::remove(ATarget);
        if (!QFile::copy(source, ATarget))
            return QStringLiteral("cannot copy ") + source;
        FHandle = dlopen(QFile::encodeName(ATarget).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!FHandle)
            return QString::fromLocal8Bit(dlerror());
        FState = reinterpret_cast<FakeVendorState *(*)()>(dlsym(FHandle, "FakeVendor_State"))();
        FFire = reinterpret_cast<void (*)(const char *, int, int)>(dlsym(FHandle, "FakeVendor_Fire"));
        FRate = reinterpret_cast<void (*)(int)>(dlsym(FHandle, "FakeVendor_Rate"));
        FRedraw = reinterpret_cast<void (*)()>(dlsym(FHandle, "FakeVendor_Redraw"));
        return QString();
    }
    void Close()
    {
        if (FRate)
            FRate(0);
        if (FHandle)
            dlclose(FHandle);
        FHandle = nullptr;
        FState = nullptr;
        FFire = nullptr;
        FRate = nullptr;
        FRedraw = nullptr;
    }

    FakeVendorState &State() { return *FState; }
    std::vector<std::string> Calls() { return FState->Snapshot(); }
    // The calls whose name starts with APrefix.
    std::vector<std::string> CallsOf(const std::string &APrefix)
    {
        std::vector<std::string> out;
        for (const std::string &c : Calls())
            if (c.rfind(APrefix, 0) == 0)
                out.push_back(c);
        return out;
    }
    int Count(const std::string &APrefix) { return int(CallsOf(APrefix).size()); }
    void Refuse(const std::string &AName)
    {
        std::lock_guard<std::mutex> g(FState->Lock);
        FState->Refuse.insert(AName);
    }
    void Allow(const std::string &AName)
    {
        std::lock_guard<std::mutex> g(FState->Lock);
        FState->Refuse.erase(AName);
    }
    // Runs a callback on the library's thread and returns once it ran.
    void Fire(const char *AWhat, int A, int B = 0) { FFire(AWhat, A, B); }
    void Rate(int APerSecond) { FRate(APerSecond); }
    // Fills the last window a drawing call was given again (a player's next frame).
    void Redraw() { FRedraw(); }

private:
    void *FHandle = nullptr;
    FakeVendorState *FState = nullptr;
    void (*FFire)(const char *, int, int) = nullptr;
    void (*FRate)(int) = nullptr;
    void (*FRedraw)() = nullptr;
};

inline std::vector<std::string> Lines(std::initializer_list<const char *> l)
{
    return std::vector<std::string>(l.begin(), l.end());
}

} // namespace vmtest
