#pragma once
// The video tests' program folder (a temporary directory), ffprobe's view of a picture and
// xmllint's verdict on a stored file.
#include "platform/ProgramPath.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vmtest {

class VideoFolder
{
public:
    VideoFolder() { ProgramPath::SetFolder(FDir.path()); }
    QString Path(const QString &ARelative = QString()) const { return FDir.path() + QLatin1Char('/') + ARelative; }

private:
    QTemporaryDir FDir;
};

// "codec,width,height" of the first video stream as ffprobe reads the file; empty when it
// cannot.
inline QString ProbeSize(const QString &AFile)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                         QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                         QStringLiteral("stream=codec_name,width,height"), QStringLiteral("-of"),
                                         QStringLiteral("csv=p=0"), AFile});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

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

} // namespace vmtest
