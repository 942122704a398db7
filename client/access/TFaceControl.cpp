// The face terminal controller.
#include "access/TFaceControl.h"

#include "access/AccessLog.h"
#include "access/TAllEmployee.h"
#include "access/TFrmFaceList.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TTcpThread.h"
#include "platform/CodePage936.h"

// Runs one face terminal with two workers: FThread carries downloads and reads, FCheckThread the
// timer's connection checks. Two atomic flags act as gates: FisBusy admits one job at a time and
// makes the checks stand aside, FChecking admits one check at a time. A job gets its input as
// copies made on the calling thread, clears and suspends its own thread at the end, and posts its
// finish to FWindow. The gates open again only in that post, so the next job or check is never set
// up while the last one still has work to do.
TFaceControl::TFaceControl(const RControl &AData)
    : TKVControl(AData), FFace(std::make_unique<TFace>()), FThread(std::make_unique<TTcpThread>()),
      FCheckThread(std::make_unique<TTcpThread>())
{
    LoadFaceSDK();
    FFace->SetOnCallBackMsg([this](const QString &t) { qCInfo(lcAccess).noquote() << Data().ControlName << t; });
    FCheck.setInterval(CheckInterval);
    QObject::connect(&FCheck, &QTimer::timeout, &FWindow, [this] { checkLater(); });
    // The check starts with Connect: the controller manager decides by "Connect" and areas.
}

TFaceControl::~TFaceControl()
{
    FCheck.stop();
    FBreakRun = true;
    FWanted = false;
    FCheckThread.reset(); // a check under way ends within the connect's wait
    FThread.reset();      // joins a running job before the face client goes
    ForgetFaceControl(this);
}

void TFaceControl::CheckLink()
{
    if (!FFace->DllisOK() || FisBusy)
        return; // a job uses the terminal
    const RControl d = Data();
    if (d.Enabled && !FFace->Connected())
        FFace->XFConnect(d.IP, QString(), d.Port);
    else if (!d.Enabled && FFace->Connected())
        FFace->XFDisConnect();
    FLink = FFace->Connected();
}

void TFaceControl::checkLater()
{
    // The exchange stands last so that FChecking is set only when the other tests have passed.
    // Nothing but the posted finish clears it, so setting it and then returning early would block
    // every later check.
    if (!FFace->DllisOK() || FisBusy || FChecking.exchange(true))
        return; // a job uses the terminal, or the last check has not ended
    // What the check needs, in values of its own: no text is shared with this thread.
    const bool enabled = Data().Enabled;
    const std::string ip = Data().IP.toStdString();
    const int port = Data().Port;
    TTcpThread *thread = FCheckThread.get();
    thread->SetJob([this, thread, enabled, ip, port] {
        if (enabled && !FFace->Connected())
            FFace->XFConnect(QString::fromStdString(ip), QString(), port);
        else if (!enabled && FFace->Connected())
            FFace->XFDisConnect();
        if (!FWanted && FFace->Connected())
            FFace->XFDisConnect(); // DisConnect came while the connect was under way
        // Cleared before the post: once FChecking opens, a late ClearJob of this run could
        // otherwise wipe the job the next check has just set.
        thread->ClearJob();
        thread->Suspend();
        QMetaObject::invokeMethod(
            &FWindow,
            [this] {
                FChecking = false;
                FLink = FFace->Connected();
            },
            Qt::QueuedConnection);
    });
    thread->Resume();
}

void TFaceControl::Connect()
{
    // Set before the timer starts, because a check that ends with FWanted false drops the
    // connection it has just made.
    FWanted = true;
    CheckLink();
    FCheck.start();
}

void TFaceControl::DisConnect()
{
    // Cleared before disconnecting: if a check finishes its connect after the call below, it still
    // sees the flag and disconnects by itself.
    FWanted = false;
    FCheck.stop();
    FFace->XFDisConnect();
    FLink = false;
}

bool TFaceControl::CheckDowning(bool)
{
    return FisBusy;
}

TFaceControl::RDownResult TFaceControl::LastDown() const
{
    // The counts are gathered in the job and stored once at its end, so during a download this
    // gives the zeros set at its start.
    std::lock_guard lock(FResultLock);
    return FDown;
}

void TFaceControl::jobDone()
{
    // Released before the handler is called, so that OnJobDone can start the next job at once.
    FisBusy = false;
    if (OnJobDone)
        OnJobDone();
}

bool TFaceControl::DownSelectEmp(const QList<qint32> &IDs)
{
    // AllEmployee is tested first; without it the busy flag is not taken and needs no release.
    if (!AllEmployee || FisBusy.exchange(true))
        return false;
    // The records, copied here: the job never touches the employee manager.
    QList<XF_RFace> users;
    QList<bool> remove;
    int n = 0;
    for (const TAllEmployee::Snapshot &s : AllEmployee->TakeSnapshot(IDs)) {
        const REmployee &e = s.Emp;
        // Numbers the users from 1 in snapshot order. The list remove gets its entry in the same
        // pass, so both share one index in the job.
        users.append(XF_RFace{++n, e.EmployeeCode, e.EmployeeName, AllEmployee->GetDeptName(e.DeptID), e.CardNo});
        remove.append(e.Deleted || !e.EmpEnable);
    }
    FBreakRun = false;
    {
        std::lock_guard lock(FResultLock);
        FDown = RDownResult();
    }
    TTcpThread *thread = FThread.get();
    thread->SetJob([this, thread, users, remove] {
        RDownResult r;
        int inRow = 0;
        for (int i = 0; i < users.size(); ++i) {
            // Looked at between users only: a call to the terminal that has begun is finished
            // first.
            if (FBreakRun || thread->beTerminated()) {
                r.Stopped = true;
                break;
            }
            const bool ok = remove[i] ? FFace->XFDeleteUsers(users[i].Code) : FFace->XFSynUser(users[i]);
            if (ok) {
                inRow = 0;
                ++(remove[i] ? r.Removed : r.Written);
            } else {
                ++r.Failed;
                // With a limit of 10 the eleventh failure in a row stops the job. Ten failures and
                // then a success put inRow back to 0, while r.Failed stays at 10.
                if (++inRow > MaxFailuresInRow) {
                    qCWarning(lcAccess) << "face terminal download stopped after" << inRow << "failures in a row";
                    r.Stopped = true;
                    break;
                }
            }
        }
        {
            std::lock_guard lock(FResultLock);
            FDown = r;
        }
        thread->ClearJob();
        thread->Suspend();
        QMetaObject::invokeMethod(&FWindow, [this] { jobDone(); }, Qt::QueuedConnection);
    });
    thread->Resume();
    return true;
}

bool TFaceControl::ReadFaces()
{
    if (FisBusy.exchange(true))
        return false;
    FBreakRun = false;
    // When this is false the job reads nothing but still posts its finish, so the dialog opens all
    // the same.
    const bool run = Data().Enabled && FFace->Connected();
    TTcpThread *thread = FThread.get();
    thread->SetJob([this, thread, run] {
        if (run && FFace->XFGetAllUsers([this] { return bool(FBreakRun); })) {
            for (const XF_RFace &f : FFace->FaceList()) {
                if (FBreakRun || thread->beTerminated())
                    break;
                if (!TFace::IsSafeCode(f.Code)) {
                    // The result is ignored, so one unusable number does not end the loop; a
                    // failure for a usable one does.
                    FFace->XFGetUserResource(f.Code); // skipped and reported
                    continue;
                }
                if (!FFace->XFGetUserResource(f.Code))
                    break;
            }
        }
        thread->ClearJob();
        thread->Suspend();
        // The merge dialog is made and shown on the user-interface thread.
        QMetaObject::invokeMethod(
            &FWindow,
            [this] {
                TFrmFaceList *d = GetFrmFaceList();
                d->Face = FFace.get();
                d->FaceControl = this;
                d->show();
                d->FillGrids();
                // Called after the grids are filled: until then FisBusy refuses any job that could
                // change the face list under them.
                jobDone();
            },
            Qt::QueuedConnection);
    });
    thread->Resume();
    return true;
}

bool TFaceControl::Reset()
{
    return FFace->XFDeleteUsersEx();
}

void RegisterFaceControl()
{
    TAllKVControl::FaceControlClass = [](const RControl &d) -> TKVControl * { return new TFaceControl(d); };
}
