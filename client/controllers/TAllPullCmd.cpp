// The pull-command queue reader.
#include "controllers/TAllPullCmd.h"

#include <QLoggingCategory>
#include <QSqlQuery>

#include "controllers/TColumns.h"

#include <algorithm>

#include "data/TMDHardware.h"
#include "data/TReadThread.h"

Q_LOGGING_CATEGORY(lcPull, "velmora.pullcmd")

TAllPullCmd *AllPullCmd = nullptr;

TAllPullCmd::TAllPullCmd(TMDHardware *Hardware, int IdleMs, int BusyMs)
    : FHardware(Hardware), FIdleMs(IdleMs), FBusyMs(BusyMs),
      FReader(std::make_unique<TReadThread>(QStringLiteral("pull command"),
                                            Hardware ? Hardware->DataSystem() : nullptr))
{
    FTimer.setInterval(FIdleMs);
    connect(&FTimer, &QTimer::timeout, this, &TAllPullCmd::timerPass);
    FTimer.start();
}

TAllPullCmd::~TAllPullCmd() = default;

TMDHardware *TAllPullCmd::hw() const
{
    return FHardware ? FHardware : GetMDHardware();
}

bool TAllPullCmd::read(TMDHardware &Hardware, RRows &Out)
{
    auto q = Hardware.GetPullCmdGrpDataSet();
    if (!q)
        return false;
    {
        TColumns v(*q);
        while (q->next())
            Out.Counts.insert(v("ControlID").toInt(), v("Num").toInt());
    }
    q = Hardware.GetPullCmdDataSet();
    if (!q)
        return false;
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
        Out.Rows.append({r, v("CmdHex").toString()});
    }
    return true;
}

void TAllPullCmd::apply(const RRows &Rows)
{
    QHash<qint32, QList<RPullCmd>> queues;
    int skipped = 0;
    const bool cipher = TKVTcpData::CipherOn();
    for (auto [r, hex] : Rows.Rows) {
        if (!TKVTcpData::ReadHexFrame(hex, cipher, r.Frame)) {
            ++skipped;
            qCWarning(lcPull) << "pull command" << r.ID << "for controller" << r.ControlID
                              << "skipped: its text is not a controller frame";
            continue;
        }
        queues[r.ControlID].append(r);
    }
    for (auto &list : queues)
        std::stable_sort(list.begin(), list.end(), [](const RPullCmd &a, const RPullCmd &b) {
            return a.Priority != b.Priority ? a.Priority > b.Priority : a.ID < b.ID;
        });
    FQueues = queues;
    FCounts = Rows.Counts;
    FSkipped = skipped;
    ++FPasses;
    FTimer.start(FCounts.isEmpty() ? FIdleMs : FBusyMs);
}

void TAllPullCmd::Refresh()
{
    ++FGen;
    RRows rows;
    read(*hw(), rows);
    apply(rows);
}

void TAllPullCmd::timerPass()
{
    FTimer.stop();
    if (FReader->InFlight() > 0)
        return; // the pass under way starts the timer again
    auto rows = std::make_shared<RRows>();
    FReader->Read([rows](TReadThread::RModules &m) { return read(m.Hardware, *rows); },
                  [this, rows, gen = FGen](bool) {
                      // A failed read applies what it got, as one on this thread does.
                      if (gen == FGen)
                          apply(*rows);
                      else if (!FTimer.isActive())
                          FTimer.start(FCounts.isEmpty() ? FIdleMs : FBusyMs);
                  });
}
