#include "platform/ProgramPath.h"

#include <QDir>
#include <QFileInfo>
#include <mutex>
#include <QStringList>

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

}  // namespace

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

QString ProgramPath::Resolve(const QString &path)
{
    const QString norm = normalise(path);
    if (norm.isEmpty())
        return norm;
    const bool absolute = norm.startsWith('/');
    const bool trailing = norm.endsWith('/') && norm.size() > 1;
    const QStringList parts = norm.split('/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    bool onDisk = true;
    for (const QString &part : parts) {
        QString name = part;
        if (onDisk && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString base = current.isEmpty() ? QStringLiteral(".") : current;
            if (!QFileInfo::exists(base + '/' + part)) {
                QDir dir(base);
                const QStringList entries =
                    dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                bool found = false;
                for (const QString &e : entries) {
                    if (e.compare(part, Qt::CaseInsensitive) == 0) {
                        name = e;
                        found = true;
                        break;
                    }
                }
                if (!found)
                    onDisk = false;
            }
        }
        if (!current.isEmpty() && !current.endsWith('/'))
            current += '/';
        current += name;
    }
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
