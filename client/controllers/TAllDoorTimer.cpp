// Door time zones: load, generation, lookups, identification texts and fillers.
#include "controllers/TAllDoorTimer.h"

#include <QComboBox>
#include <QSqlQuery>

#include "controllers/TColumns.h"

#include <mutex>

#include "data/TDataOp.h"
#include "data/TMDHardware.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TVirtualStringTree.h"

// Keeps the door time zones in memory beside their table and turns them into access masks, list
// rows and mode texts. InitAllData replaces the list with the table's rows; later edits and
// additions go to the hardware data module first and reach memory only on result code 0. FLock
// guards the list, and the database calls run outside it so that readers are not held up by a
// query. A time zone stands in an access mask as the bit numbered by its Item, which CheckEmpAcs,
// GetSelectTZ and the ticking ShowInVTV share. The list owns its objects: ClearAllData and
// Truncate delete them.
TAllDoorTimer *AllDoorTimer = nullptr;

bool TDoorTimer::EditDoorTimer(const RDoorTimer &AData, TMDHardware *Hardware)
{
    return EditData((Hardware ? Hardware : GetMDHardware())->EditDoorTime(AData), AData);
}

namespace {
// Writes a time zone's record under the list's lock: the access evaluation reads it on other threads.
void setRecord(TDoorTimer *t, const RDoorTimer &r)
{
    // Without the global list there is no lock to take, so the record is then written directly.
    if (AllDoorTimer) {
        std::unique_lock lock(AllDoorTimer->Lock());
        t->SetData(r);
    } else {
        t->SetData(r);
    }
}
} // namespace

// Any nonzero code leaves the record in memory as it was, so after a conflict the caller has to
// Reload to see what the row holds now.
int TDoorTimer::EditDoorTimer(const RDoorTimer &AData, const RDoorTimer &ARead, TMDHardware *Hardware)
{
    const int code = (Hardware ? Hardware : GetMDHardware())->EditDoorTime(AData, ARead);
    if (code == 0)
        setRecord(this, AData);
    return code;
}

int TDoorTimer::Reload(TMDHardware *Hardware)
{
    RDoorTimer now;
    const int code = (Hardware ? Hardware : GetMDHardware())->GetDoorTime(FData.ID, now);
    if (code == 0) {
        // The row read back carries no list position, so the old one is put into the new record
        // before it replaces the current one.
        now.index = FData.index;
        setRecord(this, now);
    }
    return code;
}

void TAllDoorTimer::ReloadDoor(qint32 DoorID)
{
    // The objects are collected under the shared lock and reloaded after it is released: Reload
    // ends in setRecord, which takes the same lock exclusively, and a shared_mutex cannot be
    // upgraded by the thread that already holds it.
    QList<TDoorTimer *> ofDoor;
    {
        std::shared_lock lock(FLock);
        for (TDoorTimer *t : FItems)
            if (t && t->Data().DoorID == DoorID)
                ofDoor.append(t);
    }
    for (TDoorTimer *t : ofDoor)
        t->Reload(hw());
}

TAllDoorTimer::~TAllDoorTimer()
{
    TAllDoorTimer::ClearAllData();
}

TMDHardware *TAllDoorTimer::hw() const
{
    return FHardware ? FHardware : GetMDHardware();
}

void TAllDoorTimer::ClearAllData()
{
    std::unique_lock lock(FLock);
    qDeleteAll(FItems);
    FItems.clear();
    // FNewObject may point at one of the objects just deleted, so it is reset along with the list.
    FNewObject = nullptr;
}

void TAllDoorTimer::InitAllData()
{
    ClearAllData();
    // The rows are gathered in a local list, so the lock is held just for the final assignment.
    // When the query gives nothing, the list stays empty.
    QList<TDoorTimer *> items;
    if (auto q = hw()->GetDoorTimeAll(true)) {
        int i = 0;
        TColumns v(*q);
        while (q->next()) {
            RDoorTimer t;
            t.index = i++;
            t.ID = v("ID").toInt();
            t.DoorID = v("DoorID").toInt();
            t.Item = v("Item").toInt();
            t.AName = v("DoorTimeName").toString();
            t.FromTime = v("FrmTime").toDouble();
            t.ToTime = v("ToTime").toDouble();
            t.EndDate = TDataOp::TimeOf(v("EndDate"));
            t.Week1 = v("Week1").toBool();
            t.week2 = v("Week2").toBool();
            t.week3 = v("Week3").toBool();
            t.week4 = v("Week4").toBool();
            t.week5 = v("Week5").toBool();
            t.week6 = v("Week6").toBool();
            t.week7 = v("Week7").toBool();
            t.Holiday = v("Holiday").toBool();
            t.Deleted = v("Deleted").toBool();
            t.PassBack = v("PassBack").toBool();
            t.Indetify = TIndefityType(v("Indetify").toInt());
            t.month = v("Month").toInt();
            t.Group = quint64(v("Group").toLongLong());
            items.append(new TDoorTimer(t));
        }
    }
    std::unique_lock lock(FLock);
    FItems = items;
}

// Each zone is stored before it joins the list. With Strict the zones made before the failure stay
// in the list; the caller removes them with Truncate.
bool TAllDoorTimer::AddDoorTime(qint32 DoorID, int Num, bool Strict)
{
    const QString base = GetConfig()->FormShow().DoorTimeName;
    for (int i = 0; i < Num; ++i) {
        RDoorTimer t;
        t.index = i;
        t.DoorID = DoorID;
        t.Item = i;
        t.AName = (base.isEmpty() ? QStringLiteral("DoorTime") : base) + QString::number(i + 1);
        t.FromTime = 0;
        // Times are fractions of a day: 86399 / 86400 is 23:59:59, the last second of the day.
        t.ToTime = (86400.0 - 1.0) / 86400.0;
        t.EndDate = DateTimeValue::FromDate(QDate(2000, 1, 1));
        t.Week1 = t.week2 = t.week3 = t.week4 = t.week5 = t.week6 = t.week7 = t.Holiday = true;
        // With Num = 4, Item 0 is in force and Items 1 to 3 are created with Deleted set.
        t.Deleted = i != 0;
        t.PassBack = false;
        const int code = hw()->AddDoorTime(t);
        if (code != 0) {
            if (Strict)
                return false;
            continue;
        }
        std::unique_lock lock(FLock);
        AddObj(0, new TDoorTimer(t));
    }
    return true;
}

bool TAllDoorTimer::AddDoorTimer(RDoorTimer Data)
{
    // Data is a copy, so clearing Deleted puts the new time zone in force without altering the
    // caller's record.
    Data.Deleted = false;
    const int code = hw()->AddDoorTime(Data);
    if (code != 0)
        return false;
    std::unique_lock lock(FLock);
    return AddObj(0, new TDoorTimer(Data));
}

bool TAllDoorTimer::DeleteDoorTimer(TDoorTimer *Obj)
{
    if (!Obj)
        return false;
    const int code = hw()->DelDoorTime(Obj->Data());
    // The row is deleted before the lock is taken; DelObj then gets the result code together with
    // the object.
    std::unique_lock lock(FLock);
    return DelObj(code, Obj);
}

TDoorTimer *TAllDoorTimer::GetObj(qint32 ID) const
{
    std::shared_lock lock(FLock);
    for (TDoorTimer *t : FItems)
        if (t->Data().ID == ID)
            return t;
    return nullptr;
}

bool TAllDoorTimer::CheckEmpAcs(qint32 EmpAcs, qint32 DoorID, qint32) const
{
    std::shared_lock lock(FLock);
    // With EmpAcs = 5 (bits 0 and 2), a zone of this door with Item 2 matches because 1 << 2 is 4
    // and 5 & 4 is not zero. The & 31 keeps the shift within the 32 bits of the mask.
    for (const TDoorTimer *t : FItems)
        if (t->Data().DoorID == DoorID && (quint32(EmpAcs) & (1u << (t->Data().Item & 31))))
            return true;
    return false;
}

qint32 TAllDoorTimer::GetSelectTZ(const TVTVModel *VTV)
{
    if (!VTV)
        return 0;
    // Ticked Items 0 and 3 give 1 + 8 = 9. Adding equals setting bits only while the ticked nodes
    // have different Items; two nodes with the same Item would carry into the next bit. Item 31
    // makes the returned number negative.
    quint32 sum = 0;
    for (TVirtualNode *n : VTV->AllNodes())
        if (n->CheckState == csCheckedNormal)
            if (const RDoorTimer *t = n->GetData<RDoorTimer>())
                sum += 1u << (t->Item & 31);
    return qint32(sum);
}

QString TAllDoorTimer::IndefityStr(int Indefity)
{
    // The remainder drops everything from 128 up, so 130 gives the text of mode 2. A mode outside
    // the table of texts, negative ones included, falls back to its number.
    const int v = Indefity % 128;
    const QString def = v >= 0 && v < int(IdentifyText.size()) ? QString::fromUtf8(IdentifyText[v]) : QString::number(v);
    return GetAppLanguage()->LanguageStr(QStringLiteral("IndefityNote") + QString::number(v), def);
}

void TAllDoorTimer::ShowIndefity(QComboBox *CBox)
{
    if (!CBox)
        return;
    for (int v = 0; v < 10; ++v)
        CBox->addItem(IndefityStr(v), v);
}

// The rows come from the global AllDoorTimer, not from this object, so its lock is the one taken.
// A null ADoor leaves the tree empty.
void TAllDoorTimer::ShowInVTV(qint32 SectData, const RDoor *ADoor, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    VTV->Clear();
    if (!ADoor || !AllDoorTimer)
        return;
    std::shared_lock lock(AllDoorTimer->FLock);
    VTV->BeginUpdate();
    for (const TDoorTimer *t : AllDoorTimer->FItems) {
        if (t->Data().DoorID != ADoor->DoorID || t->Data().Deleted)
            continue;
        TVirtualNode *n = VTV->AddChild(nullptr, t->Data());
        VTV->SetCheckType(n, ctCheckBox);
        VTV->SetCheckState(n, (quint32(SectData) & (1u << (t->Data().Item & 31))) ? csCheckedNormal
                                                                                  : csUncheckedNormal);
    }
    VTV->EndUpdate();
}

void TAllDoorTimer::ShowInVTV(const RDoor *ADoor, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    VTV->Clear();
    if (!ADoor || !AllDoorTimer)
        return;
    std::shared_lock lock(AllDoorTimer->FLock);
    VTV->BeginUpdate();
    for (const TDoorTimer *t : AllDoorTimer->FItems)
        if (t->Data().DoorID == ADoor->DoorID)
            VTV->SetExpanded(VTV->AddChild(nullptr, t->Data()), true);
    VTV->EndUpdate();
}

void TAllDoorTimer::ShowInVTV(TVTVModel *VTV) const
{
    if (!VTV)
        return;
    std::shared_lock lock(FLock);
    VTV->Clear();
    VTV->BeginUpdate();
    for (const TDoorTimer *t : FItems)
        VTV->AddChild(nullptr, t->Data());
    VTV->EndUpdate();
}

void TAllDoorTimer::Truncate(int Count)
{
    // With Count 8 and 12 time zones, the last four are deleted. This undoes an add only if
    // nothing else was appended or removed since Count was taken.
    std::unique_lock lock(FLock);
    while (FItems.size() > Count)
        delete FItems.takeLast();
    // The newest object may be among those deleted, so the pointer moves to the last one that
    // remains.
    FNewObject = FItems.isEmpty() ? nullptr : FItems.last();
}
