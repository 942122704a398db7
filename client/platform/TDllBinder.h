#pragma once

// A shared library opened at run time and its functions bound by name (dlopen/dlsym in place of
// LoadLibraryExW/GetProcAddress). RTLD_NOW binds the library's own dependencies at once; those
// that lie in its own folder are found there (opened first, by their full names), as the
// altered search path finds them on Windows; the others the loader finds as usual. Camera
// families each hold one binder for the process's life.

#include <QSet>
#include <QStringList>
#include <QString>

#include <vector>

class TDllBinder
{
public:
    TDllBinder() = default;
    ~TDllBinder();
    TDllBinder(const TDllBinder &) = delete;
    TDllBinder &operator=(const TDllBinder &) = delete;

    // Opens the library; false (with Error()) when the file is missing or cannot be loaded.
    bool Load(const QString &APath);
    bool IsLoaded() const { return FHandle != nullptr; }
    // Binds one function by name into AFunction; false (with Error() naming it) when the
    // library lacks it or is not loaded, and AFunction is then null.
    template <class F> bool Bind(const char *AName, F &AFunction)
    {
        AFunction = reinterpret_cast<F>(Symbol(AName));
        return AFunction != nullptr;
    }
    void *Symbol(const char *AName);
    // Closes the library (nothing bound from it may be called afterwards).
    void Unload();

    const QString &Path() const { return FPath; }
    // What failed last: the loader's text, or the missing name.
    const QString &Error() const { return FError; }

    // The direct dependencies (DT_NEEDED) a 64-bit ELF file names; none for a file that is not
    // one or whose tables do not lie inside it. Reads only the tables it needs, each bounded.
    static QStringList NeededNames(const QString &APath);
    // False for a 64-bit ELF file whose program headers or loadable segments do not lie inside
    // it (a cut or damaged copy, which the loader would map and fault on); true otherwise.
    static bool SegmentsInside(const QString &APath);

private:
    // Opens the dependencies of APath found in its folder, theirs before them.
    void loadFolderDependencies(const QString &APath, QSet<QString> &ASeen);

    void *FHandle = nullptr;
    std::vector<void *> FDependencies;
    QString FPath;
    QString FError;
};
