// The employee grids: the pickers' fillers with their department, job and search filters, the
// object filter of a map object, the employees who may pass a door, and a grid row's photo.
#include <QPainter>

#include "access/AcsTree.h"
#include "access/TAllAccess.h"
#include "access/TAllEmployee.h"
#include "access/TEmployeeLists.h"
#include "controllers/TAllDept.h"
#include "controllers/TJobManage.h"
#include "foundation/TAllObjectFilter.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicFun.h"
#include "foundation/TPublicObject.h"
#include "foundation/TPublicObjectUI.h"
#include "foundation/TVirtualStringTree.h"

namespace {

// The lists a search text selects: levels, departments and jobs whose names hold it.
struct TSearch
{
    // An empty text leaves all three lists empty, and takes() then accepts every employee.
    // Otherwise the names are looked up once here, so that takes() only has to compare IDs for
    // each employee.
    explicit TSearch(const QString &Qury) : text(Qury)
    {
        if (text.isEmpty())
            return;
        GetAllDept()->GetFilter(text, depts);
        GetJobManage()->GetFilter(text, jobs);
        if (AllAccess)
            AllAccess->GetFilter(0, text, levels);
    }

    static bool holds(const TSelectedFilterS &l, qint32 id)
    {
        for (const RFilterItem &i : l)
            if (i.ObjectID == id)
                return true;
        return false;
    }

    // CardByNumber: the card is searched for the text's numeric value (not at all when the
    // text is not a number) instead of the text itself.
    bool takes(const REmployee &e, bool CardByNumber) const
    {
        if (text.isEmpty())
            return true;
        // One hit is enough: an employee whose department name holds the text is taken even when
        // none of his own fields does. These ID comparisons come before the dates and texts below
        // have to be built.
        if (levels.contains(e.AccessID) || holds(depts, e.DeptID) || holds(jobs, e.JobID))
            return true;
        auto in = [&](const QString &s) { return TPublicFun::StrInOther(s, text); };
        if (CardByNumber) {
            bool ok = false;
            // The conversion drops leading zeros, so "00123" is looked for as "123". A text such
            // as "12a", or a number too large for 64 bits, leaves ok false: the card is skipped,
            // while the other fields are still compared with the text as typed.
            const qulonglong n = text.toULongLong(&ok);
            if (ok && TPublicFun::StrInOther(e.CardNo, QString::number(n)))
                return true;
        } else if (in(e.CardNo)) {
            return true;
        }
        // Sex and dates are compared as the strings built here, so a typed date has to follow the
        // format of DateStr.
        const QString fields[] = {e.EmployeeCode, e.EmployeeName, e.EnglishName, GetAppLanguage()->EmpSex(e.Sex ? 1 : 0),
                                  e.PersonCode, e.Home, TPublicFun::DateStr(e.Birthday), TPublicFun::DateStr(e.EndDate),
                                  TPublicFun::DateStr(e.RegDate), TPublicFun::DateStr(e.LeaveDate), e.LastEventStr,
                                  e.Email, e.Car, e.Note1, e.note2, e.note3, e.note4};
        for (const QString &f : fields)
            if (in(f))
                return true;
        return false;
    }

    QString text;
    TSelectedFilterS depts, jobs;
    QList<qint32> levels;
};

// DeptInUser is tested besides the requested department, so a wide ADeptID cannot bring in an
// employee it refuses. Deleted employees are not filtered here; that is left to the callers.
bool passes(const REmployee &e, qint32 ADeptID, qint32 AJobID)
{
    TAllDept *d = GetAllDept();
    return d->DeptInOther(e.DeptID, ADeptID) && d->DeptInUser(e.DeptID) && TPublicFun::IDInOther(AJobID, e.JobID);
}

// The node data of the employee grids: the record without pictures.
REmpData nodeData(const TEmployee *e)
{
    REmpData d;
    d.Emp = e->Emp();
    return d;
}

bool selected(const TSelectedFilterS &SelList, qint32 id)
{
    return TSearch::holds(SelList, id);
}

// False means that neither Image nor the column was touched. A picture less than 6 pixels wide
// counts as no photo.
bool photoInto(const TEmpPhoto &photo, QImage *Image, int Index, TVTVModel *VTV)
{
    if (!Image || !VTV || photo.isEmpty())
        return false;
    const QImage picture = photo.Picture();
    if (picture.isNull() || picture.width() < 6)
        return false;
    if (Index < 0 || Index >= VTV->ColumnCount())
        return false;
    // A JPEG photo is made square first: its width on both sides, drawn a little raised so
    // that a portrait photo shows its upper part.
    const qint64 h = VTV->DefaultNodeHeight();
    const int width = picture.width(), height = picture.height();
    int y = 1;
    QImage square(width, height, QImage::Format_RGB32);
    if (height != width) {
        qint64 n = 1;
        if (width >= 1)
            n = h - h * height / width;
        square = QImage(width, width, QImage::Format_RGB32);
        // The shift is half the gap between the row height and the photo's height when scaled to a
        // width of one row height, plus 1. With h = 60, a 300 x 400 photo gives n = 60 - 80 = -20
        // and y = -9; a 400 x 300 photo gives n = 60 - 45 = 15 and y = 8.
        y = int(n / 2 + 1);
    }
    // A new QImage holds uninitialised memory, so the parts the photo does not cover must be
    // filled first.
    square.fill(Qt::white);
    {
        // The enclosing block ends the painter before the square is read for scaling.
        QPainter p(&square);
        p.drawImage(QPoint(0, y), picture);
    }
    *Image = EmpLists::RescaleImage(square, VTV->DefaultNodeHeight());
    // The column only grows; a narrower photo leaves its width alone.
    if (VTV->Column(Index).Width < Image->width())
        VTV->SetColumnWidth(Index, Image->width());
    return true;
}
} // namespace

void TAllEmployee::ShowInVTV(qint32 ADeptID, qint32 AJobID, TVTVModel *VTV, const TSelectedFilterS &SelList,
                             bool ShowAll, const QString &Qury) const
{
    if (!VTV)
        return;
    // Built before FLock is taken, so the lookups in the other managers do not run under the
    // list's lock.
    const TSearch search(Qury);
    VTV->BeginUpdate();
    VTV->Clear();
    if (ShowAll) {
        REmpData all;
        all.Emp.EmployeeName = TPublicObjectUI::AllNameStr();
        TVirtualNode *n = VTV->AddChild(nullptr, all);
        VTV->SetCheckType(n, ctCheckBox);
        // The "all" row stands for ID 0: it is checked when SelList has an item with ObjectID 0.
        if (selected(SelList, 0))
            VTV->SetCheckState(n, csCheckedNormal);
    }
    std::shared_lock lock(FLock);
    for (const TEmployee *e : FItems) {
        if (!e || e->Emp().Deleted || !passes(e->Emp(), ADeptID, AJobID) || !search.takes(e->Emp(), false))
            continue;
        TVirtualNode *n = VTV->AddChild(nullptr, nodeData(e));
        VTV->SetCheckType(n, ctCheckBox);
        // SelList decides the check mark only; employees missing from it are still listed.
        if (selected(SelList, e->Emp().EmployeeID))
            VTV->SetCheckState(n, csCheckedNormal);
    }
    VTV->EndUpdate();
}

// Appends to what the grid already shows, without Clear, and does not test Deleted. No lock is
// taken, so the caller has to keep Emp valid during the call.
void TAllEmployee::ShowInVTV(const TEmployee *Emp, qint32 ADeptID, TVTVModel *VTV, const QString &Qury,
                             qint32 AJobID) const
{
    if (!VTV || !Emp)
        return;
    VTV->BeginUpdate();
    if (passes(Emp->Emp(), ADeptID, AJobID) && TSearch(Qury).takes(Emp->Emp(), false))
        VTV->SetCheckType(VTV->AddChild(nullptr, nodeData(Emp)), ctCheckBox);
    VTV->EndUpdate();
}

void TAllEmployee::ShowInVTV(bool notShowbeKQ, qint32 ADeptID, TVTVModel *VTV, const QString &Qury, qint32 AJobID,
                             TDateTime frmEndDate) const
{
    if (!VTV)
        return;
    const TSearch search(Qury);
    VTV->BeginUpdate();
    VTV->Clear();
    std::shared_lock lock(FLock);
    for (const TEmployee *e : FItems) {
        // With notShowbeKQ set, only employees whose BeKQ is true remain.
        if (!e || e->Emp().Deleted || (notShowbeKQ && !e->Emp().BeKQ))
            continue;
        // A limit of 0 or less switches this test off; otherwise employees whose EndDate lies
        // after the limit are left out.
        if (frmEndDate > 0 && e->Emp().EndDate > frmEndDate)
            continue;
        if (!passes(e->Emp(), ADeptID, AJobID) || !search.takes(e->Emp(), true))
            continue;
        VTV->SetCheckType(VTV->AddChild(nullptr, nodeData(e)), ctCheckBox);
    }
    VTV->EndUpdate();
}

// The selection alone decides: deleted employees and those outside the user's departments are
// listed too, and an empty SelList gives an empty grid.
void TAllEmployee::ShowInVTVX(const TSelectedFilterS &SelList, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    VTV->BeginUpdate();
    VTV->Clear();
    std::shared_lock lock(FLock);
    for (const TEmployee *e : FItems)
        if (e && selected(SelList, e->Emp().EmployeeID))
            VTV->SetCheckType(VTV->AddChild(nullptr, nodeData(e)), ctCheckBox);
    VTV->EndUpdate();
}

void TAllEmployee::ShowInVTVX(const TAllObjectFilter &Filter, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    VTV->BeginUpdate();
    VTV->Clear();
    std::shared_lock lock(FLock);
    for (const TEmployee *e : FItems) {
        if (!e)
            continue;
        const REmployee &r = e->Emp();
        bool take;
        if (Filter.FFilterOption.FilterAndOr) {
            take = Filter.FilterItem(FlEmp, r.EmployeeID) && Filter.FilterItem(FlDept, r.DeptID) &&
                   Filter.FilterItem(FlJob, r.JobID);
        } else {
            // In "or" mode a kind without entries must not decide anything, so it is left out.
            // With departments only, the department alone counts; with no entries of any kind
            // everyone is taken.
            const bool e1 = Filter.ItemCount(FlEmp) > 0, d1 = Filter.ItemCount(FlDept) > 0,
                       j1 = Filter.ItemCount(FlJob) > 0;
            take = (e1 && Filter.FilterItem(FlEmp, r.EmployeeID)) || (d1 && Filter.FilterItem(FlDept, r.DeptID)) ||
                   (j1 && Filter.FilterItem(FlJob, r.JobID)) || (!e1 && !d1 && !j1);
        }
        if (!take)
            continue;
        // These rows hold REventDsp, not the REmpData of the other fillers, so code reading the
        // nodes must ask for that type.
        REventDsp d;
        d.Emp = r;
        VTV->SetCheckType(VTV->AddChild(nullptr, d), ctCheckBox);
    }
    VTV->EndUpdate();
}

void TAllEmployee::ShowAcsEmpInVTV(qint32, qint32 DoorID, TVTVModel *VTV, TVirtualNode *MNode, const QString &,
                                   qint32 TZItem) const
{
    if (!VTV)
        return;
    // Each new row starts as a copy of the parent node's data, so it keeps the parent's other
    // fields and differs in Kind and Emp. Without MNode the rows start from defaults.
    RAcsNode base;
    if (MNode)
        if (const RAcsNode *p = MNode->GetData<RAcsNode>())
            base = *p;
    base.Kind = nkEmployee;
    TAllDept *depts = GetAllDept();
    VTV->BeginUpdate();
    std::shared_lock lock(FLock);
    for (const TEmployee *e : FItems) {
        if (!e || e->Emp().Deleted || !depts->DeptInUser(e->Emp().DeptID))
            continue;
        // An employee with no level of his own (AccessID 0 or less) is checked against AllAccess
        // itself. A positive AccessID that is not found gives null, and he is left out.
        const TAccess *level = AllAccess;
        if (e->Emp().AccessID > 0)
            level = AllAccess ? AllAccess->GetObjbyID(e->Emp().AccessID, 0) : nullptr;
        if (!level)
            continue;
        // A negative TZItem asks about the door alone; otherwise the door is checked together with
        // that item.
        if (TZItem < 0 ? !level->CheckDoorInItem(DoorID) : !level->CheckTZInItemX(DoorID, TZItem))
            continue;
        RAcsNode n = base;
        n.Emp = e->Emp();
        VTV->AddChild(MNode, n);
    }
    VTV->EndUpdate();
}

bool TAllEmployee::ShowPhotoVTV(const TEmployee *Emp, QImage *Image, int Index, TVTVModel *VTV)
{
    return Emp && photoInto(Emp->EmpPhoto(), Image, Index, VTV);
}

bool TAllEmployee::ShowPhotoVTV2(const TEmployee *Emp, QImage *Image, int Index, TVTVModel *VTV)
{
    return Emp && photoInto(Emp->EmpPhoto2(), Image, Index, VTV);
}
