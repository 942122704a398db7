#pragma once
// A private PostgreSQL server for the tests that stop and start it under a running client
// (scripts/pgcluster), so that stopping it leaves the other tests alone.
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <atomic>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "WaitUntil.h"
#include "support/TestEnv.h"

namespace vmtest {

// A private server, made before the installation database and dropped after it; the
// installation is made on it through VELMORA_TEST_PGHOST.
class TPrivateCluster
{
public:
    TPrivateCluster()
    {
        static std::atomic<int> counter{0};
        FDir = QStringLiteral("/tmp/velmora-outage-%1-%2").arg(getpid()).arg(counter++);
        FTool = QString::fromStdString(envOrEmpty("VELMORA_TEST_PGCLUSTER"));
        FOldHost = envOrEmpty("VELMORA_TEST_PGHOST");
        if (!FTool.isEmpty() && Server(QStringLiteral("new")))
            setenv("VELMORA_TEST_PGHOST", FDir.toLocal8Bit().constData(), 1);
    }
    ~TPrivateCluster()
    {
        setenv("VELMORA_TEST_PGHOST", FOldHost.c_str(), 1);
        if (!FTool.isEmpty())
            Server(QStringLiteral("drop"));
    }
    bool Ready() const { return !FTool.isEmpty() && QFileInfo::exists(FDir + QStringLiteral("/data")); }
    // The folder of the server's socket (its host name for the clients).
    QString Dir() const { return FDir; }
    // Runs the tool while the event loop goes on turning (the client under test keeps running).
    bool Server(const QString &cmd)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(FTool, {cmd, FDir});
        if (!p.waitForStarted(5000))
            return false;
        WaitUntil([&] { return p.state() == QProcess::NotRunning; }, 60000);
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private:
    QString FDir, FTool;
    std::string FOldHost;
};

} // namespace vmtest
