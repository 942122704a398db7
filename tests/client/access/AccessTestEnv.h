#pragma once
// The access tests' fixture: the controller layer's fixture (a fresh database per engine) plus
// the access managers, freed after each test; the reference tool's answers; and a capture of
// the access log lines.
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryFile>

#include <map>

#include "access/AccessLog.h"
#include "access/TAcsItemList.h"
#include "access/TAllAccess.h"
#include "access/TAllDev.h"
#include "client/controllers/ControllersTestEnv.h"
#include "controllers/TColumns.h"
#include "support/TestEnv.h"

namespace vmtest {

// Counts the lines of the access log category while it lives.
class AccessLogCapture
{
public:
    AccessLogCapture()
    {
        Lines().clear();
        FPrev = qInstallMessageHandler(&handler);
    }
    ~AccessLogCapture() { qInstallMessageHandler(FPrev); }
    static QStringList &Lines()
    {
        static QStringList l;
        return l;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &ctx, const QString &msg)
    {
        if (ctx.category && QByteArray(ctx.category) == "velmora.access")
            Lines().append(msg);
    }
    QtMessageHandler FPrev = nullptr;
};

class AccessTest : public ControllersTest
{
protected:
    void TearDown() override
    {
        delete std::exchange(AllDev, nullptr);
        delete std::exchange(AllAccess, nullptr);
        ControllersTest::TearDown();
    }

    // Areas, controllers (with the YW tables), doors, time zones and access levels.
    void LoadAccess()
    {
        YwTablesPending = true;
        LoadAll();
        AllAccess = TAllAccess::Create();
        AllDev = new TAllDev();
    }

    // Every employee's own access rows, by EmployeeID.
    std::map<qint32, TAcsItemList> EmpItems()
    {
        std::map<qint32, TAcsItemList> out;
        auto q = GetMDCard()->GetEmpAcs();
        if (!q) {
            ADD_FAILURE() << "GetEmpAcs gave no rows";
            return out;
        }
        TColumns v(*q);
        int i = 0;
        while (q->next()) {
            RAcsItem a = TAcsItemList::FromEmpRow(v, i++);
            out[a.AccessID].Add(a);
        }
        return out;
    }

    // Rows written with explicit IDs: the server's employee identity continues after them.
    void SyncIdentity()
    {
        if (GetParam() % 2)
            Exec({"select setval(pg_get_serial_sequence('temployee', 'employeeid'), "
                  "(select max(EmployeeID) from TEmployee))"});
    }

    // Runs the reference tool; its stdout split into lines.
    static QStringList AccessRef(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("python3"),
                QStringList{QString::fromStdString(sourcePath("tools/accessref/accessref.py"))} + args);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            ADD_FAILURE() << "accessref.py failed: " << p.readAllStandardError().toStdString();
            return {};
        }
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
};

// The fields of a controller frame in hexadecimal text, decoded by tools/serversim/framecheck.py
// ({"ok", "error", "fields"}).
inline QJsonObject FrameCheck(const QString &hex)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QString::fromStdString(sourcePath("tools/serversim/framecheck.py")), hex});
    if (!p.waitForFinished(20000)) {
        ADD_FAILURE() << "framecheck.py did not finish";
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput().trimmed()).object();
}

// ffprobe's codec and size of the first video stream of a file ("mjpeg,64,48"); empty when
// ffprobe cannot read it.
inline QString ProbePicture(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                        "stream=codec_name,width,height", "-of", "csv=p=0", file});
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace vmtest
