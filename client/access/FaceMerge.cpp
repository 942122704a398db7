// Matching, planning and running the merge of a face terminal's users into the employees.
#include "access/FaceMerge.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include "access/TAllEmployee.h"
#include "foundation/DateTimeValue.h"
#include "platform/CodePage936.h"

namespace {

// A code in code page 936 form (plain ASCII needs no conversion).
QByteArray ansi(const QString &code)
{
    for (QChar c : code)
        if (c.unicode() >= 0x80)
            return CodePage936::encode(code);
    return code.toLatin1();
}

// The first user of each code, by the code's code page 936 bytes.
QHash<QByteArray, int> codeIndex(const QList<XF_RFace> &Faces)
{
    QHash<QByteArray, int> index;
    index.reserve(Faces.size());
    for (int i = Faces.size() - 1; i >= 0; --i)
        index[ansi(Faces[i].Code)] = i;
    return index;
}

bool sameAs(const REmployee &e, const XF_RFace &f)
{
    return e.EmployeeName == f.Name && e.CardNo == f.CardNo && !e.Deleted;
}

TDateTime dayOf(const QDate &d)
{
    return DateTimeValue::FromDate(d);
}

} // namespace

RFaceMatch MatchFaces(const QList<XF_RFace> &Faces, const QList<REmpData> &Emps)
{
    RFaceMatch m;
    const QHash<QByteArray, int> index = codeIndex(Faces);
    QSet<QString> held;
    for (const REmpData &e : Emps) {
        if (!e.Emp.Deleted)
            held.insert(e.Emp.EmployeeCode);
        const auto it = index.constFind(ansi(e.Emp.EmployeeCode));
        if (it != index.constEnd())
            m.Same.append({int(m.Same.size()) + 1, Faces[*it], e});
    }
    for (const XF_RFace &f : Faces)
        if (!held.contains(f.Code)) {
            REmpData none;
            none.Emp.EmployeeID = -1;
            m.FaceOnly.append({int(m.FaceOnly.size()) + 1, f, none});
        }
    return m;
}

RFaceMergePlan PlanFaceMerge(const QList<XF_RFace> &Faces, const QList<REmpData> &Emps)
{
    RFaceMergePlan p;
    const RFaceMatch m = MatchFaces(Faces, Emps);
    QSet<QString> restored;
    for (const REmpFaceSame &s : m.Same) {
        const REmployee &e = s.Emp.Emp;
        if (sameAs(e, s.faceData))
            continue;
        RFaceMergePlan::Change c{s.Emp, s.faceData, e.EmployeeName != s.faceData.Name, e.CardNo != s.faceData.CardNo,
                                 e.Deleted};
        if (e.Deleted)
            restored.insert(e.EmployeeCode);
        p.Changes.append(c);
    }
    for (const REmpFaceSame &s : m.FaceOnly)
        if (!restored.contains(s.faceData.Code))
            p.Adds.append(s.faceData);
    return p;
}

QString RFaceMergePlan::Text() const
{
    QStringList lines;
    for (const Change &c : Changes) {
        QStringList what;
        if (c.Rename)
            what << QStringLiteral("姓名 %1 → %2").arg(c.Emp.Emp.EmployeeName, c.Face.Name);
        if (c.Recard)
            what << QStringLiteral("卡号 %1 → %2").arg(c.Emp.Emp.CardNo, c.Face.CardNo);
        if (c.Restore)
            what << QStringLiteral("恢复已删除人员");
        lines << QStringLiteral("%1: %2").arg(c.Emp.Emp.EmployeeCode, what.join(QStringLiteral("; ")));
    }
    for (const XF_RFace &f : Adds)
        lines << QStringLiteral("%1: 新增人员 %2 卡号 %3").arg(f.Code, f.Name, f.CardNo);
    return lines.join(QLatin1Char('\n'));
}

RFaceMergeResult RunFaceMerge(const QList<XF_RFace> &Faces, TAllEmployee &All, const std::function<bool()> &Broken,
                              const std::function<void()> &Step)
{
    RFaceMergeResult r;
    const QHash<QByteArray, int> index = codeIndex(Faces);
    auto broken = [&] { return Broken && Broken() && (r.Broken = true); };
    auto step = [&] {
        if (Step)
            Step();
    };

    // Employees whose code a terminal user holds take the user's name and card.
    QList<TEmployee *> emps;
    for (int i = 0; i < All.Count(); ++i)
        emps.append(All.Items(i));
    for (TEmployee *emp : emps) {
        if (broken())
            return r;
        const auto it = index.constFind(ansi(emp->Data().Emp.EmployeeCode));
        if (it == index.constEnd())
            continue;
        const XF_RFace &f = Faces[*it];
        REmpData rec = emp->Data();
        if (!sameAs(rec.Emp, f)) {
            const qint32 id = rec.Emp.EmployeeID;
            if (rec.Emp.CardNo != f.CardNo && All.CheckCard(false, id, f.CardNo)) {
                r.Skipped << QStringLiteral("%1: 卡号 %2 已被使用或无效").arg(rec.Emp.EmployeeCode, f.CardNo);
            } else {
                rec.Emp.EmployeeName = f.Name;
                rec.Emp.CardNo = f.CardNo;
                rec.Emp.Deleted = false;
                if (emp->EditEmp(rec)) {
                    emp->EditCard(RCardPIN{f.CardNo, rec.Emp.PIN, rec.Emp.EndDate});
                    ++r.Changed;
                }
            }
        }
        step();
    }

    // Terminal users without an employee become employees.
    const QDate today = QDate::currentDate();
    QSet<QString> added;
    for (const XF_RFace &f : Faces) {
        if (broken())
            return r;
        if (All.GetEmployeeByCode(f.Code)) {
            if (added.contains(f.Code))
                r.Skipped << QStringLiteral("%1: 设备中工号重复").arg(f.Code);
            continue;
        }
        if (All.CheckCode(false, 0, f.Code)) {
            r.Skipped << QStringLiteral("%1: 工号已被使用").arg(f.Code);
            step();
            continue;
        }
        if (All.CheckCard(false, 0, f.CardNo)) {
            r.Skipped << QStringLiteral("%1: 卡号 %2 已被使用或无效").arg(f.Code, f.CardNo);
            step();
            continue;
        }
        REmpData d;
        REmployee &e = d.Emp;
        e.EmployeeID = -1;
        e.EmployeeCode = f.Code;
        e.EmployeeName = f.Name;
        e.CardNo = f.CardNo;
        e.EmpEnable = true;
        e.BeKQ = true;
        e.Deleted = false;
        e.RegDate = dayOf(today);
        e.Birthday = dayOf(today.addMonths(-360));
        e.EndDate = dayOf(today.addMonths(120));
        if (All.AddEmployee(d)) {
            added.insert(f.Code);
            ++r.Added;
            if (TEmployee *n = All.GetEmployeeByCode(f.Code))
                n->EditCard(RCardPIN{f.CardNo, QString(), n->Data().Emp.EndDate});
        }
        step();
    }
    return r;
}
