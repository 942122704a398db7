// The pull-command queue reader.
#include "controllers/TAllPullCmd.h"

#include <QLoggingCategory>
#include <QSqlQuery>

#include <algorithm>

#include "data/TMDHardware.h"

Q_LOGGING_CATEGORY(lcPull, "velmora.pullcmd")

TAllPullCmd *AllPullCmd = nullptr;

TAllPullCmd::TAllPullCmd(TMDHardware *Hardware, int IdleMs, int BusyMs)
    : FHardware(Hardware), FIdleMs(IdleMs), FBusyMs(BusyMs)
{
    FTimer.setInterval(FIdleMs);
    connect(&FTimer, &QTimer::timeout, this, &TAllPullCmd::Refresh);
    FTimer.start();
}

TMDHardware *TAllPullCmd::hw() const
{
    return FHardware ? FHardware : GetMDHardware();
}

void TAllPullCmd::Refresh()
{
    QHash<qint32, int> counts;
    if (auto q = hw()->GetPullCmdGrpDataSet())
        while (q->next())
            counts.insert(q->value(QStringLiteral("ControlID")).toInt(), q->value(QStringLiteral("Num")).toInt());
    QHash<qint32, QList<RPullCmd>> queues;
    int skipped = 0;
    const bool cipher = TKVTcpData::CipherOn();
    if (auto q = hw()->GetPullCmdDataSet()) {
        while (q->next()) {
            RPullCmd r;
            r.ID = q->value(QStringLiteral("ID")).toInt();
            r.EmployeeID = q->value(QStringLiteral("EmployeeID")).toInt();
            r.ControlID = q->value(QStringLiteral("ControlID")).toInt();
            r.DoorAddress = q->value(QStringLiteral("DoorAddress")).toInt();
            r.DataIndex = q->value(QStringLiteral("DataIndex")).toInt();
            r.Command = q->value(QStringLiteral("Command")).toInt();
            r.Priority = q->value(QStringLiteral("Priority")).toInt();
            if (!TKVTcpData::ReadHexFrame(q->value(QStringLiteral("CmdHex")).toString(), cipher, r.Frame)) {
                ++skipped;
                qCWarning(lcPull) << "pull command" << r.ID << "for controller" << r.ControlID
                                  << "skipped: its text is not a controller frame";
                continue;
            }
            queues[r.ControlID].append(r);
        }
    }
    for (auto &list : queues)
        std::stable_sort(list.begin(), list.end(), [](const RPullCmd &a, const RPullCmd &b) {
            return a.Priority != b.Priority ? a.Priority > b.Priority : a.ID < b.ID;
        });
    FQueues = queues;
    FCounts = counts;
    FSkipped = skipped;
    FTimer.start(counts.isEmpty() ? FIdleMs : FBusyMs);
}
