// Access levels: load, the checks over a level's items, searches through contained levels,
// and the store operations.
#include "access/TAllAccess.h"

#include <QComboBox>

#include <mutex>

#include "access/TAcsItemList.h"
#include "controllers/TAllArea.h"
#include "controllers/TColumns.h"
#include "data/TMDHardware.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObjectUI.h"

TAllAccess *AllAccess = nullptr;

namespace {
constexpr int kMaxDepth = 7; // walks stop when the level is above this

QString individualText()
{
    return GetAppLanguage()->LanguageStr(QStringLiteral("SetPowerSelf"), QStringLiteral("单独设置"));
}

// Runs a change of the levels in memory under the manager's lock (when there is a manager).
template <class F> void underLock(F &&f)
{
    if (AllAccess) {
        std::unique_lock lock(AllAccess->Lock());
        f();
    } else {
        f();
    }
}

TMDHardware *hwOr(TMDHardware *h)
{
    return h ? h : (AllAccess ? AllAccess->hw() : GetMDHardware());
}
} // namespace

TAccess::~TAccess()
{
    qDeleteAll(FItems);
}

bool TAccess::CheckAcsInItem(qint32 AccessID) const
{
    for (const TAccess *a : FAccesslist)
        if (a->FData.AccessID == AccessID)
            return true;
    return false;
}

bool TAccess::CheckDoorInItem(qint32 DoorID) const
{
    for (const TAccessItem *i : FItems)
        if (i->Data().DoorID == DoorID)
            return true;
    return false;
}

bool TAccess::CheckTZInItem(qint32 DoorID, qint32 TZItem) const
{
    for (const TAccessItem *i : FItems)
        if (i->Data().DoorID == DoorID && i->Data().TZItem == TZItem)
            return true;
    return false;
}

bool TAccess::CheckTZInItemX(qint32 DoorID, qint32 TZItem) const
{
    if (CheckTZInItem(DoorID, TZItem))
        return true;
    for (const TAccess *a : FAccesslist)
        if (a->CheckTZInItem(DoorID, TZItem))
            return true;
    return false;
}

bool TAccess::CheckSTTZInItem(qint32 DoorID, qint32 TZItem) const
{
    for (const TAccessItem *i : FItems)
        if (i->Data().AcsType == AsSTTZ && i->Data().DoorID == DoorID && i->Data().TZItem == TZItem)
            return true;
    return false;
}

bool TAccess::CheckControlInItem(qint32 ControlID, qint32 TZItem) const
{
    for (const TAccessItem *i : FItems)
        if (i->Data().ControlID == ControlID && i->Data().TZItem == TZItem)
            return true;
    return false;
}

bool TAccess::CheckControlInItem(qint32 ControlID) const
{
    for (const TAccessItem *i : FItems)
        if (i->Data().ControlID == ControlID)
            return true;
    return false;
}

bool TAccess::CheckAreaInItem(const TArea &Root, qint32 AreaID) const
{
    const TArea *area = Root.GetObj(AreaID, 0);
    if (!area)
        return false;
    for (const TAccessItem *i : FItems)
        if ((i->Data().AcsType == AsDoorTZ || i->Data().AcsType == AsAccess) && area->AreaIn(i->Data().AreaID))
            return true;
    return false;
}

bool TAccess::CheckSTAreaInItem(const TArea &Root, qint32 AreaID) const
{
    const TArea *area = Root.GetObj(AreaID, 0);
    if (!area)
        return false;
    for (const TAccessItem *i : FItems)
        if (area->AreaIn(i->Data().AreaID))
            return true;
    return false;
}

bool TAccess::AcsItemExist(const RAcsItem &d) const
{
    for (const TAccessItem *i : FItems) {
        const RAcsItem &a = i->Data();
        if (a.AccessID == d.AccessID && a.AreaID == d.AreaID && a.ControlID == d.ControlID && a.DoorID == d.DoorID &&
            a.DoorIndex == d.DoorIndex && a.TZItem == d.TZItem && a.AccessNID == d.AccessNID &&
            a.AcsType == d.AcsType && a.Level == d.Level && a.STDoor == d.STDoor)
            return true;
    }
    return false;
}

TAccess *TAccess::GetObj(qint32 ID, int Lv, int &Level) const
{
    Level = Lv;
    if (Lv > kMaxDepth)
        return nullptr;
    if (ID == 0)
        return const_cast<TAccess *>(this);
    for (TAccess *a : FAccesslist) {
        if (a->FData.AccessID == ID) {
            Level = Lv;
            return a;
        }
        int found = 0;
        if (TAccess *r = a->GetObj(ID, Lv + 1, found)) {
            Level = found;
            return r;
        }
    }
    return nullptr;
}

TAccess *TAccess::GetObjbyID(qint32 ID, int Level) const
{
    int unused = 0;
    return GetObj(ID, Level, unused);
}

TAccessItem *TAccess::GetItemObj(qint32 DoorID, qint32 TZItem) const
{
    for (TAccessItem *i : FItems)
        if (i->Data().DoorID == DoorID && i->Data().TZItem == TZItem)
            return i;
    return nullptr;
}

void TAccess::GetAllList(TAcsItemList &list, int level) const
{
    if (level > kMaxDepth)
        return;
    for (const TAccessItem *i : FItems)
        list.Add(i->Data());
    for (const TAccess *a : FAccesslist)
        a->GetAllList(list, level + 1);
}

void TAccess::Clone(const TAccess &SAcs, int Level)
{
    if (Level > kMaxDepth)
        return;
    for (const TAccessItem *i : SAcs.FItems)
        FItems.append(new TAccessItem(i->Data(), this));
    for (const TAccess *a : SAcs.FAccesslist) {
        auto copy = std::make_unique<TAccess>(a->FData);
        copy->Clone(*a, Level + 1);
        FAccesslist.append(copy.get());
        FClones.push_back(std::move(copy));
    }
}

bool TAccess::EditAcs(const RAccess &AData, TMDHardware *Hardware)
{
    RAccess d = AData;
    d.AccessID = FData.AccessID;
    if (hwOr(Hardware)->EditAccess(d) != 0)
        return false;
    underLock([&] { FData = d; });
    return true;
}

bool TAccess::AddAcsItem(const RAcsItem &AData, TMDHardware *Hardware)
{
    if (hwOr(Hardware)->AddAccessOneItem(AData) != 0)
        return false;
    AddAcsItemMem(AData, false);
    return true;
}

void TAccess::AddAcsItemMem(const RAcsItem &AData, bool OnlyList)
{
    if (AData.AccessNID == 0 || OnlyList) {
        underLock([&] { FItems.append(new TAccessItem(AData, this)); });
        return;
    }
    TAccess *root = AllAccess ? static_cast<TAccess *>(AllAccess) : this;
    underLock([&] {
        if (TAccess *n = root->GetObjbyID(AData.AccessNID, 0))
            FAccesslist.append(n);
    });
}

bool TAccess::SaveAcsItem(const TAccessItem *STAcsItem, TMDHardware *Hardware)
{
    if (!STAcsItem)
        return false;
    RAcsItem d = STAcsItem->Data();
    d.AccessNID = 0;
    d.AccessID = FData.AccessID;
    return AddAcsItem(d, Hardware);
}

bool TAccess::SaveSTAcsItem(const TAccess &Acs, TMDHardware *Hardware)
{
    bool result = false;
    for (const TAccessItem *i : Acs.FItems) {
        if (AcsItemExist(i->Data()))
            continue;
        if (i->Data().AcsType == AsSTTZ) {
            RAcsItem d = i->Data();
            d.AccessNID = 0;
            d.AccessID = FData.AccessID;
            d.STDoor.clear();
            result = AddAcsItem(d, Hardware);
        } else if (i->Data().AcsType == AsSTDoor && i->Data().STDoor != QLatin1String("0000000000000000") &&
                   i->Data().STDoor != QLatin1String("00000000")) {
            result = SaveAcsItem(i, Hardware);
        }
    }
    return result;
}

bool TAccess::DoDeleteDBAllItem(TMDHardware *Hardware)
{
    return hwOr(Hardware)->DelAccessDetailAll(FData.AccessID) == 0;
}

bool TAccess::DeleteAllItem(TMDHardware *Hardware)
{
    if (!DoDeleteDBAllItem(Hardware))
        return false;
    underLock([&] {
        FAccesslist.clear();
        qDeleteAll(FItems); // nothing else refers to a level's own items
        FItems.clear();
    });
    return true;
}

// TAllShowAccess

void TAllShowAccess::ShowInCBox(bool ShowAll, QComboBox *CBox) const
{
    if (!CBox)
        return;
    CBox->clear();
    if (ShowAll)
        CBox->addItem(TPublicObjectUI::AllNameStr(), -1);
    for (const TAccess *a : FAccesslist)
        CBox->addItem(a->Data().AccessName, a->Data().AccessID);
    if (CBox->count() > 0)
        CBox->setCurrentIndex(0);
}

QString TAllShowAccess::GetAccessName(qint32 ID) const
{
    if (ID == -1)
        return individualText();
    if (ID > 0)
        for (const TAccess *a : FAccesslist)
            if (a->Data().AccessID == ID)
                return a->Data().AccessName;
    return QString();
}

namespace {
void collectFilter(const TAccess &acs, int Level, const QString &AQry, QList<qint32> &ASelect)
{
    if (Level > kMaxDepth)
        return;
    if (acs.Data().AccessID > 0 && acs.Data().AccessName.contains(AQry))
        ASelect.append(acs.Data().AccessID);
    for (const TAccess *a : acs.FAccesslist)
        collectFilter(*a, Level + 1, AQry, ASelect);
}
} // namespace

bool TAllShowAccess::GetFilter(int Level, const QString &AQry, QList<qint32> &ASelect) const
{
    if (Level > kMaxDepth)
        return !ASelect.isEmpty();
    if (ASelect.isEmpty() && individualText().contains(AQry))
        ASelect.append(-1);
    collectFilter(*this, Level, AQry, ASelect);
    return !ASelect.isEmpty();
}

// TAllAccess

TAllAccess::TAllAccess(TMDHardware *Hardware) : FHardware(Hardware) {}

TAllAccess::~TAllAccess()
{
    TAllAccess::ClearAllData();
}

TAllAccess *TAllAccess::Create(TMDHardware *Hardware)
{
    auto *a = new TAllAccess(Hardware);
    a->InitAllData();
    a->RefreshAcsItemAll();
    return a;
}

TMDHardware *TAllAccess::hw() const
{
    return FHardware ? FHardware : GetMDHardware();
}

void TAllAccess::ClearAllData()
{
    std::unique_lock lock(FLock);
    for (TAccess *a : FAccesslist)
        delete a;
    FAccesslist.clear();
    qDeleteAll(FItems);
    FItems.clear();
}

void TAllAccess::InitAllData()
{
    ClearAllData();
    QList<TAccess *> levels;
    try {
        if (auto q = hw()->GetAccessDataSet()) {
            TColumns v(*q);
            int i = 0;
            while (q->next()) {
                RAccess r;
                r.index = i++;
                r.AccessID = v("AccessID").toInt();
                r.AccessName = v("AccessName").toString();
                levels.append(new TAccess(r));
            }
        }
    } catch (const std::runtime_error &) {
        qDeleteAll(levels);
        throw; // a missing column stops the load
    }
    std::unique_lock lock(FLock);
    FAccesslist = levels;
}

void TAllAccess::RefreshAcsItemAll()
{
    std::unique_lock lock(FLock);
    qDeleteAll(FItems);
    FItems.clear();
    auto q = hw()->GetAllAccessItemDataSet();
    if (!q)
        return;
    TColumns v(*q);
    int i = 0;
    while (q->next()) {
        RAcsItem r;
        r.index = i++;
        r.AccessID = v("AccessID").toInt();
        r.AreaID = v("AreaID").toInt();
        r.ControlID = v("ControlID").toInt();
        r.DoorID = v("DoorID").toInt();
        r.TZItem = v("TZItem").toInt();
        r.DoorIndex = v("DoorIndex").toInt();
        r.AccessNID = v("AccessNID").toInt();
        r.STDoor = v("STDoor").toString();
        r.AcsType = TAcsType(v("type").toInt());
        int level = 0;
        TAccess *owner = GetObj(r.AccessID, 0, level);
        if (!owner)
            continue; // rows of levels that are not loaded are dropped
        if (r.AccessNID != 0) {
            if (TAccess *n = GetObjbyID(r.AccessNID, 0))
                owner->FAccesslist.append(n);
        } else {
            r.Level = level;
            owner->List().append(new TAccessItem(r, owner));
        }
    }
}

bool TAllAccess::AddAcs(RAccess AData, TAccess *&vAce)
{
    vAce = nullptr;
    if (hw()->AddAccess(AData) != 0)
        return false;
    vAce = new TAccess(AData);
    std::unique_lock lock(FLock);
    FAccesslist.append(vAce);
    return true;
}

bool TAllAccess::DeleteOneAcs(TAccess *Acs)
{
    if (!Acs || Acs->Data().AccessID == 1)
        return false;
    const QString kind = GetAppLanguage()->LanguageStr(QStringLiteral("DeleteOneAcs"), QStringLiteral("权限"));
    if (!GetAppLanguage()->AskToDelete(kind, Acs->Data().AccessName))
        return false;
    if (hw()->DelAccess(Acs->Data().AccessID) != 0)
        return false;
    std::unique_lock lock(FLock);
    FAccesslist.removeAll(Acs);
    for (TAccess *a : FAccesslist) // every level is in the root list
        a->FAccesslist.removeAll(Acs);
    FDeleted.emplace_back(Acs);
    return true;
}
