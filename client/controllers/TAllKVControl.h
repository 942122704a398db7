#pragma once

// The controllers of the installation: one controller object per row of the controller table,
// of the class its type and connection choose; lookups by ID and serial number from any
// thread; the operations on many controllers (fire and alarm outputs, fire open, status
// sharing within a group, card deletion, connections) and the clock synchronisation.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>

#include "controllers/TKVControl.h"
#include "foundation/TPublicFun.h"
#include "foundation/UBClass.h"
#include "foundation/UDataTypeMap.h"

class QMenu;
class TCOM;
class TMDHardware;
class TReadThread;
class TTcpThread;
class TVTVModel;

// The displayed-controller list: references to some of the manager's controllers.
class TAllShowKVControl : public TBListClass<TKVControl *>
{
public:
    // None for an absent ID and while the program is exiting.
    TKVControl *GetControlByID(qint32 ID) const;
    // Exact, case-sensitive serial number.
    TKVControl *GetControlBySerial(const QString &ID) const;
    bool isExist(qint32 ID) const;
    bool isExist(const RControl &AData) const { return isExist(AData.ControlID); }
    int GetCOMmaxNum(qint32 COM) const;
    // A copy of the list, safe to walk from any thread.
    QList<TKVControl *> Snapshot() const;
    void Append(TKVControl *c);
    void Clear();

    void ShowInVTV(bool ShowAll, const TSelectedFilterS &SelList, TVTVModel *VTV) const;
    void ShowInVTV(bool ShowAll, TVTVModel *VTV) const;

protected:
    // Call with the lock held after every change of FItems.
    void reindex();

    mutable std::shared_mutex FLock;
    // The ControlID of each list entry, in list order: lookups scan this.
    QVector<qint32> FIDs;
};

class TAllKVControl : public QObject, public TAllShowKVControl
{
    Q_OBJECT
public:
    // Over the given hardware data module (GetMDHardware when none). Load with InitAllData
    // (TBListClass::Create does), then Start for the timers.
    explicit TAllKVControl(TMDHardware *Hardware = nullptr);
    ~TAllKVControl() override;
    void InitAllData() override;
    void ClearAllData() override;

    // The class for a type and connection; type 11 over TCP/IP takes the registered face
    // terminal class when one is registered.
    static TKVControl *CreateControl(const RControl &AData);
    static std::function<TKVControl *(const RControl &)> FaceControlClass;

    // Starts the status tick (1000 ms) and the clock timer ("UpTimeHour" x 68 minutes).
    void Start(int StatusTickMs = 1000);
    // The clock interval in ms for an "UpTimeHour": 0 (off) for 0 or less; capped at the
    // timer's maximum (with a log line).
    static qint64 ClockInterval(int UpTimeHour);
    const QTimer &TimerClock() const { return FTimerClock; }

    // Stores the controller with its doors and time zones in one transaction; nothing stays
    // stored or in memory when any part fails. Same: the serial number already exists.
    bool AddControl(RControl Data, bool &Same);
    bool AddControlExp(const RControl &Data);
    bool DeleteControl(TKVControl *Obj);
    void AddShowControl(qint32 AreaID, const QString &Qury);
    void ResetAddress();
    void ResetAddress(qint32 NetID);

    // Fire (act 0, 1) or alarm (2, 3) output on every eligible controller of the list; false
    // when any command failed.
    bool DoControlSystem(int act, const TSelect &Controllist, bool ShowDebug);
    // What a fire linkage did: the doors held open and those that could not be, by name.
    struct RFireLinkage
    {
        QStringList HeldOpen, NotOpened;
    };
    // Every door of every other active TCP/IP controller opened long, in list order; false when
    // any door could not be. In a fire one dead controller must not keep the other doors shut:
    // a controller that is silent or not connected is passed (its further doors count as not
    // opened), a refused door is passed for the controller's next one. What was held open and
    // what not goes to AResult when given.
    bool TCPOpenFire(qint32 ControlID, RFireLinkage *AResult = nullptr);
    // The operator's text of a fire linkage: the reporting controller, the doors held open and
    // those that could not be, or that no door was commanded.
    static QString FireLinkageText(const QString &AController, const RFireLinkage &AResult);
    // The status to every other enabled TCP/IP controller of KVControl's group (queued as a
    // pull command with "PullCmd" on); every one is tried, false when any refused (their names
    // go to ARefused when given).
    bool UpdateEmpStatus(TKVControl *KVControl, bool frmTCP, int AEmployeeIndex, int AvStatus,
                         const TChar10 &buf, const TChar10 &buf2, QStringList *ARefused = nullptr);
    // The operator's text of a status sharing that some controllers refused: the reporting
    // controller and those that refused.
    static QString EmpStatusRefusedText(const QString &AController, const QStringList &ARefused);

    // What the live poll read of one of the controllers: a fire alarm opens every door of the
    // other network controllers (TCPOpenFire) and tells the operator which doors are held open
    // and which could not be (the status bar, one line of the text log); an entry or exit of a known employee at a
    // controller of a group (Group not 0) shares his in/out status with the group
    // (UpdateEmpStatus), and the controllers that refused it are named likewise. Commands wait for the server program's answers, so they run on the
    // manager's report thread, one report after another; pull commands ("PullCmd" on) are
    // queued in the database by the manager's writer, a thread with a connection of its own
    // (the group's controllers as they stand when the report comes, in report order). Anything
    // else is left alone.
    void ControllerReport(const REventDsp &AData);
    // An alarm whose event type is an alarm type named a fire: "火警" or "火灾" in one of its
    // texts, or the word "fire" in any case.
    static bool IsFireAlarm(const REventDsp &AData);
    // The in/out status a card event gives its employee: 1 in (an entry type), 0 out (an exit
    // type), -1 none.
    static int InOutStatus(const REventDsp &AData);
    // The two status buffers of a card event: the event's time (year - 2000, month, day, hour,
    // minute, second), door address, reader, event type and direction; the second all 0.
    static void StatusBuffers(const REventDsp &AData, TChar10 &buf, TChar10 &buf2);
    // Waits up to ms until every report handed in so far is handled; false on time-out.
    bool WaitReports(int ms);
    // DelCard on every eligible controller; false (with a log line) when an eligible
    // controller was skipped (inactive or busy) or its command failed.
    bool DownloadDelCard(const TChar4 &Card);
    bool TestFunction(const QString &value);
    void StartTCP(bool act);
    int TCPControlNum(bool act) const;
    bool HasTCPRun() const;
    void ShowCOMInMenu(QMenu *MN, QObject *Receiver, const char *OnClick) const;
    RDoor GetDoorGateData(const RDoor &AData) const;
    QString GetGateByCtrlID(qint32 ID, const QString &Name) const;

    // One clock tick: SetTime on every eligible controller, on the calling thread. The clock
    // timer runs its ticks on a thread of their own (the commands wait for the controllers'
    // answers; a fire alarm's linkage does not wait behind them), one at a time.
    void TimerClockTimer();
    // What the clock timer runs: a tick on the clock thread, unless the last has not ended.
    void ClockTickLater();
    // A tick of the clock timer under way.
    bool ClockRunning() const { return FClockRunning; }
    void StatusTick();

    std::atomic<bool> FBusy{false};
    std::atomic<bool> FBreakRun{false};

    // Employee downloads. EntryOf answers a controller's download entry of the employee (none:
    // nothing to send there); EntriesOf the entries of a whole download for one controller,
    // computed on the worker thread from records copied before the job started.
    using TEntryOf = std::function<std::optional<REmp2TCPData>(const TKVControl &)>;
    using TEntriesOf = std::function<QList<REmp2TCPData>(const TKVControl &)>;
    // SendEmpX on every enabled network controller in the operator's areas; false (logged)
    // when such a controller was skipped (inactive or busy) or its command failed.
    bool DownloadEmp(const TEntryOf &EntryOf);
    // Start the job on TcpThread: every enabled network controller in the operator's areas, in
    // list order, until FBreakRun: by packs (all employees) or one by one (selected). True
    // when the job started; the job's outcome is DownloadResult once FBusy is false again.
    bool TCPDownAllEmpByPack(TEntriesOf EntriesOf);
    // The selected employees IDs also go to every face terminal there that is online and idle.
    bool DownSelectEmpAncy(TEntriesOf EntriesOf, QList<qint32> IDs = {});
    TTcpThread *TcpThread();
    std::atomic<bool> DownloadResult{true};
    // The writer of the reports' pull commands (none before the first).
    const TReadThread *Writer() const { return FWriter.get(); }

private:
    // Whether c is one of the controllers that KVControl's in/out statuses are shared with.
    static bool sharesStatusOf(const RControl &k, TKVControl *c);
    // What a report did, told on the window's thread: the status bar and the text log.
    static void tell(const QString &ATitle, const QString &AText, bool AResult);
    // SetTime on every eligible controller of the list and of the serial nets.
    void clockTick(const QList<TCOM *> &Nets);
    void postReport(std::function<void()> Job);
    void runReports();
    void stopReports();
    bool startDownload(bool all, TEntriesOf EntriesOf, QList<qint32> IDs);
    TMDHardware *hw() const;
    TMDHardware *FHardware;
    QTimer FTimerClock;
    QTimer FStatusTimer;
    std::mutex FThreadLock;
    std::unique_ptr<TTcpThread> FTcpThread;

    std::mutex FReportLock;
    std::condition_variable FReportWake;
    std::deque<std::function<void()>> FReports;
    bool FReportBusy = false;
    bool FReportStop = false;
    std::thread FReportThread; // started by the first report
    std::unique_ptr<TReadThread> FWriter;
    std::unique_ptr<TTcpThread> FClockThread;
    std::atomic<bool> FClockRunning{false};
    std::atomic<bool> FClockStop{false};
};

extern TAllKVControl *AllKVControl;
extern TAllShowKVControl *AllShowKVControl;
