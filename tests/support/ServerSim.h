#pragma once
// Starts tools/serversim/serversim.py (the server program's command port) on a loopback
// address for one test, sets its answer rules and reads its datagram log. Make it in the
// thread that outlives it (the main thread): the child is tied to that thread.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

#include "support/TestEnv.h"

namespace vmtest {

class ServerSim
{
public:
    // host: "127.0.0.1" or "::1". Port() is 0 when it did not start (a test failure is added).
    explicit ServerSim(const QString &host) : FHost(host)
    {
        FLog = FDir.path() + QStringLiteral("/sim.jsonl");
        FRules = FDir.path() + QStringLiteral("/rules.json");
        SetRules(QJsonArray{});
        // The simulator ends with this program however it ends (a crash, ctest's time-out kill):
        // the kernel sends SIGTERM when the starting thread goes; a parent gone before the
        // prctl is caught by the parent check.
        FProc.setChildProcessModifier([parent = getpid()] {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(1);
        });
        FProc.start(QStringLiteral("python3"),
                    {QString::fromStdString(sourcePath("tools/serversim/serversim.py")), QStringLiteral("--host"), host,
                     QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--log"), FLog,
                     QStringLiteral("--rules"), FRules});
        // Python can take long to start on a busy machine.
        if (!FProc.waitForStarted(30000) || !FProc.waitForReadyRead(30000)) {
            ADD_FAILURE() << "serversim did not start: " << FProc.readAllStandardError().toStdString();
            return;
        }
        const QByteArray line = FProc.readLine().trimmed();
        if (!line.startsWith("PORT ")) {
            ADD_FAILURE() << "serversim said: " << line.toStdString();
            return;
        }
        FPort = quint16(line.mid(5).toUInt());
    }
    ~ServerSim()
    {
        FProc.kill();
        FProc.waitForFinished(3000);
    }

    quint16 Port() const { return FPort; }
    const QString &Host() const { return FHost; }

    // Replaces the rules (the simulator re-reads the file when it changes).
    void SetRules(const QJsonArray &rules)
    {
        QFile f(FRules + QStringLiteral(".tmp"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(rules).toJson(QJsonDocument::Compact));
        f.close();
        QFile::remove(FRules);
        // A new file (inode) each time, so the simulator sees every change.
        QFile::rename(FRules + QStringLiteral(".tmp"), FRules);
    }

    // Later reads start after the datagrams logged so far (one simulator serves many tests).
    void Mark() { FMark += Log().size(); }

    // Every logged datagram since the mark, oldest first.
    QList<QJsonObject> Log() const
    {
        QList<QJsonObject> out;
        QFile f(FLog);
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                out.append(QJsonDocument::fromJson(line).object());
        return out.mid(FMark);
    }
    // The parsed messages of the log.
    QList<QJsonObject> Messages() const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &e : Log())
            out.append(e.value(QStringLiteral("message")).toObject());
        return out;
    }
    // Waits (up to 2 s) until the log holds n entries.
    bool WaitFor(int n) const
    {
        for (int i = 0; i < 200; ++i) {
            if (Log().size() >= n)
                return true;
            QThread::msleep(10);
        }
        return false;
    }

private:
    QString FHost;
    QTemporaryDir FDir;
    QString FLog, FRules;
    QProcess FProc;
    quint16 FPort = 0;
    int FMark = 0;
};

} // namespace vmtest
