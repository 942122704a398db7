// The controller manager: load, class choice, lookups, many-controller operations and clock.
#include "controllers/TAllKVControl.h"

#include <QLoggingCategory>
#include <QMenu>
#include <QSqlQuery>

#include "controllers/TColumns.h"

#include <chrono>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "controllers/TAllArea.h"
#include "controllers/TAllCOM.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllDoorTimer.h"
#include "controllers/TB485Control.h"
#include "controllers/TBBTCPControl.h"
#include "controllers/TBTYW6100.h"
#include "controllers/TMyAcsList.h"
#include "controllers/TTcpThread.h"
#include "data/ProgramFlags.h"
#include "data/TDataOp.h"
#include "data/TDataSystem.h"
#include "data/TMDHardware.h"
#include "data/TReadThread.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObjectUI.h"
#include "foundation/TVirtualStringTree.h"

// Runs the set of access controllers: builds the object that fits a table row, finds controllers
// by ID or serial number, and sends one command to many of them. Changes of the list are made
// under FLock together with reindex, while the loops that talk to devices walk a Snapshot, so no
// list lock is held during a command. Clock setting and employee downloads each have a worker
// thread and a flag that admits one job at a time. TAllKVControl owns the controllers and deletes
// them in ClearAllData; the displayed list only borrows the pointers.
Q_LOGGING_CATEGORY(lcKV, "velmora.controllers")

TAllKVControl *AllKVControl = nullptr;
TAllShowKVControl *AllShowKVControl = nullptr;
// Makes the object of a face terminal. It has to be set before InitAllData runs, otherwise
// CreateControl builds a T1TControl for such a row.
std::function<TKVControl *(const RControl &)> TAllKVControl::FaceControlClass;

// TAllShowKVControl

void TAllShowKVControl::reindex()
{
    // FIDs runs parallel to FItems, so a position found in one is valid in the other. The caller
    // holds FLock exclusively, and the list may not contain null.
    FIDs.resize(FItems.size());
    for (qsizetype i = 0; i < FItems.size(); ++i)
        FIDs[i] = FItems[i]->Data().ControlID;
}

TKVControl *TAllShowKVControl::GetControlByID(qint32 ID) const
{
    if (AppExiting)
        return nullptr;
    std::shared_lock lock(FLock);
    const qsizetype i = FIDs.indexOf(ID);
    // The exit flag is tested again because the program may have begun to close while this thread
    // waited for the lock. The lock ends with the return, so it does not keep the controller alive
    // for the caller.
    if (i < 0 || AppExiting)
        return nullptr;
    return FItems[i];
}

TKVControl *TAllShowKVControl::GetControlBySerial(const QString &ID) const
{
    if (AppExiting)
        return nullptr;
    std::shared_lock lock(FLock);
    // Serial numbers have no index: the list is walked and the first match wins when two
    // controllers carry the same one.
    for (TKVControl *c : FItems)
        if (c->Data().SerialNo == ID)
            return c;
    return nullptr;
}

bool TAllShowKVControl::isExist(qint32 ID) const
{
    std::shared_lock lock(FLock);
    return FIDs.contains(ID);
}

int TAllShowKVControl::GetCOMmaxNum(qint32 COM) const
{
    std::shared_lock lock(FLock);
    int n = 0;
    for (const TKVControl *c : FItems)
        n += c->Data().NetID == COM ? 1 : 0;
    return n;
}

// The copy holds pointers, not controllers: it stays walkable while the list changes, but a
// controller deleted meanwhile leaves a dangling pointer in it. ClearAllData stops the clock tick
// for that reason.
QList<TKVControl *> TAllShowKVControl::Snapshot() const
{
    std::shared_lock lock(FLock);
    return FItems;
}

void TAllShowKVControl::Append(TKVControl *c)
{
    std::unique_lock lock(FLock);
    AddObj(0, c);
    reindex();
}

void TAllShowKVControl::Clear()
{
    std::unique_lock lock(FLock);
    // The pointers are dropped without deleting anything, because the controllers belong to
    // TAllKVControl.
    FItems.clear();
    FNewObject = nullptr;
    reindex();
}

void TAllShowKVControl::ShowInVTV(bool ShowAll, const TSelectedFilterS &SelList, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    VTV->Clear();
    VTV->BeginUpdate();
    if (ShowAll) {
        RControl all;
        all.ControlName = TPublicObjectUI::AllNameStr();
        TVirtualNode *n = VTV->AddChild(nullptr, all);
        VTV->SetCheckType(n, ctCheckBox);
        // The row for all controllers is ticked by the filter value 0; the rows below are ticked
        // by their own ControlID.
        VTV->SetCheckState(n, SelList.contains(RFilterItem{0}) ? csCheckedNormal : csUncheckedNormal);
    }
    for (const TKVControl *c : Snapshot()) {
        TVirtualNode *n = VTV->AddChild(nullptr, c->Data());
        VTV->SetCheckType(n, ctCheckBox);
        VTV->SetCheckState(n, SelList.contains(RFilterItem{c->Data().ControlID}) ? csCheckedNormal
                                                                                 : csUncheckedNormal);
    }
    VTV->EndUpdate();
}

void TAllShowKVControl::ShowInVTV(bool ShowAll, TVTVModel *VTV) const
{
    ShowInVTV(ShowAll, TSelectedFilterS{}, VTV);
}

// TAllKVControl

TAllKVControl::TAllKVControl(TMDHardware *Hardware) : FHardware(Hardware)
{
    // The timers are only connected here; Start sets them running once the configuration can be
    // read.
    connect(&FTimerClock, &QTimer::timeout, this, &TAllKVControl::ClockTickLater);
    connect(&FStatusTimer, &QTimer::timeout, this, &TAllKVControl::StatusTick);
}

TAllKVControl::~TAllKVControl()
{
    // A report being handled and a running download job stop before the controllers go.
    stopReports();
    FWriter.reset(); // a write under way is cut
    // The stop flag is raised before the thread is destroyed, so a tick leaves its loop at the
    // next controller instead of walking the whole list.
    FClockStop = true;
    FClockThread.reset(); // a tick under way ends after the command it waits for
    // The download job tests this flag between controllers. It has to be set before the thread
    // goes, and both before ClearAllData deletes the objects the job uses.
    FBreakRun = true;
    FTcpThread.reset();
    FTimerClock.stop();
    FStatusTimer.stop();
    TAllKVControl::ClearAllData();
}

TMDHardware *TAllKVControl::hw() const
{
    return FHardware ? FHardware : GetMDHardware();
}

void TAllKVControl::ClearAllData()
{
    // A clock tick walks its own copy of the list: it ends (after the command it waits for)
    // before the controllers go.
    if (FClockThread) {
        FClockStop = true;
        // The wait is bounded: after 5 seconds the clearing goes on even if the tick has not
        // reported its end.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (FClockRunning && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Lowered again so that ticks after a reload can run.
        FClockStop = false;
    }
    // The list is emptied under the lock and the objects are deleted after it, so readers find an
    // empty list and do not wait for the destructors.
    QList<TKVControl *> items;
    {
        std::unique_lock lock(FLock);
        items = std::exchange(FItems, {});
        FNewObject = nullptr;
        reindex();
    }
    qDeleteAll(items);
}

// ByIP picks the network or the serial family, and ControlType the class within it. A type without
// a case of its own becomes T1TControl by network and T1Control by serial line. The caller takes
// ownership of the object.
TKVControl *TAllKVControl::CreateControl(const RControl &AData)
{
    if (AData.ByIP) {
        switch (AData.ControlType) {
        case KVDoor2: return new T2TControl(AData);
        case KVDoor4: return new T4TControl(AData);
        case KVBus32C: return new T32TControl(AData);
        case KVBus16: return new T16TControl(AData);
        case KVWire6: return new TWire6Control(AData);
        case KVYW6100: return new TYW6100(AData);
        case KVFace:
            if (FaceControlClass)
                return FaceControlClass(AData);
            return new T1TControl(AData);
        default: return new T1TControl(AData);
        }
    }
    switch (AData.ControlType) {
    case KVDoor2: return new T2Control(AData);
    case KVDoor4: return new T4Control(AData);
    case KVBus32C: return new T320(AData);
    case KVBus32D: return new T310(AData);
    case KVBus16: return new T160(AData);
    default: return new T1Control(AData);
    }
}

namespace {
RControl controlFromRow(TColumns &v, int index)
{
    RControl c;
    c.index = index;
    c.ControlID = v("ControlID").toInt();
    c.AreaID = v("AreaID").toInt();
    c.ControlName = v("Name").toString();
    c.SerialNo = v("Serial").toString();
    c.DuressPIN = v("DuressPIN").toString();
    c.Enabled = v("Enable").toBool();
    c.ByIP = v("ByIP").toBool();
    c.ControlType = TControlType(v("Type").toInt());
    c.LocalSetup = v("LocalSetup").toString();
    c.www = v("www").toString();
    c.IP = v("IP").toString();
    c.Port = v("Port").toInt();
    c.LockEach = v("LockEach").toInt();
    c.FireTime = v("FireTime").toInt();
    c.AlarmTime = v("AlarmTime").toInt();
    c.NetID = v("NetID").toInt();
    c.AlarmMast = v("AlarmMast").toInt();
    c.Group = v("Group").toInt();
    c.Output = v("Output").toString();
    c.Input = v("Input").toString();
    c.is16 = v("is16").toBool();
    c.FloorDelay = v("FloorDelay").toInt();
    c.OpenTime = v("OpenTime").toInt();
    c.CloseTime = v("CloseTime").toInt();
    c.OtherFunction = v("OtherFunction").toInt();
    c.ControlFun = ByteToControlFun(v("FuntionMast").toInt());
    return c;
}
} // namespace

void TAllKVControl::InitAllData()
{
    ClearAllData();
    // The rows are read whole before any object is made: making one may read other tables
    // (the YW controllers' lists), which would cut a forward-only read short.
    std::vector<RControl> rows;
    try {
        if (auto q = hw()->GetControlDataSet(true)) {
            // The index counts table rows, including those left out further down: if the second of
            // three rows is skipped, the other two keep indexes 0 and 2 while standing at list
            // positions 0 and 1.
            int i = 0;
            TColumns v(*q);
            while (q->next())
                rows.push_back(controlFromRow(v, i++));
        }
    } catch (const std::exception &e) {
        // The data module answers a failed read with no rows; what arrives here is a row the
        // load cannot take (a missing column): it stops the start-up.
        qCWarning(lcKV) << "controller rows could not be read:" << e.what();
        // The exception goes on to the caller; the old list was already cleared, so it is empty at
        // this point.
        throw;
    }
    QList<TKVControl *> items;
    items.reserve(qsizetype(rows.size()));
    for (const RControl &c : rows) {
        if (AllCOM && !AllCOM->Exits(c.NetID)) {
            qCInfo(lcKV) << "controller" << c.ControlID << "left out: serial net" << c.NetID << "is not configured";
            continue;
        }
        TKVControl *obj = CreateControl(c);
        // Only serial controllers need their COM object; the cast gives null for network ones and
        // skips them.
        if (auto *s = dynamic_cast<TB485Control *>(obj); s && AllCOM)
            s->FCOM485 = AllCOM->GetCOMByID(c.NetID);
        items.append(obj);
    }
    {
        std::unique_lock lock(FLock);
        FItems = items;
        reindex();
    }
    // Addresses follow list order and are numbered from a Snapshot, so the new list has to be in
    // place first.
    ResetAddress();
}

// Gives the period for FTimerClock. Zero or a negative setting gives 0, on which Start leaves that
// timer off.
qint64 TAllKVControl::ClockInterval(int UpTimeHour)
{
    if (UpTimeHour <= 0)
        return 0;
    // Widened to 64 bits before multiplying, so a large setting reaches the range test instead of
    // overflowing int. The result is capped at 2147483647, the largest period QTimer::start
    // accepts as an int.
    const qint64 ms = qint64(UpTimeHour) * 60 * 68 * 1000;
    const qint64 max = std::numeric_limits<int>::max();
    if (ms > max) {
        qCWarning(lcKV) << "UpTimeHour" << UpTimeHour << "is beyond the timer's range; the clock is set every"
                        << max << "ms";
        return max;
    }
    return ms;
}

void TAllKVControl::Start(int StatusTickMs)
{
    // startDownload refuses every job while this flag is set.
    FBusy = false;
    const qint64 ms = ClockInterval(GetConfig()->RunConfig().UpTimeHour);
    if (ms > 0)
        FTimerClock.start(int(ms));
    FStatusTimer.start(StatusTickMs);
}

void TAllKVControl::StatusTick()
{
    for (TKVControl *c : Snapshot())
        c->StatusTick();
}

// The controller, its doors and their time zones are stored in one transaction, and the object is
// made only after the commit. Same tells the caller that the store answered code 5; other failures
// leave it false.
bool TAllKVControl::AddControl(RControl Data, bool &Same)
{
    Same = false;
    // The list lengths are noted before anything is added: AddDoor appends to the lists in memory
    // as it stores, and a database rollback does not undo that.
    const int doors0 = AllDoor ? AllDoor->Count() : 0;
    const int zones0 = AllDoorTimer ? AllDoorTimer->Count() : 0;
    bool ok = false;
    QString failure;
    try {
        if (!GetDataSystem()->Connect(&failure))
            throw TDataError(failure);
        TDataTransaction t(GetDataSystem()->ADOConnection());
        const int code = hw()->AddControl(Data);
        if (code != 0) {
            // Leaving here destroys the transaction without a commit. No doors were generated yet,
            // so there is nothing to truncate.
            Same = code == 5;
            return false;
        }
        // The last argument asks for strict mode: a single failed time zone store ends the whole
        // add.
        if (AllDoor &&
            !AllDoor->AddDoor(Data.ControlID, 0, TKVControl::GetDoorNum(Data.ControlType), Data.ControlType, true))
            throw TDataError(QStringLiteral("the doors or time zones of the new controller were not stored"));
        t.Commit();
        ok = true;
    } catch (const std::exception &e) {
        failure = QString::fromStdString(e.what());
    }
    if (!ok) {
        // A failed statement inside the transaction may have closed the connection (its log
        // entry could not be written there): the failure is logged after the rollback.
        qCWarning(lcKV).noquote() << "controller" << Data.ControlName << "not added:" << failure;
        // The connection is opened again first, because the log entry is itself written through
        // it.
        GetDataSystem()->Connect();
        GetDataSystem()->LogSoftInfo(failure, QStringLiteral("TAllKVControl"), QStringLiteral("AddControl"));
        if (AllDoor)
            AllDoor->Truncate(doors0);
        if (AllDoorTimer)
            AllDoorTimer->Truncate(zones0);
        return false;
    }
    TKVControl *obj = CreateControl(Data);
    if (auto *s = dynamic_cast<TB485Control *>(obj); s && AllCOM)
        s->FCOM485 = AllCOM->GetCOMByID(Data.NetID);
    Append(obj);
    // Only the net that received the controller is numbered again.
    ResetAddress(Data.NetID);
    return true;
}

// Adds a further block of doors starting at address 32. The limit is tested on the doors present
// before the add: types 3 and 5 with 32 doors may still grow, with 64 they are refused; type 7 is
// refused from 32 on. Unlike AddControl it runs without strict mode.
bool TAllKVControl::AddControlExp(const RControl &Data)
{
    const int have = AllDoor ? AllDoor->GetDoorNum(Data.ControlID) : 0;
    if ((Data.ControlType == 3 || Data.ControlType == 5) && have >= 64)
        return false;
    if (Data.ControlType == 7 && have >= 32)
        return false;
    return AllDoor &&
           AllDoor->AddDoor(Data.ControlID, 32, TKVControl::GetDoorNum(Data.ControlType), Data.ControlType);
}

bool TAllKVControl::DeleteControl(TKVControl *Obj)
{
    if (!Obj)
        return false;
    // The connection is stopped before the row is deleted, and it stays stopped if the deletion
    // fails.
    Obj->StopTCP();
    const int code = hw()->DelControl(Obj->Data().ControlID);
    // Removal and reindex share one lock, so no reader sees FIDs out of step with the list.
    std::unique_lock lock(FLock);
    const bool ok = DelObj(code, Obj);
    reindex();
    return ok;
}

// Rebuilds the displayed list. A controller passes when its area lies within AreaID and among the
// user's areas, and Qury is empty or found in the name or serial number; IP and www count only for
// network controllers.
void TAllKVControl::AddShowControl(qint32 AreaID, const QString &Qury)
{
    if (!AllShowKVControl)
        return;
    AllShowKVControl->Clear();
    for (TKVControl *c : Snapshot()) {
        const RControl &r = c->Data();
        if (AllArea && (!AllArea->AreaInOther(r.AreaID, AreaID) || !AllArea->AreaInUser(r.AreaID)))
            continue;
        if (!Qury.isEmpty() && !TPublicFun::StrInOther(r.ControlName, Qury) &&
            !TPublicFun::StrInOther(r.SerialNo, Qury) &&
            !(r.ByIP && (TPublicFun::StrInOther(r.IP, Qury) || TPublicFun::StrInOther(r.www, Qury))))
            continue;
        if (!AllShowKVControl->isExist(r.ControlID))
            AllShowKVControl->Append(c);
    }
}

// Numbers the serial controllers of one net 1, 2, 3 in list order. Others on the same net take no
// number: serial, network, serial gives 1 and 2 to the serial ones.
void TAllKVControl::ResetAddress(qint32 NetID)
{
    int next = 1;
    for (TKVControl *c : Snapshot())
        if (c->Data().NetID == NetID)
            if (auto *s = dynamic_cast<TB485Control *>(c))
                s->FAddress = next++;
}

void TAllKVControl::ResetAddress()
{
    if (!AllCOM) {
        // Without a list of nets, the distinct NetIDs of the controllers themselves are used.
        QList<qint32> nets;
        for (TKVControl *c : Snapshot())
            if (!nets.contains(c->Data().NetID))
                nets.append(c->Data().NetID);
        for (qint32 n : nets)
            ResetAddress(n);
        return;
    }
    for (const TCOM *net : AllCOM->List())
        ResetAddress(net->Data().NetID);
}

bool TAllKVControl::DoControlSystem(int act, const TSelect &Controllist, bool)
{
    bool result = true;
    for (const RDevInt &e : Controllist) {
        TKVControl *c = GetControlByID(e.Value);
        // Controllers that cannot take a command now are passed over and do not turn the result
        // false.
        if (!c || !c->Data().Enabled || c->isST() || !c->GetActive() || c->CheckDowning(false) || c->FisBusy)
            continue;
        bool ok = true;
        switch (act) {
        case 0: ok = c->SetFire(true, false, false); break;
        case 1: ok = c->SetFire(true, true, false); break;
        case 2: ok = c->SetAlarm(0, false, false); break;
        case 3: ok = c->SetAlarm(0, true, false); break;
        // The continue belongs to the for loop: an unknown act sends nothing and leaves the result
        // true.
        default: continue;
        }
        // The command has already been sent when the results are joined, so one failure does not
        // keep later controllers from being commanded.
        result = result && ok;
    }
    return result;
}

// Holds open the doors of every connected network controller except ControlID. Controllers that
// are not connected are skipped whole, so their doors appear in neither list of the result.
bool TAllKVControl::TCPOpenFire(qint32 ControlID, RFireLinkage *AResult)
{
    bool result = true;
    RFireLinkage done;
    for (TKVControl *c : Snapshot()) {
        if (AppExiting || !AllDoor)
            break;
        if (!c->Data().ByIP || c->Data().ControlID == ControlID || !dynamic_cast<TBTCPControl *>(c) ||
            !c->GetActive())
            continue;
        bool passed = false; // silent or not connected: its further doors are not tried
        for (TDoor *d : AllDoor->DoorsOf(c->Data().ControlID)) {
            if (AppExiting)
                break;
            const RDoor door = d->Data();
            // With four doors and the second failing on code 3, door 1 is listed as held open and
            // doors 2 to 4 as not opened, the last two without a command. Any other code lets the
            // next door be tried, which avoids a wait per door on a silent controller.
            if (passed) {
                done.NotOpened << door.DoorName;
                continue;
            }
            if (c->OpenLong(door)) {
                done.HeldOpen << door.DoorName;
                continue;
            }
            result = false;
            done.NotOpened << door.DoorName;
            // Read right after OpenLong, before the next command to this controller can replace
            // it.
            const int code = c->LastResult;
            passed = code == 3 || code == 5;
            qCWarning(lcKV) << "fire linkage: door" << door.DoorID << "of controller" << c->Data().ControlID
                            << "was not held open (code" << code << ")"
                            << (passed ? "; the controller is passed" : "");
        }
    }
    if (AResult)
        *AResult = std::move(done);
    return result;
}

QString TAllKVControl::FireLinkageText(const QString &AController, const RFireLinkage &AResult)
{
    if (AResult.HeldOpen.isEmpty() && AResult.NotOpened.isEmpty())
        return GetAppLanguage()
            ->LanguageStr(QStringLiteral("FireLinkageNoDoor"), QStringLiteral("%1 火警：没有命令任何门"))
            .arg(AController);
    const QString none = GetAppLanguage()->LanguageStr(QStringLiteral("FireLinkageNone"), QStringLiteral("无"));
    const QString sep = QStringLiteral("、");
    return GetAppLanguage()
        ->LanguageStr(QStringLiteral("FireLinkage"), QStringLiteral("%1 火警：已保持打开的门：%2；未能打开的门：%3"))
        .arg(AController, AResult.HeldOpen.isEmpty() ? none : AResult.HeldOpen.join(sep),
             AResult.NotOpened.isEmpty() ? none : AResult.NotOpened.join(sep));
}

// Passes an employee's in/out status on to the controllers that share KVControl's group. ARefused
// is appended to and not emptied first.
bool TAllKVControl::UpdateEmpStatus(TKVControl *KVControl, bool, int AEmployeeIndex, int AvStatus,
                                    const TChar10 &buf, const TChar10 &buf2, QStringList *ARefused)
{
    if (!KVControl)
        return false;
    const RControl k = KVControl->Data();
    const bool pull = GetConfig()->RunConfig().PullCmd;
    bool result = true;
    // Every controller of the group is tried: one that refuses or is silent must not leave the
    // later ones with the old status (their anti-passback would judge by it).
    for (TKVControl *c : Snapshot()) {
        if (AppExiting)
            break;
        if (!sharesStatusOf(k, c))
            continue;
        const RControl &r = c->Data();
        // In direct mode a controller that is not connected keeps this true: nothing is sent to it
        // and it is not reported as refused. In pull mode the command is handed over without
        // asking for a connection.
        bool ok = true;
        if (pull)
            ok = GetMyAcsList()->SendEmpStatus(r.ControlID, AEmployeeIndex, AvStatus, k.Group, buf, buf2);
        else if (c->GetActive())
            ok = c->SendEmpStatus(AEmployeeIndex, AvStatus, buf, buf2, k.Group);
        if (!ok) {
            result = false;
            if (ARefused)
                *ARefused << r.ControlName;
            qCWarning(lcKV) << "in/out status not shared with controller" << r.ControlID << "(code"
                            << c->LastResult << ")";
        }
    }
    return result;
}

QString TAllKVControl::EmpStatusRefusedText(const QString &AController, const QStringList &ARefused)
{
    return GetAppLanguage()
        ->LanguageStr(QStringLiteral("EmpStatusRefused"), QStringLiteral("%1 进出状态未能共享给：%2"))
        .arg(AController, ARefused.join(QStringLiteral("、")));
}

bool TAllKVControl::sharesStatusOf(const RControl &k, TKVControl *c)
{
    // The group is made of enabled network controllers other than the source itself, so a status
    // is not sent back to where it came from.
    const RControl r = c->Data();
    return r.ByIP && r.ControlID != k.ControlID && r.Enabled && r.Group == k.Group &&
           dynamic_cast<TBTCPControl *>(c);
}

bool TAllKVControl::DownloadDelCard(const TChar4 &Card)
{
    bool result = true;
    for (TKVControl *c : Snapshot()) {
        const RControl &r = c->Data();
        // Disabled, serial and foreign-area controllers are outside the task and leave the result
        // alone; one that is offline or busy is inside it and makes the result false.
        if (!r.Enabled || !r.ByIP || (AllArea && !AllArea->AreaInUser(r.AreaID)))
            continue;
        if (!c->GetActive() || c->FisBusy) {
            qCWarning(lcKV) << "card deletion skipped on controller" << r.ControlID
                            << "(not connected or busy): the card may still open its doors";
            result = false;
            continue;
        }
        if (!c->DelCard(Card)) {
            qCWarning(lcKV) << "card deletion failed on controller" << r.ControlID;
            result = false;
        }
    }
    return result;
}

bool TAllKVControl::TestFunction(const QString &value)
{
    bool result = true;
    for (TKVControl *c : Snapshot()) {
        // Unlike the other operations, this one stops at the first controller that fails. With no
        // connected controller the answer is true.
        if (!result)
            break;
        if (c->Data().ByIP && dynamic_cast<TBTCPControl *>(c) && c->GetActive())
            result = c->TestFunction(value);
    }
    return result;
}

// Opening needs the Connect setting, an enabled controller and an area of the user. Closing asks
// for none of the three on the way to StopTCP, so a controller disabled since it was opened is
// closed too.
void TAllKVControl::StartTCP(bool act)
{
    if (act && !GetConfig()->RunConfig().Connect)
        return;
    for (TKVControl *c : Snapshot()) {
        // Opening stops once the program is exiting; closing runs exactly then and goes on.
        if (act && AppExiting)
            break;
        if (!c->Data().ByIP)
            continue;
        const bool mine = c->Data().Enabled && (!AllArea || AllArea->AreaInUser(c->Data().AreaID));
        // Face terminals have their own connect calls and are handled before the cast that picks
        // the other network controllers.
        if (c->IsFaceTerminal()) {
            if (!act)
                c->DisConnect();
            else if (mine)
                c->Connect();
            continue;
        }
        auto *t = dynamic_cast<TBTCPControl *>(c);
        if (!t)
            continue;
        if (act) {
            if (mine)
                t->SetActive(true);
        } else {
            if (c->Data().Enabled)
                t->SetActive(false);
            t->StopTCP();
        }
    }
}

int TAllKVControl::TCPControlNum(bool act) const
{
    int n = 0;
    for (TKVControl *c : Snapshot()) {
        // When the program is closing the count ends early and covers only the controllers seen so
        // far.
        if (AppExiting)
            break;
        if (c->Data().ByIP && dynamic_cast<TBTCPControl *>(c) && c->GetActive() == act)
            ++n;
    }
    return n;
}

bool TAllKVControl::HasTCPRun() const
{
    for (TKVControl *c : Snapshot())
        if (c->Data().ByIP && dynamic_cast<TBTCPControl *>(c) && c->FisBusy)
            return true;
    return false;
}

void TAllKVControl::ShowCOMInMenu(QMenu *MN, QObject *Receiver, const char *OnClick) const
{
    if (!MN)
        return;
    MN->clear();
    for (TKVControl *c : Snapshot()) {
        if (!c->FLink || !c->Data().Enabled)
            continue;
        QAction *a = MN->addAction(c->Data().ControlName);
        // The ControlID travels in the action's data, from which the receiving slot can find the
        // controller. OnClick has to be a string made with SLOT(), as the connection is the
        // text-based kind.
        a->setData(c->Data().ControlID);
        if (Receiver && OnClick)
            QObject::connect(a, SIGNAL(triggered()), Receiver, OnClick);
    }
}

RDoor TAllKVControl::GetDoorGateData(const RDoor &AData) const
{
    RDoor d = AData;
    // An unknown controller leaves the address as it was; the change is made in the copy, not in
    // the caller's record.
    if (const TKVControl *c = GetControlByID(AData.ControlID); c && c->Data().ControlType == KVGate1)
        d.Address = 0;
    return d;
}

QString TAllKVControl::GetGateByCtrlID(qint32 ID, const QString &Name) const
{
    // Address 0 is used whatever the controller's type; an unknown ID gives an empty string.
    return GetControlByID(ID) ? TDoor::GetGataName(0, Name) : QString();
}

void TAllKVControl::TimerClockTimer()
{
    // Runs the tick on the calling thread and returns when it is finished, whereas ClockTickLater
    // hands it to the worker.
    clockTick(AllCOM ? AllCOM->List() : QList<TCOM *>{});
}

void TAllKVControl::ClockTickLater()
{
    // exchange tests and claims the flag in one step, so two callers cannot both start a tick.
    if (FClockRunning.exchange(true))
        return; // the last tick has not ended
    if (!FClockThread)
        FClockThread = std::make_unique<TTcpThread>();
    TTcpThread *thread = FClockThread.get();
    // The nets are taken here, where their list changes.
    thread->SetJob([this, thread, nets = AllCOM ? AllCOM->List() : QList<TCOM *>{}] {
        clockTick(nets);
        thread->ClearJob();
        thread->Suspend();
        // Lowered last: if a new tick could claim the flag earlier, the ClearJob above might erase
        // the job it had just set. ClearAllData also waits on this flag before it deletes
        // controllers.
        FClockRunning = false;
    });
    thread->Resume();
}

void TAllKVControl::clockTick(const QList<TCOM *> &nets)
{
    const QList<TKVControl *> all = Snapshot();
    // Asked before each controller, so a stop waits for one command at most.
    const auto stop = [this] { return AppExiting || FClockStop; };
    auto tcp = [&] {
        for (TKVControl *c : all) {
            if (stop())
                return;
            if (c->Data().Enabled && c->FLink && !c->FisBusy && c->Data().NetID == 0)
                c->SetTime();
        }
    };
    // With nets 0 and 2, the first round serves the linked controllers with NetID 0 and the second
    // those on net 2. With no nets at all, only the NetID 0 round runs.
    if (nets.isEmpty()) {
        tcp();
        return;
    }
    for (TCOM *net : nets) {
        if (stop())
            return;
        if (net->Data().NetID <= 0) {
            tcp();
            continue;
        }
        // A port that is closed or in use is left out of this tick; its controllers get their turn
        // at a later one.
        if (!net->FCOMOpened || net->FisRun)
            continue;
        for (TKVControl *c : all) {
            if (stop())
                return;
            if (c->Data().Enabled && c->Data().NetID == net->Data().NetID)
                c->SetTime();
        }
    }
}

bool TAllKVControl::DownloadEmp(const TEntryOf &EntryOf)
{
    bool result = true;
    for (TKVControl *c : Snapshot()) {
        const RControl &r = c->Data();
        if (!r.Enabled || !r.ByIP || (AllArea && !AllArea->AreaInUser(r.AreaID)))
            continue;
        const std::optional<REmp2TCPData> entry = EntryOf ? EntryOf(*c) : std::nullopt;
        // No entry means the employee does not concern this controller, which is not a failure. An
        // empty EntryOf therefore sends nothing and returns true.
        if (!entry)
            continue;
        if (!c->GetActive() || c->FisBusy) {
            qCWarning(lcKV) << "employee download skipped on controller" << r.ControlID << "(not connected or busy)";
            result = false;
            continue;
        }
        if (!c->SendEmpX(*entry)) {
            qCWarning(lcKV) << "employee download failed on controller" << r.ControlID;
            result = false;
        }
    }
    return result;
}

TTcpThread *TAllKVControl::TcpThread()
{
    // The lock makes callers on different threads share one worker instead of each creating their
    // own.
    std::lock_guard lock(FThreadLock);
    if (!FTcpThread)
        FTcpThread = std::make_unique<TTcpThread>();
    return FTcpThread.get();
}

// Starts the job and returns at once: true means only that it began. The outcome is in
// DownloadResult once FBusy is false again.
bool TAllKVControl::startDownload(bool all, TEntriesOf EntriesOf, QList<qint32> IDs)
{
    if (FBusy.exchange(true))
        return false; // a download job runs already
    // A stop request left from an earlier job would end this one at its first controller.
    FBreakRun = false;
    DownloadResult = true;
    TTcpThread *thread = TcpThread();
    const QList<TKVControl *> ctls = Snapshot();
    // Everything the job needs is captured by value, since this method returns before the job is
    // done. EntriesOf is called on the worker thread and must be usable there.
    thread->SetJob([this, thread, all, ctls, EntriesOf, IDs] {
        bool ok = true;
        try {
            for (TKVControl *c : ctls) {
                if (FBreakRun) {
                    ok = false;
                    break;
                }
                const RControl &r = c->Data();
                if (!r.Enabled || !r.ByIP || (AllArea && !AllArea->AreaInUser(r.AreaID)))
                    continue;
                if (c->IsFaceTerminal()) {
                    // The terminal writes on its own worker thread; an offline or busy one is
                    // left out, as the network controllers are.
                    if (all || IDs.isEmpty())
                        continue;
                    if (!c->FLink || c->CheckDowning(false) || c->FisBusy || !c->DownSelectEmp(IDs)) {
                        qCWarning(lcKV) << "employee download skipped on face terminal" << r.ControlID;
                        ok = false;
                    }
                    continue;
                }
                auto *tcp = dynamic_cast<TBTCPControl *>(c);
                if (!tcp)
                    continue;
                // This FBreakRun is the controller's own flag: it skips that controller alone,
                // while the manager's flag above ends the whole job.
                if (tcp->FBreakRun || !tcp->GetActive() || tcp->FisBusy) {
                    qCWarning(lcKV) << "employee download skipped on controller" << r.ControlID;
                    ok = false;
                    continue;
                }
                const QList<REmp2TCPData> entries = EntriesOf ? EntriesOf(*c) : QList<REmp2TCPData>{};
                const bool done = all ? tcp->DownAllEmpByPackAncy(thread, entries)
                                      : tcp->DownSelectEmpAncy(thread, entries);
                if (!done) {
                    qCWarning(lcKV) << "employee download failed on controller" << r.ControlID;
                    ok = false;
                }
            }
        } catch (const std::exception &e) {
            qCWarning(lcKV) << "employee download job:" << e.what();
            ok = false;
        }
        // Written before FBusy is lowered, so whoever sees the job finished reads its final
        // result.
        DownloadResult = ok;
        thread->ClearJob();
        thread->Suspend();
        FBusy = false;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    thread->Resume();
    return true;
}

bool TAllKVControl::TCPDownAllEmpByPack(TEntriesOf EntriesOf)
{
    // No IDs are passed, which leaves the face terminals out of this job.
    return startDownload(true, std::move(EntriesOf), {});
}

// EntriesOf supplies the data for network controllers, while IDs serves the face terminals, which
// are given only the employees' numbers.
bool TAllKVControl::DownSelectEmpAncy(TEntriesOf EntriesOf, QList<qint32> IDs)
{
    return startDownload(false, std::move(EntriesOf), std::move(IDs));
}
