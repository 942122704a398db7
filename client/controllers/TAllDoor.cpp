// Doors: load, lookups, generator, displayed list, fillers and door commands.
#include "controllers/TAllDoor.h"

#include <QComboBox>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSqlQuery>

#include "controllers/TColumns.h"

#include <mutex>

#include "controllers/TAllArea.h"
#include "controllers/TAllDoorTimer.h"
#include "controllers/TAllKVControl.h"
#include "data/ProgramFlags.h"
#include "data/TMDHardware.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObjectUI.h"
#include "foundation/TVirtualStringTree.h"

Q_LOGGING_CATEGORY(lcDoor, "velmora.door")

TAllDoor *AllDoor = nullptr;
TAllShowDoor *AllShowDoor = nullptr;

bool TDoor::EdiTDoor(RDoor AData, int controlType, TMDHardware *Hardware)
{
    if (controlType == KVGate1)
        AData.Address = 0;
    return EditData((Hardware ? Hardware : GetMDHardware())->EditDoor(AData), AData);
}

QString TDoor::GetGataName(int controlType, int Address, const QString &Name)
{
    if (Name.isEmpty())
        return QString();
    return controlType == KVGate1 ? GetGataName(Address, Name) : Name;
}

QString TDoor::GetGataName(int Address, const QString &Name)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(Name.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return Name;
    return doc.object().value(Address == 0 ? QLatin1String("In") : QLatin1String("Out")).toString();
}

// TAllShowDoor

void TAllShowDoor::reindex()
{
    FIDs.resize(FItems.size());
    FKeys.resize(FItems.size());
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        FIDs[i] = FItems[i]->Data().DoorID;
        FKeys[i] = key(FItems[i]->Data().ControlID, FItems[i]->Data().Address);
    }
}

void TAllShowDoor::Append(TDoor *door)
{
    std::unique_lock lock(FLock);
    AddObj(0, door);
    FIDs.append(door->Data().DoorID);
    FKeys.append(key(door->Data().ControlID, door->Data().Address));
}

void TAllShowDoor::Clear()
{
    std::unique_lock lock(FLock);
    FItems.clear();
    FNewObject = nullptr;
    reindex();
}

TDoor *TAllShowDoor::GetDoorByID(qint32 ID) const
{
    std::shared_lock lock(FLock);
    const qsizetype i = FIDs.indexOf(ID);
    return i < 0 ? nullptr : FItems[i];
}

TDoor *TAllShowDoor::GetDoorByID(qint32 ControlID, qint32 DoorItem) const
{
    if (DoorItem < 0)
        DoorItem = 0;
    std::shared_lock lock(FLock);
    const qsizetype i = FKeys.indexOf(key(ControlID, DoorItem));
    return i < 0 ? nullptr : FItems[i];
}

QString TAllShowDoor::GetDoorNameByID(qint32 ID) const
{
    if (ID == 0)
        return QString();
    const TDoor *d = GetDoorByID(ID);
    return d ? d->Data().DoorName : QString();
}

int TAllShowDoor::GetDoorNum(qint32 ControlID) const
{
    std::shared_lock lock(FLock);
    int n = 0;
    for (const TDoor *d : FItems)
        n += d->Data().ControlID == ControlID ? 1 : 0;
    return n;
}

bool TAllShowDoor::isExist(const RDoor &AData) const
{
    return GetDoorByID(AData.DoorID) != nullptr;
}

QList<TDoor *> TAllShowDoor::DoorsOf(qint32 ControlID) const
{
    std::shared_lock lock(FLock);
    QList<TDoor *> out;
    for (TDoor *d : FItems)
        if (d->Data().ControlID == ControlID)
            out.append(d);
    return out;
}

void TAllShowDoor::GetDoorData(RDev &AData) const
{
    for (int i = 0; i < 8; ++i)
        AData.Doors[i].DoorID = 0;
    std::shared_lock lock(FLock);
    for (const TDoor *d : FItems)
        if (d->Data().ControlID == AData.ControlData.ControlID && d->Data().Address >= 0 && d->Data().Address < 64)
            AData.Doors[d->Data().Address] = d->Data();
}

void TAllShowDoor::ShowInCBox(bool ShowAll, bool live, QComboBox *CBox) const
{
    if (!CBox)
        return;
    const QVariant selected = CBox->currentData();
    CBox->clear();
    if (ShowAll)
        CBox->addItem(TPublicObjectUI::AllNameStr(), -1);
    std::shared_lock lock(FLock);
    for (const TDoor *d : FItems) {
        const TKVControl *c = AllKVControl ? AllKVControl->GetControlByID(d->Data().ControlID) : nullptr;
        if (!c || (live && !c->FLink))
            continue;
        const int type = c->Data().ControlType;
        if (type == 0 || type == 1 || type == 2 || type == 9 || type == 10)
            CBox->addItem(TDoor::GetGataName(type, 0, d->Data().DoorName), d->Data().DoorID);
    }
    if (CBox->count() > 0)
        CBox->setCurrentIndex(selected.isValid() ? CBox->findData(selected) : -1);
}

void TAllShowDoor::ShowInVTV(bool ShowAll, bool IncST, const TSelectedFilterS &SelList, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    VTV->Clear();
    VTV->BeginUpdate();
    if (ShowAll) {
        RDoor all;
        all.DoorName = TPublicObjectUI::AllNameStr();
        TVirtualNode *n = VTV->AddChild(nullptr, all);
        VTV->SetCheckType(n, ctCheckBox);
        VTV->SetCheckState(n, SelList.contains(RFilterItem{0}) ? csCheckedNormal : csUncheckedNormal);
    }
    std::shared_lock lock(FLock);
    for (const TDoor *d : FItems) {
        const TKVControl *c = AllKVControl ? AllKVControl->GetControlByID(d->Data().ControlID) : nullptr;
        if (c && c->isST() && !IncST)
            continue;
        RDoor r = d->Data();
        r.DoorName = TDoor::GetGataName(c ? int(c->Data().ControlType) : 0, 0, r.DoorName);
        TVirtualNode *n = VTV->AddChild(nullptr, r);
        VTV->SetCheckType(n, ctCheckBox);
        VTV->SetCheckState(n, SelList.contains(RFilterItem{r.DoorID}) ? csCheckedNormal : csUncheckedNormal);
    }
    VTV->EndUpdate();
}

void TAllShowDoor::ShowInVTV(TVTVModel *VTV) const
{
    ShowInVTV(false, true, TSelectedFilterS{}, VTV);
}

// TAllDoor

TAllDoor::~TAllDoor()
{
    TAllDoor::ClearAllData();
}

TMDHardware *TAllDoor::hw() const
{
    return FHardware ? FHardware : GetMDHardware();
}

void TAllDoor::ClearAllData()
{
    std::unique_lock lock(FLock);
    qDeleteAll(FItems);
    FItems.clear();
    FNewObject = nullptr;
    reindex();
}

void TAllDoor::InitAllData()
{
    ClearAllData();
    QList<TDoor *> items;
    try {
        if (auto q = hw()->GetDoorDataSet(0, true)) {
            TColumns v(*q);
            while (q->next()) {
                RDoor d;
                d.DoorID = v("DoorID").toInt();
                d.ControlID = v("ControlID").toInt();
                d.DoorName = v("DoorName").toString();
                d.Address = v("DoorAddress").toInt();
                d.OpenTime = v("OpenTime").toInt();
                d.CloseOutTime = v("CloseOutTime").toInt();
                d.TooLongAlarm = v("DoorAlerm2Long").toBool();
                d.PassBack = v("PassBack").toBool();
                d.DoorEnable = v("DoorEnable").toBool();
                d.DoorVisible = v("DoorVisible").toBool();
                d.isKQ = v("isKQ").toBool();
                d.MapID = v("MapID").toInt();
                d.XPoint = v("XPoint").toInt();
                d.YPoint = v("YPoint").toInt();
                d.MapVisible = v("MapVisible").toBool();
                d.isRepast = v("isRepast").toBool();
                d.isMainDoor = v("isMainDoor").toBool();
                d.ReaderIn = v("ReaderIn").toString();
                d.ReaderOut = v("ReaderOut").toString();
                d.CardsOpen = v("MCardsOpen").toInt();
                d.CardsOpenInOut = quint8(v("MCardsOpenInOut").toInt());
                d.AlarmMast = v("AlarmMast").toInt();
                d.AlarmTime = v("AlarmTime").toInt();
                if (AllKVControl && AllKVControl->isExist(d.ControlID))
                    items.append(new TDoor(d));
            }
        }
    } catch (const std::exception &e) {
        // A row the load cannot take (a missing column) stops the start-up.
        qCWarning(lcDoor) << "door rows could not be read:" << e.what();
        qDeleteAll(items);
        throw;
    }
    std::unique_lock lock(FLock);
    FItems = items;
    reindex();
}

bool TAllDoor::AddDoor(RDoor &Data)
{
    if (hw()->AddDoor(Data) != 0)
        return false;
    Append(new TDoor(Data));
    return true;
}

bool TAllDoor::AddDoor(qint32 ControlID, int BeginAddr, int DoorNum, int controlType, bool Strict)
{
    const QString doorText = GetAppLanguage()->LanguageStr(QStringLiteral("Door"), QStringLiteral("Door"));
    for (int k = 0; k < DoorNum; ++k) {
        const int a = BeginAddr + k;
        RDoor d;
        d.index = a;
        d.ControlID = ControlID;
        d.Address = a;
        d.OpenTime = controlType == KVGate1 ? 1 : 5;
        d.CloseOutTime = 5;
        d.CardsOpen = 0;
        d.CardsOpenInOut = 3;
        d.TooLongAlarm = false;
        d.DoorVisible = d.DoorEnable = d.isKQ = true;
        d.isRepast = false;
        d.PassBack = true;
        d.MapVisible = true;
        d.AlarmTime = 10;
        d.DoorName = controlType >= 3 && controlType <= 7 ? QString::number(a + 1) : doorText + QString::number(a + 1);
        if (controlType == KVGate1)
            d.DoorName = QString::fromUtf8(
                QJsonDocument(QJsonObject{{QStringLiteral("In"), d.DoorName}, {QStringLiteral("Out"), d.DoorName}})
                    .toJson(QJsonDocument::Compact));
        if (hw()->AddDoor(d) != 0)
            return false;
        Append(new TDoor(d));
        int zones = TKVControl::GetTZNum(controlType);
        if (controlType == 4 || controlType == 6)
            zones = 0;
        else if ((controlType == 3 || controlType == 5 || controlType == 7 || controlType == 9) && a != 0)
            zones = 0;
        if (AllDoorTimer && !AllDoorTimer->AddDoorTime(d.DoorID, zones, Strict))
            return false;
    }
    return true;
}

void TAllDoor::AddShowDoor(qint32 AreaID, const QString &Qury)
{
    if (!AllShowDoor || !AllKVControl)
        return;
    AllShowDoor->Clear();
    const QList<TDoor *> doors = [this] {
        std::shared_lock lock(FLock);
        return FItems;
    }();
    // The doors of one controller share one copy of its record.
    QHash<qint32, RSharedControl> shown;
    for (TDoor *d : doors) {
        TKVControl *c = AllKVControl->GetControlByID(d->Data().ControlID);
        if (!c || !AllArea || !AllArea->AreaInOther(c->Data().AreaID, AreaID) ||
            !AllArea->AreaInUser(c->Data().AreaID))
            continue;
        if (!Qury.isEmpty() && !TPublicFun::StrInOther(d->Data().DoorName, Qury))
            continue;
        if (AllShowKVControl && !AllShowKVControl->isExist(c->Data().ControlID))
            AllShowKVControl->Append(c);
        auto record = shown.find(c->Data().ControlID);
        if (record == shown.end())
            record = shown.insert(c->Data().ControlID, RSharedControl(c->Data()));
        d->Data().ControlData4Show = *record;
        if (!AllShowDoor->isExist(d->Data()))
            AllShowDoor->Append(d);
    }
}

bool TAllDoor::OpenDoors(int Act, const TSelect &Doorlist, bool ShowDebug)
{
    bool result = true;
    for (const RDevInt &e : Doorlist) {
        if (AppExiting)
            break;
        TDoor *door = GetDoorByID(e.Value);
        if (!door)
            continue;
        TKVControl *c = AllKVControl ? AllKVControl->GetControlByID(door->Data().ControlID) : nullptr;
        if (!c || !c->Data().Enabled || c->isST() || !c->GetActive() || c->CheckDowning(false) || c->FisBusy)
            continue;
        const RDoor &r = door->Data();
        bool ok = true;
        switch (Act) {
        case 0: ok = ShowDebug ? c->opendoor(r) : c->opendoor(r.Address); break;
        case 1: ok = ShowDebug ? c->CloseDoor(r) : c->CloseDoor(r.Address); break;
        case 2: ok = c->LockDoor(r, true); break;
        case 3: ok = c->LockDoor(r, false); break;
        case 4: ok = c->OpenLong(r); break;
        default: continue;
        }
        if (!ok) {
            qCWarning(lcDoor) << "door command" << Act << "on door" << r.DoorID << "failed; the others go on";
            result = false;
        }
    }
    return result;
}

void TAllDoor::Truncate(int Count)
{
    std::unique_lock lock(FLock);
    while (FItems.size() > Count)
        delete FItems.takeLast();
    FNewObject = FItems.isEmpty() ? nullptr : FItems.last();
    reindex();
}
