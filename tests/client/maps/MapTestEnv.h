#pragma once
// A program folder in a temporary directory for the map tests, and xmllint over a stored file.

#include "platform/ProgramPath.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class MapFolder
{
public:
    MapFolder() { ProgramPath::SetFolder(m_dir.path()); }
    QString Path(const QString &ARelative) const { return m_dir.path() + QLatin1Char('/') + ARelative; }
    void Write(const QString &ARelative, const QByteArray &ABytes) const
    {
        const QString p = Path(ARelative);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(ABytes);
    }
    QByteArray Read(const QString &ARelative) const
    {
        QFile f(Path(ARelative));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private:
    QTemporaryDir m_dir;
};

// xmllint's verdict on a file: empty when it is well-formed, else its complaint.
inline QString XmllintComplaint(const QString &AFile)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), AFile});
    if (!p.waitForFinished(10000))
        return QStringLiteral("xmllint did not run");
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError()) + QStringLiteral(" exit ") + QString::number(p.exitCode());
    return QString();
}
