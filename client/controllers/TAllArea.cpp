// The area tree: load in passes, operator flags, filters, paths and fillers.
#include "controllers/TAllArea.h"

#include <QComboBox>
#include <QLoggingCategory>
#include <QMenu>
#include <QSqlQuery>

#include "controllers/TColumns.h"
#include <QSqlRecord>

#include <mutex>

#include "controllers/TreeLoad.h"
#include "data/TDataSystem.h"
#include "data/TUser.h"
#include "foundation/TFormLang.h"
#include "foundation/TVirtualStringTree.h"

Q_LOGGING_CATEGORY(lcArea, "velmora.area")

TAllArea *AllArea = nullptr;

TArea *TArea::GetObj(qint32 ID, int Level) const
{
    if (ID == 0 || ID == -1)
        return const_cast<TArea *>(this);
    for (int i = 0; i < ChildCount(); ++i) {
        TArea *c = Child(i);
        if (c->Data().AreaID == ID)
            return c;
        if (TArea *found = c->GetObj(ID, Level + 1))
            return found;
    }
    return nullptr;
}

QString TArea::GetObj(qint32 ID, int Level, QString &strList) const
{
    if (ID <= 0)
        return QString();
    for (int i = 0; i < ChildCount(); ++i) {
        const TArea *c = Child(i);
        QString path;
        QString name;
        if (c->Data().AreaID == ID) {
            name = c->Data().AreaName;
            path = name;
        } else {
            name = c->GetObj(ID, Level + 1, path);
            if (path.isEmpty())
                continue;
            path = c->Data().AreaName + u'|' + path;
        }
        strList = strList.isEmpty() ? path : strList + u'|' + path;
        return name;
    }
    return QString();
}

bool TArea::Exist(qint32 ID) const
{
    return ID > 0 && GetObj(ID, 0) != nullptr && GetObj(ID, 0) != this;
}

bool TArea::AreaIn(qint32 SourcID) const
{
    if (FData.AreaID == SourcID)
        return true;
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->AreaIn(SourcID))
            return true;
    return false;
}

void TArea::MakeUserArea(const TUser *USer)
{
    FData.UserPower = USer && USer->isArea(FData.AreaID);
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->MakeUserArea(USer);
}

void TArea::MakeUserAreaX(const TUser *USer, bool has)
{
    for (int i = 0; i < ChildCount(); ++i) {
        TArea *c = Child(i);
        c->FData.UserPower = has || (USer && USer->isArea(c->Data().AreaID));
        c->MakeUserAreaX(USer, c->FData.UserPower);
    }
}

void TArea::addListNodes(const TSelectedFilterS &SelList, TVirtualNode *parent, TVTVModel *VTV) const
{
    for (int i = 0; i < ChildCount(); ++i) {
        const TArea *c = Child(i);
        TVirtualNode *n = VTV->AddChild(parent, c->Data());
        VTV->SetCheckType(n, ctCheckBox);
        VTV->SetCheckState(n, SelList.contains(RFilterItem{c->Data().AreaID}) ? csCheckedNormal
                                                                              : csUncheckedNormal);
        c->addListNodes(SelList, n, VTV);
    }
}

void TArea::ShowInVTVList(bool ShowAll, const TSelectedFilterS &SelList, TVTVModel *VTV) const
{
    if (!VTV)
        return;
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

void TArea::ShowInCBox(QComboBox *CBox, int Level) const
{
    for (int i = 0; i < ChildCount(); ++i) {
        const TArea *c = Child(i);
        CBox->addItem(c->Data().AreaName, c->Data().AreaID);
        CBox->setItemData(CBox->count() - 1, Level + 1, kComboIndentRole);
        c->ShowInCBox(CBox, Level + 1);
    }
}

void TArea::ShowMenu(QMenu *MN, QObject *Receiver, const char *OnClick) const
{
    if (!MN)
        return;
    MN->clear();
    for (int i = 0; i < ChildCount(); ++i) {
        const TArea *c = Child(i);
        if (c->ChildCount() > 0) {
            QMenu *sub = MN->addMenu(c->Data().AreaName);
            sub->menuAction()->setData(c->Data().AreaID);
            c->ShowMenu(sub, Receiver, OnClick);
        } else {
            QAction *a = MN->addAction(c->Data().AreaName);
            a->setData(c->Data().AreaID);
            if (Receiver && OnClick)
                QObject::connect(a, SIGNAL(triggered()), Receiver, OnClick);
        }
    }
}

bool TArea::AddArea(RAreaData &AData)
{
    AData.UpAreaID = FData.AreaID;
    const int code = GetDataSystem()->AddArea(AData);
    auto *node = new TArea(AData);
    node->SetOwner(this);
    if (!AddObj(code, node)) {
        delete node;
        return false;
    }
    return true;
}

bool TArea::EditArea(const RAreaData &AData)
{
    return EditData(GetDataSystem()->EditArea(AData), AData);
}

// TAllArea

namespace {
RAreaData rootRecord()
{
    RAreaData r;
    r.AreaName = GetAppLanguage()->GetLanguageStr(17);
    return r;
}
} // namespace

TAllArea::TAllArea() : TArea(rootRecord())
{
    RefreshAreaAll();
    DoMakeUserAreaX(CurUser);
    FListener = AddCurUserListener([this] { DoMakeUserAreaX(CurUser); });
}

TAllArea::~TAllArea()
{
    RemoveCurUserListener(FListener);
    std::unique_lock lock(FLock);
    FreeChildren();
}

void TAllArea::RefreshAreaAll()
{
    QList<RAreaData> rows;
    try {
        if (auto q = GetDataSystem()->GetAreaDataSet()) {
            int i = 0;
            TColumns v(*q);
            while (q->next()) {
                RAreaData r;
                r.index = i++;
                r.AreaID = v("AreaID").toInt();
                r.UpAreaID = v("UpAreaID").toInt();
                r.AreaName = v("AreaName").toString();
                r.AreaAddress = v("AreaAddress").toString();
                r.AreaNote = v("AreaNote").toString();
                rows.append(r);
            }
        }
    } catch (const std::exception &e) {
        // A row the load cannot take (a missing column) stops the start-up.
        qCWarning(lcArea) << "area rows could not be read:" << e.what();
        throw;
    }
    std::unique_lock lock(FLock);
    FreeChildren();
    const QList<RAreaData> orphans = AttachInPasses<TArea, RAreaData>(
        this, rows, [](const RAreaData &r) { return r.UpAreaID; },
        [](const RAreaData &r) { return r.AreaID; });
    FIndex.clear();
    reindex(this);
    for (const RAreaData &r : orphans)
        qCWarning(lcArea) << "area" << r.AreaID << "left out: its parent area" << r.UpAreaID << "does not exist";
}

void TAllArea::DoMakeUserAreaX(const TUser *USer)
{
    std::unique_lock lock(FLock);
    MakeUserArea(USer);
    FData.UserPower = USer && USer->isArea(0);
    MakeUserAreaX(USer, FData.UserPower);
}

void TAllArea::reindex(const TArea *node)
{
    for (int i = 0; i < node->ChildCount(); ++i) {
        const TArea *c = node->Child(i);
        if (!FIndex.contains(c->Data().AreaID))
            FIndex.insert(c->Data().AreaID, c);
        reindex(c);
    }
}

const TArea *TAllArea::find(qint32 ID) const
{
    if (ID == 0 || ID == -1)
        return this;
    if (const TArea *a = FIndex.value(ID, nullptr))
        return a;
    return GetObj(ID, 0);
}

bool TAllArea::AreaInUser(qint32 AreaID) const
{
    std::shared_lock lock(FLock);
    if (const TArea *a = find(AreaID))
        return a->Data().UserPower;
    return FData.UserPower;
}

bool TAllArea::AreaInOther(qint32 SourcID, qint32 DecID) const
{
    if (DecID == 0)
        return true;
    std::shared_lock lock(FLock);
    const TArea *a = find(DecID);
    if (!a)
        return true;
    return a->AreaIn(SourcID);
}

QString TAllArea::AreaPath(qint32 ID) const
{
    std::shared_lock lock(FLock);
    QString path;
    GetObj(ID, 0, path);
    return path;
}

RAreaData TAllArea::AreaData(qint32 ID) const
{
    std::shared_lock lock(FLock);
    const TArea *a = ID > 0 ? GetObj(ID, 0) : nullptr;
    return a ? a->Data() : RAreaData{};
}

void TAllArea::ShowInVTV(bool showAll, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    std::shared_lock lock(FLock);
    VTV->Clear();
    VTV->BeginUpdate();
    TVirtualNode *root = nullptr;
    if (showAll) {
        root = VTV->AddChild(nullptr, FData);
        VTV->SetExpanded(root, true);
    }
    for (int i = 0; i < ChildCount(); ++i) {
        const TArea *c = Child(i);
        TVirtualNode *n = VTV->AddChild(root, c->Data());
        VTV->SetExpanded(n, true);
        VTV->SetCheckType(n, ctCheckBox);
        ShowObjInTree(*c, n, VTV);
    }
    VTV->EndUpdate();
}

void TAllArea::ShowInCBox(bool showAll, QComboBox *CBox) const
{
    if (!CBox)
        return;
    std::shared_lock lock(FLock);
    const QVariant selected = CBox->currentData();
    CBox->clear();
    if (showAll) {
        CBox->addItem(GetAppLanguage()->GetLanguageStr(17), -1);
        CBox->setItemData(0, 0, kComboIndentRole);
    }
    TArea::ShowInCBox(CBox, 0);
    CBox->setCurrentIndex(selected.isValid() ? CBox->findData(selected) : -1);
}

void TAllArea::ShowUserInVTV(TVTVModel *VTV, TVirtualNode *ANode, const TUser *USer) const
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
    VTV->SetCheckState(root, u && u->isAllArea() ? csCheckedNormal : csUncheckedNormal);
    ShowUserNodes<TArea, RAreaData>(*this, root, VTV,
                                    [u](const RAreaData &r) { return u && u->isArea(r.AreaID); });
}
