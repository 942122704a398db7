#pragma once
// Runs the loopback HTTP camera (tools/httpcam/httpcam.py) for a test: the port from its ready
// line, control lines to its standard input, its request log read back as JSON objects. It ends
// when its standard input closes (the destructor), so a test that dies leaves nothing running.
#include "support/TestEnv.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace vmtest {

class HttpCam
{
public:
    // AJpeg: the picture answered; ATs: the MPEG-TS clip of the stream address (optional).
    explicit HttpCam(const QString &AJpeg, const QString &ATs = QString())
    {
        FLog = FDir.path() + QStringLiteral("/requests.jsonl");
        QStringList args{QString::fromStdString(sourcePath("tools/httpcam/httpcam.py")), QStringLiteral("--log"), FLog,
                         QStringLiteral("--jpeg"), AJpeg};
        if (!ATs.isEmpty())
            args << QStringLiteral("--ts") << ATs;
        FProc.start(QStringLiteral("python3"), args);
        while (FProc.waitForReadyRead(20000)) {
            const QByteArray line = FProc.readLine().trimmed();
            if (line.startsWith("READY ")) {
                FPort = line.mid(6).toInt();
                break;
            }
        }
    }
    ~HttpCam()
    {
        FProc.closeWriteChannel();
        if (!FProc.waitForFinished(3000)) {
            FProc.kill();
            FProc.waitForFinished(3000);
        }
    }

    int Port() const { return FPort; }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(FPort); }

    // Sends a control line ("mode 404", "fail 2") and waits for its acknowledgement.
    bool Control(const QByteArray &ALine)
    {
        FProc.write(ALine + '\n');
        FProc.waitForBytesWritten(3000);
        for (;;) {
            while (FProc.canReadLine())
                if (FProc.readLine().trimmed() == "OK " + ALine)
                    return true;
            if (!FProc.waitForReadyRead(5000))
                return false;
        }
    }

    QList<QJsonObject> Requests() const
    {
        QList<QJsonObject> out;
        QFile f(FLog);
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.isEmpty())
                out << QJsonDocument::fromJson(line).object();
        return out;
    }

private:
    QTemporaryDir FDir;
    QString FLog;
    QProcess FProc;
    int FPort = 0;
};

} // namespace vmtest
