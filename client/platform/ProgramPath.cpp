#include "platform/ProgramPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <mutex>

#include <unistd.h>

namespace {

std::mutex g_folderMutex;
QString g_folder;

QString exeFolder()
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return QDir::currentPath() + '/';
    buf[n] = '\0';
    QString dir = QFileInfo(QString::fromLocal8Bit(buf)).absolutePath();
    return dir.endsWith('/') ? dir : dir + '/';
}

QString normalise(QString path)
{
    path.replace('\\', '/');
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

} // namespace

QString ProgramPath::Folder()
{
    std::lock_guard<std::mutex> lock(g_folderMutex);
    if (g_folder.isEmpty())
        g_folder = exeFolder();
    return g_folder;
}

void ProgramPath::SetFolder(const QString &folder)
{
    QString f = normalise(folder);
    if (!f.isEmpty() && !f.endsWith('/'))
        f += '/';
    std::lock_guard<std::mutex> lock(g_folderMutex);
    g_folder = f;
}

namespace {

// Resolves parts[i..] below base (which exists). An exactly spelled part that exists is taken
// when everything below it is found too; otherwise (and for a part that is not there as spelled)
// every entry of base whose name matches without regard to case is tried, and the one under which
// the most further parts exist wins. So a name spelled "config" in one place and "Config" in
// another still finds the file under either folder. Parts before firstAlt (the folders above the
// program folder) take the exact spelling whenever it exists, which keeps those lookups cheap.
// depth counts the parts found on disk.
QString resolveBelow(const QString &base, const QStringList &parts, int i, int firstAlt, int &depth)
{
    depth = 0;
    if (i >= parts.size())
        return base;
    const QString &part = parts[i];
    auto join = [&](const QString &name) {
        return base.isEmpty() ? name : (base.endsWith('/') ? base + name : base + '/' + name);
    };
    const int wanted = int(parts.size()) - i;
    QString best;
    depth = -1;
    auto tryName = [&](const QString &name) {
        int below = 0;
        const QString r = resolveBelow(join(name), parts, i + 1, firstAlt, below);
        if (below + 1 > depth) {
            depth = below + 1;
            best = r;
        }
        return depth == wanted;
    };
    if (part == QLatin1String(".") || part == QLatin1String("..")) {
        tryName(part);
        return best;
    }
    const QString dirName = base.isEmpty() ? QStringLiteral(".") : base;
    const bool exact = QFileInfo::exists(dirName + '/' + part);
    if (exact && (tryName(part) || i < firstAlt))
        return best;
    const QStringList entries =
        QDir(dirName).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &e : entries) {
        if (e != part && e.compare(part, Qt::CaseInsensitive) == 0 && tryName(e))
            return best;
    }
    if (depth < 0) {
        // Not on disk: this part and the rest keep their spelling.
        depth = 0;
        QString rest = base;
        for (int k = i; k < parts.size(); ++k)
            rest = rest.isEmpty() ? parts[k] : (rest.endsWith('/') ? rest + parts[k] : rest + '/' + parts[k]);
        return rest;
    }
    return best;
}

} // namespace

QString ProgramPath::Resolve(const QString &path)
{
    const QString norm = normalise(path);
    if (norm.isEmpty())
        return norm;
    const bool absolute = norm.startsWith('/');
    const bool trailing = norm.endsWith('/') && norm.size() > 1;
    const QStringList parts = norm.split('/', Qt::SkipEmptyParts);
    // Only below the program folder are folder names spelled in more than one way.
    const QString folder = Folder();
    const int firstAlt = norm.startsWith(folder) ? int(folder.split('/', Qt::SkipEmptyParts).size()) : 0;
    int depth = 0;
    QString current = resolveBelow(absolute ? QStringLiteral("/") : QString(), parts, 0, firstAlt, depth);
    if (trailing && !current.endsWith('/'))
        current += '/';
    return current;
}

QString ProgramPath::File(const QString &relative)
{
    QString rel = normalise(relative);
    while (rel.startsWith('/'))
        rel.remove(0, 1);
    return Resolve(Folder() + rel);
}

bool ProgramPath::MakeFolder(const QString &path)
{
    const QString resolved = Resolve(path);
    if (resolved.isEmpty())
        return false;
    return QDir().mkpath(resolved);
}
