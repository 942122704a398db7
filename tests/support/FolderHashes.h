#pragma once
// The SHA-256 of every file below a folder (relative path to hash), and the files two such
// snapshots disagree on: what a damaged-file test uses to show that nothing else changed.

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStringList>

namespace vmtest {

using FolderHashes = QMap<QString, QByteArray>;

inline FolderHashes HashFolder(const QString &AFolder)
{
    FolderHashes out;
    QDirIterator it(AFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        out.insert(path.mid(AFolder.size() + 1),
                   QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return out;
}

// The files of ABefore that are gone or changed in AAfter, except those named in AExcept.
inline QStringList ChangedFiles(const FolderHashes &ABefore, const FolderHashes &AAfter,
                                const QStringList &AExcept = {})
{
    QStringList out;
    for (auto it = ABefore.cbegin(); it != ABefore.cend(); ++it) {
        if (AExcept.contains(it.key()))
            continue;
        if (!AAfter.contains(it.key()))
            out << it.key() + QStringLiteral(" (gone)");
        else if (AAfter.value(it.key()) != it.value())
            out << it.key() + QStringLiteral(" (changed)");
    }
    return out;
}

} // namespace vmtest
