// The pull-command queue reader.
#include "controllers/TAllPullCmd.h"

#include <QLoggingCategory>
#include <QSqlQuery>

#include "controllers/TColumns.h"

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
    if (auto q = hw()->GetPullCmdGrpDataSet()) {
        TColumns v(*q);
        while (q->next())
            counts.insert(v("ControlID").toInt(), v("Num").toInt());
    }
    QHash<qint32, QList<RPullCmd>> queues;
    int skipped = 0;
    const bool cipher = TKVTcpData::CipherOn();
    if (auto q = hw()->GetPullCmdDataSet()) {
        TColumns v(*q);
        while (q->next()) {
            RPullCmd r;
            r.ID = v("ID").toInt();
            r.EmployeeID = v("EmployeeID").toInt();
            r.ControlID = v("ControlID").toInt();
            r.DoorAddress = v("DoorAddress").toInt();
            r.DataIndex = v("DataIndex").toInt();
            r.Command = v("Command").toInt();
            r.Priority = v("Priority").toInt();
            if (!TKVTcpData::ReadHexFrame(v("CmdHex").toString(), cipher, r.Frame)) {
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
