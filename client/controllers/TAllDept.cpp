// The department tree: load in passes, operator flags, filters, names, paths and fillers.
#include "controllers/TAllDept.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QSqlQuery>

#include "controllers/TColumns.h"

#include <mutex>

#include "controllers/TAllArea.h"
#include "controllers/TreeLoad.h"
#include "data/TMDCard.h"
#include "data/TUser.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicFun.h"
#include "foundation/TVirtualStringTree.h"

Q_LOGGING_CATEGORY(lcDept, "velmora.dept")

TDept *TDept::GetObj(qint32 ID) const
{
    if (ID == 0 || ID == -1)
        return const_cast<TDept *>(this);
    for (int i = 0; i < ChildCount(); ++i) {
        TDept *c = Child(i);
        if (c->Data().DeptID == ID)
            return c;
        if (TDept *found = c->GetObj(ID))
            return found;
    }
    return nullptr;
}

QString TDept::GetObjLevel(qint32 ID, QString &strList) const
{
    if (ID <= 0)
        return QString();
    for (int i = 0; i < ChildCount(); ++i) {
        const TDept *c = Child(i);
        QString path, name;
        if (c->Data().DeptID == ID) {
            name = path = c->Data().DeptName;
        } else {
            name = c->GetObjLevel(ID, path);
            if (path.isEmpty())
                continue;
            path = c->Data().DeptName + u'|' + path;
        }
        strList = strList.isEmpty() ? path : strList + u'|' + path;
        return name;
    }
    return QString();
}

bool TDept::DeptIn(qint32 SourcID) const
{
    if (FData.DeptID == SourcID)
        return true;
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->DeptIn(SourcID))
            return true;
    return false;
}

bool TDept::GetFilter(const QString &AQry, TSelectedFilterS &ASelect) const
{
    if (!AQry.isEmpty() && FData.DeptID > 0 && TPublicFun::StrInOther(FData.DeptName, AQry))
        ASelect.append(RFilterItem{FData.DeptID});
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->GetFilter(AQry, ASelect);
    return !ASelect.isEmpty();
}

void TDept::MakeUserDept(const TUser *USer)
{
    FData.UserPower = USer && USer->isDept(FData.DeptID);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->MakeUserDept(USer);
}

void TDept::MakeUserDeptX(const TUser *USer, bool has)
{
    for (int i = 0; i < ChildCount(); ++i) {
        TDept *c = Child(i);
        c->FData.UserPower = has || (USer && USer->isDept(c->Data().DeptID));
        c->MakeUserDeptX(USer, c->FData.UserPower);
    }
}

bool TDept::AddDept(RDeptData &AData)
{
    AData.UpDeptID = FData.DeptID;
    AData.DeptLevel = FData.DeptLevel + 1;
    const int code = GetMDCard()->AddDept(AData);
    auto *node = new TDept(AData);
    node->SetOwner(this);
    if (!AddObj(code, node)) {
        delete node;
        return false;
    }
    return true;
}

bool TDept::EditDept(const RDeptData &AData)
{
    return EditData(GetMDCard()->EditDept(AData), AData);
}

void TDept::addCBox(QComboBox *CBox, int Level) const
{
    for (int i = 0; i < ChildCount(); ++i) {
        const TDept *c = Child(i);
        CBox->addItem(c->Data().DeptName, c->Data().DeptID);
        CBox->setItemData(CBox->count() - 1, Level + 1, kComboIndentRole);
        c->addCBox(CBox, Level + 1);
    }
}

void TDept::addListNodes(const TSelectedFilterS &SelList, TVirtualNode *parent, TVTVModel *VTV) const
{
    for (int i = 0; i < ChildCount(); ++i) {
        const TDept *c = Child(i);
        TVirtualNode *n = VTV->AddChild(parent, c->Data());
        VTV->SetCheckType(n, ctCheckBox);
        VTV->SetCheckState(n, SelList.contains(RFilterItem{c->Data().DeptID}) ? csCheckedNormal
                                                                              : csUncheckedNormal);
        c->addListNodes(SelList, n, VTV);
    }
}

namespace {
RDeptData rootRecord()
{
    RDeptData r;
    r.DeptID = -1;
    r.UpDeptID = -1;
    r.DeptName = GetAppLanguage()->GetLanguageStr(17);
    return r;
}
TAllDept *allDept = nullptr;
} // namespace

TAllDept::TAllDept() : TDept(rootRecord())
{
    RefreshDeptAll();
    DoMakeUserDeptX(CurUser);
    FListener = AddCurUserListener([this] { DoMakeUserDeptX(CurUser); });
}

TAllDept::~TAllDept()
{
    RemoveCurUserListener(FListener);
    std::unique_lock lock(FLock);
    FreeChildren();
}

void TAllDept::RefreshDeptAll()
{
    QList<RDeptData> rows;
    try {
        if (auto q = GetMDCard()->GetDeptDataSet()) {
            int i = 0;
            TColumns v(*q);
            while (q->next()) {
                RDeptData r;
                r.index = i++;
                r.DeptID = v("DeptID").toInt();
                r.DeptLevel = v("DeptLevel").toInt();
                r.UpDeptID = v("UpDeptID").toInt();
                r.DeptName = v("DeptName").toString();
                r.DeptNote = v("DeptNote").toString();
                rows.append(r);
            }
        }
    } catch (const std::exception &e) {
        // A row the load cannot take (a missing column) stops the start-up.
        qCWarning(lcDept) << "department rows could not be read:" << e.what();
        throw;
    }
    std::unique_lock lock(FLock);
    FreeChildren();
    const QList<RDeptData> orphans = AttachInPasses<TDept, RDeptData>(
        this, rows, [](const RDeptData &r) { return r.UpDeptID; }, [](const RDeptData &r) { return r.DeptID; });
    for (const RDeptData &r : orphans)
        qCWarning(lcDept) << "department" << r.DeptID << "left out: its parent" << r.UpDeptID << "does not exist";
}

void TAllDept::DoMakeUserDeptX(const TUser *USer)
{
    std::unique_lock lock(FLock);
    MakeUserDept(USer);
    FData.UserPower = USer && USer->isDept(-1);
    MakeUserDeptX(USer, FData.UserPower);
}

bool TAllDept::DeptInUser(qint32 DeptID) const
{
    std::shared_lock lock(FLock);
    if (DeptID <= 0)
        return FData.UserPower;
    const TDept *d = GetObj(DeptID);
    return d ? d->Data().UserPower : FData.UserPower;
}

bool TAllDept::DeptInOther(qint32 SourcID, qint32 DecID) const
{
    if (DecID <= 0)
        return true;
    std::shared_lock lock(FLock);
    const TDept *d = GetObj(DecID);
    return d && d->DeptIn(SourcID);
}

RDeptData TAllDept::GetData(qint32 ID) const
{
    std::shared_lock lock(FLock);
    const TDept *d = GetObj(ID);
    if (!d) {
        RDeptData r;
        r.DeptName = QStringLiteral("0");
        return r;
    }
    RDeptData r = d->Data();
    if (d == this)
        r.DeptName.clear();
    return r;
}

QString TAllDept::DeptPath(qint32 ID) const
{
    std::shared_lock lock(FLock);
    QString path;
    GetObjLevel(ID, path);
    return path;
}

QString TAllDept::GetObjText(qint32 ID) const
{
    if (GetConfig()->ShowFullDeptName())
        return DeptPath(ID);
    return GetData(ID).DeptName;
}

bool TAllDept::Filter(const QString &AQry, TSelectedFilterS &ASelect) const
{
    std::shared_lock lock(FLock);
    return GetFilter(AQry, ASelect);
}

void TAllDept::ShowInVTV(bool ShowAll, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    std::shared_lock lock(FLock);
    VTV->Clear();
    VTV->BeginUpdate();
    TVirtualNode *root = nullptr;
    if (ShowAll) {
        root = VTV->AddChild(nullptr, FData);
        VTV->SetExpanded(root, true);
    }
    ShowObjInTree(*this, root, VTV);
    VTV->EndUpdate();
}

void TAllDept::ShowInVTVList(bool ShowAll, const TSelectedFilterS &SelList, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    std::shared_lock lock(FLock);
    VTV->Clear();
    VTV->BeginUpdate();
    TVirtualNode *root = nullptr;
    if (ShowAll) {
        root = VTV->AddChild(nullptr, FData);
        VTV->SetCheckType(root, ctCheckBox);
        VTV->SetExpanded(root, true);
        VTV->SetCheckState(root, SelList.contains(RFilterItem{0}) ? csCheckedNormal : csUncheckedNormal);
    }
    addListNodes(SelList, root, VTV);
    VTV->EndUpdate();
}

void TAllDept::ShowUserInVTV(TVTVModel *VTV, TVirtualNode *ANode, const TUser *USer) const
{
    if (!VTV)
        return;
    std::shared_lock lock(FLock);
    if (!ANode)
        VTV->Clear();
    TVirtualNode *root = VTV->AddChild(ANode, FData);
    VTV->SetCheckType(root, ctTriStateCheckBox);
    VTV->SetExpanded(root, true);
    TUser *u = const_cast<TUser *>(USer);
    VTV->SetCheckState(root, u && u->isAllDept() ? csCheckedNormal : csUncheckedNormal);
    ShowUserNodes<TDept, RDeptData>(*this, root, VTV,
                                    [u](const RDeptData &r) { return u && u->isDept(r.DeptID); });
}

void TAllDept::ShowInCBox(bool ShowAll, QComboBox *CBox) const
{
    if (!CBox)
        return;
    std::shared_lock lock(FLock);
    const QVariant selected = CBox->currentData();
    CBox->clear();
    if (ShowAll) {
        CBox->addItem(GetAppLanguage()->GetLanguageStr(17), -1);
        CBox->setItemData(0, 0, kComboIndentRole);
    }
    addCBox(CBox, 0);
    CBox->setCurrentIndex(selected.isValid() ? CBox->findData(selected) : -1);
}

TAllDept *GetAllDept()
{
    if (!allDept)
        allDept = new TAllDept();
    return allDept;
}

void FreeAllDept()
{
    delete std::exchange(allDept, nullptr);
}
