// Employee downloads: entries computed through the evaluation, sent by the controller layer.
#include "access/EmpDownload.h"

#include <QHash>

#include <memory>

#include "access/EmpAccessState.h"
#include "access/TAllDev.h"
#include "access/TAllEmployee.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TKVTcpData.h"

bool DownloadEmp(const TEmployee &Emp)
{
    if (!AllKVControl)
        return false;
    // Entries first, so no lock of the evaluation is held while the commands wait for replies.
    QHash<qint32, REmp2TCPData> entries;
    {
        TAcsEval ev;
        for (const TKVControl *c : AllKVControl->Snapshot()) {
            const RAcsCover cov = CoverOf(ev, Emp.Emp().AccessID, Emp.Access(), *c);
            if (CoversSomething(cov))
                entries.insert(c->Data().ControlID, TKVTcpData::EmpEntry(Emp.Emp(), &cov, c->Data()));
        }
    }
    return AllKVControl->DownloadEmp([&](const TKVControl &c) -> std::optional<REmp2TCPData> {
        const auto it = entries.constFind(c.Data().ControlID);
        if (it == entries.constEnd())
            return std::nullopt;
        return *it;
    });
}

namespace {
// The entries of a snapshot for one controller: all: those who hold access there (the others
// are left out of a full download); selected: everyone, removed where he holds nothing.
TAllKVControl::TEntriesOf entriesOf(std::shared_ptr<const QList<TAllEmployee::Snapshot>> snap, bool all)
{
    return [snap, all](const TKVControl &c) {
        QList<REmp2TCPData> out;
        TAcsEval ev;
        for (const TAllEmployee::Snapshot &s : *snap) {
            const RAcsCover cov = CoverOf(ev, s.Emp.AccessID, s.Access, c);
            const bool holds = CoversSomething(cov) && !s.Emp.Deleted && s.Emp.EmpEnable;
            if (all && !holds)
                continue;
            out.append(TKVTcpData::EmpEntry(s.Emp, holds ? &cov : nullptr, c.Data()));
        }
        return out;
    };
}
} // namespace

bool DownAllEmp()
{
    if (!AllKVControl || !AllEmployee)
        return false;
    auto snap = std::make_shared<const QList<TAllEmployee::Snapshot>>(AllEmployee->TakeSnapshot());
    return AllKVControl->TCPDownAllEmpByPack(entriesOf(std::move(snap), true));
}

bool DownSelectEmp(const QList<qint32> &IDs)
{
    if (!AllKVControl || !AllEmployee || IDs.isEmpty())
        return false;
    auto snap = std::make_shared<const QList<TAllEmployee::Snapshot>>(AllEmployee->TakeSnapshot(IDs));
    return AllKVControl->DownSelectEmpAncy(entriesOf(std::move(snap), false), IDs);
}
