#include "data/TDataSystem.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QSqlError>
#include <QSqlRecord>
#include <QTimer>

#include <stdexcept>

#include "data/ErrorBox.h"
#include "data/TAllLog.h"
#include "data/TDBSchema.h"
#include "data/TDataSystemConfig.h"
#include "data/TStatementWatch.h"
#include "data/TPasswordHash.h"
#include "data/TUser.h"
#include "foundation/DamagedFile.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TFormLang.h"

namespace {

// A statement that failed; caught by the operation that ran it.
class TDBError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

const QString kClassName = QStringLiteral("TDataSystem");
const QString kUserKQPower = QStringLiteral("11111111111111111111111111111111111000000000000000");
const QString kUserColumns = QStringLiteral("UserID, UserCode, UserName, UserPassWord, PowerStr");

qint64 monotonicMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

QString unreachableText(const RDBConfig &AConfig)
{
    return GetAppLanguage()
        ->LanguageStr(QStringLiteral("DBServerUnreachable"),
                      QStringLiteral("服务器 %1 上的数据库 %2 无法连接，系统将自动重新连接。"))
        .arg(AConfig.SQLServerName.trimmed(), AConfig.SQLDataBase.trimmed());
}

QString reachableAgainText()
{
    return GetAppLanguage()->LanguageStr(QStringLiteral("DBReachableAgain"),
                                         QStringLiteral("数据库已重新连接。"));
}

QString inUseRunningText(const TDBLink &Link, const RDBConfig &AConfig)
{
    return GetAppLanguage()
        ->LanguageStr(QStringLiteral("DataFileInUseRunning"),
                      QStringLiteral("数据库文件 %1 正被另一个程序使用（已锁定），现在无法写入。请关闭使用它的程序（或等它完成）；"
                                     "没有保存的内容请稍后再保存一次，操作日志会自动补写。"))
        .arg(QFileInfo(Link.AccessPath(AConfig)).absoluteFilePath());
}

QString writableAgainText()
{
    return GetAppLanguage()->LanguageStr(QStringLiteral("DataFileWritableAgain"),
                                         QStringLiteral("数据库文件已可以写入。"));
}

// Another program holds the lock the statement needed (SQLITE_BUSY, SQLITE_LOCKED).
bool isLockedText(const QString &Error)
{
    return Error.contains(QLatin1String("database is locked")) ||
           Error.contains(QLatin1String("database table is locked"));
}

// Kept entries beyond this are left to the text log, which holds every entry.
constexpr qsizetype kMaxPendingLog = 10000;

bool isUniqueViolation(const QSqlError &e)
{
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("23505") || code == QLatin1String("2067");
}

} // namespace

struct TDataSystem::RProbe
{
    std::thread Thread;
    bool Waited = false; // the UI thread waited for it once already
    std::mutex Lock;
    std::condition_variable Done;
    bool Finished = false;
    bool Ok = false;
    QString Error;
};

TDataSystem::TDataSystem(const TDBLink &Link, QObject *AOwner, TRole Role, const RDBConfig *Config)
    : QObject(AOwner), FLink(&Link), FRole(Role), FConfig(Config ? *Config : Link.DBConif()),
      FHashPasswords(Link.HashPasswords()), FAdminPassword(Link.AdminPassword())
{
    FConnName = QStringLiteral("TDataSystem-%1").arg(quintptr(this), 0, 16);
    if (Role == TRole::Road)
        FConnectTimeout = RoadConnectTimeoutS;
    Link.AddDatabase(FConfig, FConnName, FConnectTimeout);
}

TDataSystem::~TDataSystem()
{
    if (FAnswerThread.joinable())
        FAnswerThread.join();
    endProbe();
    Disconnect();
    QSqlDatabase::removeDatabase(FConnName);
    QSqlDatabase::removeDatabase(FConnName + QStringLiteral("-inuse"));
}

QSqlDatabase TDataSystem::ADOConnection() const
{
    return QSqlDatabase::database(FConnName, false);
}

bool TDataSystem::Connected() const
{
    return ADOConnection().isOpen();
}

void TDataSystem::Disconnect()
{
    QSqlDatabase db = ADOConnection();
    // Releasing a prepared statement and closing speak to the server: bounded, in case it
    // stopped answering.
    TStatementWatch::TGuard watch(db, CloseDeadlineMs);
    TStatementWatch::Release(std::exchange(FHeld, 0));
    FLogInsert.reset();
    if (db.isOpen())
        db.close();
}

QString TDataSystem::refusal()
{
    if (!FLink->Damage().isEmpty())
        return FLink->DamageNotice();
    const QString problem = FLink->DataFileProblem(FConfig);
    if (problem.isEmpty())
        return QString();
    // SQLite would make the file a new, empty database: it is left as it is, and a copy kept.
    const QString file = FLink->AccessPath(FConfig);
    return DamagedFile::Notice(
        file, problem, DamagedFile::KeepAside(file, false),
        GetAppLanguage()->LanguageStr(
            QStringLiteral("DataFileEmptyDone"),
            QStringLiteral("程序没有把它当作新的空数据库打开；请在“数据库配置”中选择正确的数据库文件。")));
}

bool TDataSystem::Connect(QString *Error)
{
    QSqlDatabase db = ADOConnection();
    if (db.isOpen()) {
        if (!TStatementWatch::Broken(db))
            return true;
        Disconnect(); // a lost or cut socket: it is opened anew, below
    }
    FRefused = false;
    if (FRole == TRole::Road && TStatementWatch::GlobalDeadline() > 0) {
        // The program ends (the shut-down bounds every statement): a reader's connect to a
        // silent server would hold it.
        FRoadFailure = QStringLiteral("the program ends");
        return false;
    }
    if (FRole == TRole::Road && (!FLink->Damage().isEmpty() || !FLink->DataFileUsable(FConfig))) {
        // Told by the window's own connection; nothing of it is made on this thread.
        FRoadFailure = QStringLiteral("the database of the link settings is refused");
        return false;
    }
    if (const QString why = refusal(); !why.isEmpty()) {
        FRefused = true;
        if (Error)
            *Error = why;
        return false;
    }
    if (FConfig.DBType == 1 && FRole == TRole::Main && !std::exchange(FDirectOnce, false)) {
        // A server connection that was open and is closed now (the driver closes one that
        // broke) may have lost its server.
        if (FEverConnected)
            markLost();
        if (FLost && !probeGotThrough(Error))
            return false;
    }
    if (FConfig.DBType == 1) {
        db.setConnectOptions(TDBLink::ServerOptions(FConnectTimeout));
    }
    QString lockError;
    if (FConfig.DBType == 0 && FRole == TRole::Main && FCheckWrite &&
        !lockFreeOffThread(FLink->AccessPath(FConfig), &lockError)) {
        // Another program held the write lock for the whole wait: told as in use, below.
        if (Error)
            *Error = FLink->InUseText(FConfig) + QStringLiteral("\n\n") +
                     GetAppLanguage()
                         ->LanguageStr(QStringLiteral("DBDriverSays"), QStringLiteral("（数据库驱动：%1）"))
                         .arg(lockError.trimmed());
        FRefused = true;
        return false;
    }
    QString serverError;
    const bool serverAnswers = !(FConfig.DBType == 1 && FRole == TRole::Main && FCheckWrite) ||
                               serverTakesLogin(&serverError);
    if (!serverAnswers || !db.open()) {
        const QString err = serverAnswers ? db.lastError().text() : serverError;
        if (Error)
            *Error = err;
        if (FRole == TRole::Road)
            FRoadFailure = err;
        else if (FConfig.DBType == 1) {
            markLost();
            markUnreachable(err);
        }
        return false;
    }
    QSqlQuery q(db);
    bool ok = true;
    if (FConfig.DBType == 1) {
        ok = TStatementWatch::Exec(q, QStringLiteral("set statement_timeout = %1")
                                          .arg(FRole == TRole::Road ? RoadStatementMs : 60000));
    } else {
        // Another program that holds the file locked is told at once, not after the busy
        // time-out of the operations. Write-ahead journal (readers never wait for a writer)
        // and foreign keys.
        ok = q.exec(QStringLiteral("pragma busy_timeout = %1").arg(BusyMs)) &&
             q.exec(QStringLiteral("select count(*) from sqlite_master")) &&
             q.exec(QStringLiteral("pragma journal_mode = wal")) &&
             q.exec(QStringLiteral("pragma synchronous = normal")) &&
             q.exec(QStringLiteral("pragma foreign_keys = on"));
        // In the write-ahead journal another program's write lock lets every read through: the
        // login takes the write lock once too, so that a file held for writing is told now and
        // not found by the first save.
        if (ok && FRole == TRole::Main && FCheckWrite)
            ok = q.exec(QStringLiteral("begin immediate")) && q.exec(QStringLiteral("commit"));
    }
    QString err;
    bool inUse = false;
    if (!ok) {
        err = q.lastError().text();
        // SQLITE_BUSY, SQLITE_LOCKED
        inUse = FConfig.DBType == 0 && (q.lastError().nativeErrorCode() == QLatin1String("5") ||
                                        q.lastError().nativeErrorCode() == QLatin1String("6"));
    } else {
        ok = TDBSchema::Upgrade(
            db, FConfig.DBType, [this] { return StoredPassword(FAdminPassword); }, &err);
        if (ok && FConfig.DBType == 0)
            ok = q.exec(QStringLiteral("pragma busy_timeout = %1")
                            .arg(FRole == TRole::Road ? RoadStatementMs : FInUse ? InUseBusyMs : BusyMs));
        inUse = !ok && FConfig.DBType == 0 && err.contains(QLatin1String("database is locked"));
    }
    if (!ok) {
        db.close();
        if (inUse) {
            // The file is right, only in use: told as such, without the advice to choose another.
            FRefused = true;
            err = FLink->InUseText(FConfig) + QStringLiteral("\n\n") +
                  GetAppLanguage()
                      ->LanguageStr(QStringLiteral("DBDriverSays"), QStringLiteral("（数据库驱动：%1）"))
                      .arg(err.trimmed());
        }
        if (Error)
            *Error = err;
        if (FRole == TRole::Road)
            FRoadFailure = err;
        return false;
    }
    if (FConfig.DBType == 0 && FRole == TRole::Main)
        FLink->NoteDataFileOpened(FConfig);
    FCheckWrite = false;
    FEverConnected = true;
    FLost = false;
    FProbeDelayMs = ProbeFirstDelayMs;
    TStatementWatch::Release(FHeld);
    FHeld = TStatementWatch::Hold(db);
    // While the road's reader still fails, the server takes connections but does not answer
    // its statements: the return is told when the reader gets through.
    if (!FRoadFailing)
        tellReachable();
    return true;
}

namespace {

// Runs Work on a thread of its own and returns once it ended, this thread's event loop turning
// meanwhile (input excluded: the caller's dialog is modal). Work's own time-outs bound the wait.
// Only the login's first open comes here, before the main window exists: nothing the event loop
// runs meanwhile can free the data system that waits.
void waitOffThread(std::function<void()> Work)
{
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread worker([finished, Work = std::move(Work)] {
        Work();
        *finished = true;
    });
    // Events are processed here rather than in a loop of its own: a loop started after the
    // program was asked to end returns at once, and the join below would hold the window.
    QTimer poll; // wakes the wait below at least every 10 ms
    poll.start(10);
    while (!*finished)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    worker.join();
}

} // namespace

bool TDataSystem::lockFreeOffThread(const QString &File, QString *Error)
{
    // A file that is not there yet (or empty, refused before) is held by nobody.
    if (QFileInfo(File).size() <= 0)
        return true;
    bool busy = false;
    QString err;
    const QString name = FConnName + QStringLiteral("-lockwait");
    waitOffThread([&busy, &err, File, name] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(File);
            // Opening neither makes nor changes the file; the wait for the lock is SQLite's own.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(OpenBusyMs));
            if (db.open()) {
                QSqlQuery q(db);
                const bool ok = q.exec(QStringLiteral("begin immediate")) && q.exec(QStringLiteral("commit"));
                if (!ok) {
                    const QString code = q.lastError().nativeErrorCode();
                    busy = code == QLatin1String("5") || code == QLatin1String("6");
                    err = q.lastError().text();
                    q.exec(QStringLiteral("rollback"));
                }
                q.finish();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    });
    if (busy && Error)
        *Error = err;
    return !busy;
}

bool TDataSystem::serverTakesLogin(QString *Error)
{
    bool opened = false;
    QString err;
    const QString from = FConnName, name = FConnName + QStringLiteral("-login");
    const int timeout = FConnectTimeout;
    waitOffThread([&opened, &err, from, name, timeout] {
        {
            // A server that takes the connection and never answers holds this open for its
            // connect time-out, not the window.
            QSqlDatabase db = QSqlDatabase::cloneDatabase(from, name);
            db.setConnectOptions(TDBLink::ServerOptions(timeout));
            opened = db.open();
            if (!opened)
                err = db.lastError().text();
            TStatementWatch::TGuard closing(db, CloseDeadlineMs);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    if (!opened && Error)
        *Error = err;
    return opened;
}

void TDataSystem::tellReachable()
{
    const int dropped = std::exchange(FFailuresWhileLost, 0);
    if (!FUnreachable) {
        if (dropped > 0 && AllLog && AllLog->TXTLog())
            AllLog->TXTLog()->SaveToLog(TAllLog::MakeEntry(
                QStringLiteral("System"), QStringLiteral("TDataSystem.Connect"),
                QStringLiteral("%1 operation(s) failed on a lost connection (%2)").arg(dropped).arg(FLostError)));
        return;
    }
    FUnreachable = false;
    emit ReachableChanged(true);
    // Logged from the event loop: this connect may run inside a log insert.
    QTimer::singleShot(0, this, [this, was = FLostError, dropped] {
        ShowStatusNotice(reachableAgainText());
        // The operation log and the text log.
        DoLog(QStringLiteral("System"), QStringLiteral("TDataSystem.Connect"),
              QStringLiteral("%1 (it gave: %2; %3 operation(s) failed meanwhile)")
                  .arg(reachableAgainText(), was)
                  .arg(dropped));
    });
}

void TDataSystem::RoadFailed(const QString &Error)
{
    if (FConfig.DBType != 1 || FRole != TRole::Main)
        return;
    FRoadFailing = true;
    // Whatever this connection had under way met the same server: it is opened again only
    // through an attempt off this thread. Cut first, so that closing it (the release of its
    // prepared statements speaks to the server) does not wait on a server that does not answer.
    TStatementWatch::CutHeld(FHeld);
    Disconnect();
    markLost();
    FNextProbeAt = monotonicMs() + ProbeFirstDelayMs;
    markUnreachable(Error);
}

void TDataSystem::RoadAnswered()
{
    if (!std::exchange(FRoadFailing, false))
        return;
    // The server answers the reader: the window's connection opens again now, on a short
    // time-out, so that the rows the reader brings find it open (their fill reloads employees).
    if (FLost && !Connected()) {
        if (FProbe) {
            bool finished;
            {
                std::lock_guard<std::mutex> lock(FProbe->Lock);
                finished = FProbe->Finished;
            }
            if (finished)
                endProbe(); // its answer is from before
        }
        const int was = std::exchange(FConnectTimeout, int(RoadConnectTimeoutS));
        FDirectOnce = true;
        Connect();
        FConnectTimeout = was;
    }
    tellReachable();
}

QString TDataSystem::TakeFailure()
{
    return std::exchange(FRoadFailure, QString());
}

void TDataSystem::markLost()
{
    if (FConfig.DBType != 1 || FLost || FRole != TRole::Main)
        return;
    FLost = true;
    FNextProbeAt = 0; // the first attempt runs at once
}

void TDataSystem::markUnreachable(const QString &Error)
{
    FLostError = Error;
    if (FRole != TRole::Main || FUnreachable || !FEverConnected)
        return; // before the first connection the caller (the login) shows the reason itself
    FUnreachable = true;
    emit ReachableChanged(false);
    // Told from the event loop, so that the operation that found it out ends first; no box,
    // which would hold the window while the events go on arriving. The operation log's table
    // is out of reach: the text log keeps it.
    QTimer::singleShot(0, this, [Error, text = unreachableText(FConfig)] {
        ShowStatusNotice(text);
        if (AllLog && AllLog->TXTLog())
            AllLog->TXTLog()->SaveToLog(
                TAllLog::MakeEntry(QStringLiteral("System"), QStringLiteral("TDataSystem.Connect"),
                                   QStringLiteral("%1 (%2)").arg(text, Error)));
    });
}

void TDataSystem::startProbe()
{
    FProbe = std::make_unique<RProbe>();
    RProbe *p = FProbe.get();
    const QString from = FConnName, name = FConnName + QStringLiteral("-probe");
    // A host that takes the connection and never answers holds the attempt for its time-out;
    // the attempts repeat anyway, and the module's destruction waits for the one under way.
    const int timeout = std::min(FConnectTimeout, int(ProbeConnectTimeoutS));
    p->Thread = std::thread([p, from, name, timeout] {
        bool ok = false;
        QString err;
        {
            QSqlDatabase db = QSqlDatabase::cloneDatabase(from, name);
            db.setConnectOptions(TDBLink::ServerOptions(timeout));
            ok = db.open();
            if (!ok)
                err = db.lastError().text();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        std::lock_guard<std::mutex> lock(p->Lock);
        p->Finished = true;
        p->Ok = ok;
        p->Error = err;
        p->Done.notify_all();
    });
}

void TDataSystem::endProbe()
{
    if (!FProbe)
        return;
    if (FProbe->Thread.joinable())
        FProbe->Thread.join();
    FProbe.reset();
}

bool TDataSystem::probeGotThrough(QString *Error)
{
    const qint64 now = monotonicMs();
    if (!FProbe) {
        if (now < FNextProbeAt) {
            if (Error)
                *Error = FLostError;
            return false;
        }
        startProbe();
        FProbeStartedAt = now;
    }
    bool finished = false, ok = false;
    QString err;
    {
        std::unique_lock<std::mutex> lock(FProbe->Lock);
        // Waited for once, unless the server is known gone: then the answer is not near.
        if (!FProbe->Waited && !FUnreachable) {
            FProbe->Waited = true;
            FProbe->Done.wait_for(lock, std::chrono::milliseconds(ProbeWaitMs),
                                  [p = FProbe.get()] { return p->Finished; });
        }
        finished = FProbe->Finished;
        ok = FProbe->Ok;
        err = FProbe->Error;
    }
    if (!finished) {
        // A host that does not answer: the attempt goes on waiting out its time-out alone,
        // and the operator hears of it without waiting that long.
        if (now - FProbeStartedAt >= ProbeUnansweredMs)
            markUnreachable(unreachableText(FConfig));
        if (Error)
            *Error = FLostError.isEmpty() ? unreachableText(FConfig) : FLostError;
        return false;
    }
    endProbe();
    if (ok)
        return true;
    FNextProbeAt = now + FProbeDelayMs;
    FProbeDelayMs = std::min(2 * FProbeDelayMs, int(ProbeMaxDelayMs));
    markUnreachable(err);
    if (Error)
        *Error = err;
    return false;
}

void TDataSystem::ensureConnected()
{
    QString err;
    if (!Connect(&err))
        throw TDBError(err.toStdString());
}

QSqlQuery TDataSystem::prepare(const QString &sql)
{
    ensureConnected();
    QSqlQuery q(ADOConnection());
    TStatementWatch::TGuard watch(q.driver());
    if (!q.prepare(sql))
        throw TDBError(q.lastError().text().toStdString());
    return q;
}

void TDataSystem::exec(QSqlQuery &q)
{
    TStatementWatch::TGuard watch(q.driver());
    if (!q.exec())
        throw TDBError(q.lastError().text().toStdString());
}

QString TDataSystem::StoredPassword(const QString &Password) const
{
    if (!FHashPasswords || TPasswordHash::IsHash(Password))
        return Password;
    return TPasswordHash::Make(Password);
}

bool TDataSystem::TestDBLink()
{
    // The operator asks for this attempt: it runs now, whatever the last ones gave.
    endProbe();
    FLost = false;
    FDirectOnce = true;
    FCheckWrite = true;
    Disconnect();
    FConnectTimeout = 6;
    // The link settings as they are now: the operator may just have changed them
    // in the link dialog.
    FConfig = FLink->DBConif();
    QSqlDatabase::removeDatabase(FConnName);
    QSqlDatabase::removeDatabase(FConnName + QStringLiteral("-inuse")); // made again from the new settings
    FLink->AddDatabase(FConfig, FConnName, FConnectTimeout);
    QString err;
    if (Connect(&err))
        return true;
    ShowErrorBox(FRefused ? err : FLink->OpenErrorText(FConfig, err));
    return false;
}

int TDataSystem::Login(const QString &UserCode, const QString &Password, QString &PowerStr, QString &UserName,
                       int &UserID)
{
    PowerStr.clear();
    UserName.clear();
    try {
        QSqlQuery t =
            prepare(QStringLiteral("select ") + kUserColumns + QStringLiteral(" from TUser order by UserID"));
        exec(t);
        if (!TDataSystemConfig::LookTable(QStringLiteral("UserCode"), UserCode, t))
            return 6;
        const QString stored = t.value(3).toString();
        if (!TPasswordHash::Verify(Password, stored))
            return 7;
        const int id = t.value(0).toInt();
        const QString power = t.value(4).toString();
        const QString name = t.value(2).toString();
        if (FHashPasswords && !TPasswordHash::IsHash(stored)) {
            // A plain value from before hashing: accepted once, stored hashed from now on. When
            // the rewrite fails the login still stands and the next one tries again.
            QSqlQuery u(ADOConnection());
            if (u.prepare(QStringLiteral("update TUser set UserPassWord = :p where UserID = :id"))) {
                u.bindValue(QStringLiteral(":p"), TPasswordHash::Make(Password));
                u.bindValue(QStringLiteral(":id"), id);
                u.exec();
            }
        }
        UserID = id;
        PowerStr = power;
        UserName = name;
        return 0;
    } catch (const std::exception &) {
        return 8;
    }
}

int TDataSystem::codeOperation(const char *FunName, const std::function<int()> &op)
{
    try {
        return op();
    } catch (const std::exception &e) {
        LogSoftInfo(QString::fromStdString(e.what()), kClassName, QString::fromLatin1(FunName));
        return 8;
    }
}

bool TDataSystem::isDuplicate(const QString &UserCode, int OwnUserID)
{
    // User codes are unique without regard to case, the same rule as the login look-up.
    QSqlQuery t = prepare(QStringLiteral("select UserID, UserCode from TUser order by UserID"));
    exec(t);
    for (bool ok = t.first(); ok; ok = t.next()) {
        if (t.value(1).toString().compare(UserCode, Qt::CaseInsensitive) == 0 &&
            t.value(0).toInt() != OwnUserID)
            return true;
    }
    return false;
}

int TDataSystem::AddUser(RUser &AData)
{
    return codeOperation("AddUser", [&] {
        if (isDuplicate(AData.UserCode, 0))
            return 5;
        const QString stored = StoredPassword(AData.PassWord);
        QSqlQuery q = prepare(
            QStringLiteral("insert into TUser (UserCode, UserName, PowerStr, UserPassWord, UserKQPower) "
                           "values (:UserCode, :UserName, :PowerStr, :UserPassWord, :UserKQPower) "
                           "returning UserID"));
        q.bindValue(QStringLiteral(":UserCode"), AData.UserCode);
        q.bindValue(QStringLiteral(":UserName"), AData.UserName);
        q.bindValue(QStringLiteral(":PowerStr"), AData.PowerStr);
        q.bindValue(QStringLiteral(":UserPassWord"), stored);
        q.bindValue(QStringLiteral(":UserKQPower"), kUserKQPower);
        if (!TStatementWatch::Exec(q)) {
            if (isUniqueViolation(q.lastError()))
                return 5;
            throw TDBError(q.lastError().text().toStdString());
        }
        if (!q.next())
            throw TDBError("the new account's UserID was not returned");
        AData.UserID = q.value(0).toInt();
        AData.PassWord = stored;
        return 0;
    });
}

int TDataSystem::EditUser(RUser &AData)
{
    return codeOperation("EditUser", [&] {
        if (isDuplicate(AData.UserCode, AData.UserID))
            return 5;
        const QString stored = StoredPassword(AData.PassWord);
        QSqlQuery q = prepare(QStringLiteral("update TUser set UserCode = :UserCode, UserName = :UserName, "
                                             "UserPassWord = :UserPassWord where UserID = :UserID"));
        q.bindValue(QStringLiteral(":UserCode"), AData.UserCode);
        q.bindValue(QStringLiteral(":UserName"), AData.UserName);
        q.bindValue(QStringLiteral(":UserPassWord"), stored);
        q.bindValue(QStringLiteral(":UserID"), AData.UserID);
        if (!TStatementWatch::Exec(q)) {
            if (isUniqueViolation(q.lastError()))
                return 5;
            throw TDBError(q.lastError().text().toStdString());
        }
        if (q.numRowsAffected() < 1)
            return 3;
        AData.PassWord = stored;
        return 0;
    });
}

int TDataSystem::DelUser(const RUser &AData)
{
    return codeOperation("DelUser", [&] {
        QSqlQuery q = prepare(QStringLiteral("delete from TUser where UserID = :UserID"));
        q.bindValue(QStringLiteral(":UserID"), AData.UserID);
        exec(q);
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

int TDataSystem::SetPower(const RUser &AData)
{
    return codeOperation("SetPower", [&] {
        QSqlQuery q = prepare(QStringLiteral("update TUser set PowerStr = :PowerStr where UserID = :UserID"));
        q.bindValue(QStringLiteral(":PowerStr"), AData.PowerStr);
        q.bindValue(QStringLiteral(":UserID"), AData.UserID);
        exec(q);
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

int TDataSystem::SetPassword(int UserID, const QString &Password)
{
    return codeOperation("SetPassword", [&] {
        QSqlQuery q = prepare(QStringLiteral("update TUser set Password = :Password where UserID = :UserID"));
        q.bindValue(QStringLiteral(":Password"), StoredPassword(Password));
        q.bindValue(QStringLiteral(":UserID"), UserID);
        exec(q);
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

std::optional<QSqlQuery> TDataSystem::GetUserDataSet()
{
    try {
        QSqlQuery q =
            prepare(QStringLiteral("select UserID, UserCode, UserName, UserPassWord, PowerStr, UserKQPower, "
                                   "Password from TUser order by UserID"));
        exec(q);
        return q;
    } catch (const std::exception &e) {
        LogSoftInfo(QString::fromStdString(e.what()), kClassName, QStringLiteral("GetUserDataSet"));
        return std::nullopt;
    }
}

bool TDataSystem::UserPower(int, int ActID, const QString &Power)
{
    return GetDataSystemConfig()->UserHasPower(ActID, Power);
}

std::optional<QSqlQuery> TDataSystem::GetPowerTree()
{
    try {
        QSqlQuery q = prepare(QStringLiteral("select * from TPowerTree"));
        exec(q);
        return q;
    } catch (const std::exception &e) {
        LogSoftInfo(QString::fromStdString(e.what()), kClassName, QStringLiteral("GetPowerTree"));
        return std::nullopt;
    }
}

std::optional<QSqlQuery> TDataSystem::linkRows(const QString &all, const QString &one, int UserID,
                                               const char *FunName)
{
    try {
        QSqlQuery q = prepare(UserID <= 0 ? all : one);
        if (UserID > 0)
            q.bindValue(QStringLiteral(":UserID"), UserID);
        exec(q);
        return q;
    } catch (const std::exception &e) {
        LogSoftInfo(QString::fromStdString(e.what()), kClassName, QString::fromLatin1(FunName));
        return std::nullopt;
    }
}

bool TDataSystem::linkChange(const QString &sql, int UserID, int OtherID, const char *OtherName,
                             const char *FunName)
{
    try {
        QSqlQuery q = prepare(sql);
        q.bindValue(QStringLiteral(":UserID"), UserID);
        if (OtherName)
            q.bindValue(QLatin1Char(':') + QLatin1String(OtherName), OtherID);
        exec(q);
        return true;
    } catch (const std::exception &e) {
        LogSoftInfo(QString::fromStdString(e.what()), kClassName, QString::fromLatin1(FunName));
        return false;
    }
}

std::optional<QSqlQuery> TDataSystem::GetUserArea(int UserID)
{
    return linkRows(QStringLiteral("Select AreaID,UserID  from   TUserArea "),
                    QStringLiteral("Select  AreaID   from  TUserArea   where UserID = :UserID "), UserID,
                    "GetUserArea");
}

bool TDataSystem::AddUserArea(int UserID, int AreaID)
{
    return linkChange(QStringLiteral("insert into TUserArea(UserID,AreaID) values(:UserID,:AreaID)"), UserID,
                      AreaID, "AreaID", "AddUserArea");
}

bool TDataSystem::DelUserArea(int UserID)
{
    return linkChange(QStringLiteral("delete from TUserArea where UserID = :UserID"), UserID, 0, nullptr,
                      "DelUserArea");
}

std::optional<QSqlQuery> TDataSystem::GetUserDept(int UserID)
{
    return linkRows(QStringLiteral("Select   DeptID,UserID  from   TUserDept "),
                    QStringLiteral("Select  DeptID   from  TUserDept   where UserID = :UserID "), UserID,
                    "GetUserDept");
}

bool TDataSystem::AddUserDept(int UserID, int DeptID)
{
    return linkChange(QStringLiteral("insert into TUserDept(UserID,DeptID) values(:UserID,:DeptID)"), UserID,
                      DeptID, "DeptID", "AddUserDept");
}

bool TDataSystem::DelUserDept(int UserID)
{
    return linkChange(QStringLiteral("delete from TUserDept where UserID = :UserID"), UserID, 0, nullptr,
                      "DelUserDept");
}

std::optional<QSqlQuery> TDataSystem::GetUSerControl(int UserID)
{
    return linkRows(QStringLiteral("Select ControlID,UserID from TUserController "),
                    QStringLiteral("Select ControlID from  TUserController   where UserID = :UserID "),
                    UserID, "GetUSerControl");
}

bool TDataSystem::AddUserControl(int UserID, int ControlID)
{
    return linkChange(
        QStringLiteral("insert into TUserController(UserID,ControlID) values(:UserID,:ControlID)"), UserID,
        ControlID, "ControlID", " AddUserControl");
}

bool TDataSystem::DelUserControl(int UserID)
{
    return linkChange(QStringLiteral("delete from TUserController where UserID = :UserID"), UserID, 0,
                      nullptr, " DelUserControl");
}

// The door links of an operator; in place of the server database's procedure "GetUserDoor;1".
std::optional<QSqlQuery> TDataSystem::GetUserDoor(int UserID)
{
    if (FConfig.DBType != 1)
        return std::nullopt;
    try {
        QSqlQuery q = prepare(QStringLiteral("select UserID, DoorID from TUserDoor where UserID = :UserID"));
        q.bindValue(QStringLiteral(":UserID"), UserID);
        exec(q);
        return q;
    } catch (const std::exception &e) {
        LogSoftInfo(QString::fromStdString(e.what()), kClassName, QStringLiteral("GetDoorListSet"));
        return std::nullopt;
    }
}

bool TDataSystem::AddUserDoor(int UserID, int DoorID)
{
    if (FConfig.DBType != 1)
        return false;
    return linkChange(QStringLiteral("insert into TUserDoor(UserID,DoorID) values(:UserID,:DoorID)"), UserID,
                      DoorID, "DoorID", " AddUserDoor");
}

bool TDataSystem::DeleteUserDoor(int UserID)
{
    return linkChange(QStringLiteral("delete from TUserDoor where UserID = :UserID"), UserID, 0, nullptr,
                      "DelUserDoor");
}

bool TDataSystem::DelUserDoor(int UserID)
{
    if (FConfig.DBType != 1)
        return false;
    return DeleteUserDoor(UserID);
}

int TDataSystem::Log(const RLog &AData)
{
    return DoLog(AData);
}

int TDataSystem::DoLog(const RLog &AData)
{
    // Waits up to a second for the log lock. Polling a plain mutex keeps the lock
    // visible to the thread sanitizer, which does not see timed pthread locks.
    std::unique_lock<std::mutex> lock(SaveCS, std::defer_lock);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    while (!lock.try_lock()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return 8;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (FInUse) {
        // Written once the other program lets go of the data file; the text log has it already.
        if (FPendingLog.size() < kMaxPendingLog)
            FPendingLog.append(AData);
        return 8;
    }
    try {
        ensureConnected();
        if (!FLogInsert) {
            QSqlQuery q(ADOConnection());
            if (!q.prepare(
                    QStringLiteral("INSERT into  TLog ( LogDateTime, UserCode,Event,msg,Result,Computer)"
                                   "values(:LogDateTime,:UserCode,:Event,:msg,:Result,:Computer)")))
                throw TDBError(q.lastError().text().toStdString());
            FLogInsert = q;
        }
        QSqlQuery &q = *FLogInsert;
        q.bindValue(0, DateTimeValue::ToQt(AData.LogTime));
        q.bindValue(1, AData.UserCode);
        q.bindValue(2, AData.Title);
        q.bindValue(3, AData.Msg);
        q.bindValue(4, AData.Return);
        q.bindValue(5, AData.Computer);
        exec(q);
        q.finish();
        return 0;
    } catch (const std::exception &e) {
        if (FConfig.DBType == 0 && FRole == TRole::Main && isLockedText(QString::fromStdString(e.what()))) {
            // The data file is held by another program: the connection is right, the entry kept.
            if (FLogInsert)
                FLogInsert->finish();
            noteInUse(QString::fromStdString(e.what()));
            if (FPendingLog.size() < kMaxPendingLog)
                FPendingLog.append(AData);
            return 8;
        }
        // The next operation connects again; this failure is not logged again.
        const bool answered = FConfig.DBType == 1 && Connected() && !TStatementWatch::Broken(ADOConnection());
        Disconnect();
        if (answered) {
            // The server refused the insert (inside a transaction another statement broke, a
            // changed table): it answers, so the next operation opens the connection at once.
            FDirectOnce = true;
            return 8;
        }
        // A lost or cut connection: it is reopened only once an attempt off this thread got
        // through.
        markLost();
        return 8;
    }
}

int TDataSystem::DoLog(const QString &UserCode, const QString &Event, const QString &msg, bool Return)
{
    if (AllLog) {
        AllLog->AddLog(UserCode, Event, msg, Return);
    } else {
        RLog e = TAllLog::MakeEntry(UserCode, Event, msg);
        e.Return = Return;
        DoLog(e);
    }
    return 0;
}

int TDataSystem::DoLog(const QString &Event, const QString &msg)
{
    if (AllLog)
        AllLog->AddLog(Event, msg);
    else
        DoLog(TAllLog::MakeEntry(CurUser ? CurUser->Data().UserCode : QString(), Event, msg));
    return 0;
}

void TDataSystem::LogSoftInfo(const QString &ErrMsg, const QString &ClassName, const QString &FunName)
{
    if (FRole == TRole::Road) {
        // The reader tells the main data system once per change; nothing is logged from here.
        FRoadFailure = ErrMsg;
        return;
    }
    if (FConfig.DBType == 1 && (FLost || FUnreachable || TStatementWatch::Broken(ADOConnection()))) {
        // The operation failed because the server is out of reach: the notices tell that, once.
        ++FFailuresWhileLost;
        return;
    }
    if (FConfig.DBType == 0 && isLockedText(ErrMsg))
        noteInUse(ErrMsg);
    // Before the first login there is no operator name to put in front.
    QString title = ClassName + u'.' + FunName;
    if (CurUser)
        title = CurUser->Data().UserName + u' ' + title;
    // A caught error is a failure, and stored as one.
    DoLog(QStringLiteral("System"), title, ErrMsg, false);
}

std::optional<QSqlQuery> TDataSystem::GetLogDataSet(const RLogSQL &AData, const QVariantMap &Binds)
{
    try {
        QString sql =
            QStringLiteral("select  * from TLog  where LogDateTime >=:vFrmTime and LogDateTime <=:vToTime ");
        // Bracketed, so an "or" in the condition cannot widen the time window.
        if (!AData.SQLWhere.isEmpty())
            sql += QStringLiteral(" and (") + AData.SQLWhere + u')';
        QSqlQuery q = prepare(sql);
        q.bindValue(QStringLiteral(":vFrmTime"), DateTimeValue::ToQt(AData.FrmTime));
        q.bindValue(QStringLiteral(":vToTime"), DateTimeValue::ToQt(AData.ToTime));
        for (auto it = Binds.cbegin(); it != Binds.cend(); ++it)
            q.bindValue(it.key(), it.value());
        exec(q);
        return q;
    } catch (const std::exception &e) {
        LogSoftInfo(QString::fromStdString(e.what()), kClassName, QStringLiteral("GetLogDataSet"));
        return std::nullopt;
    }
}

int TDataSystem::ClearLog(int LogID)
{
    try {
        QSqlQuery q = prepare(QStringLiteral("delete From TLog where LogID = :LogID"));
        q.bindValue(QStringLiteral(":LogID"), LogID);
        exec(q);
        return 0;
    } catch (const std::exception &) {
        return 8;
    }
}

void TDataSystem::setBusyTimeout(int Ms)
{
    QSqlDatabase db = ADOConnection();
    if (FConfig.DBType != 0 || !db.isOpen())
        return;
    QSqlQuery q(db);
    q.exec(QStringLiteral("pragma busy_timeout = %1").arg(Ms));
}

void TDataSystem::noteInUse(const QString &Error)
{
    if (FConfig.DBType != 0 || FRole != TRole::Main)
        return;
    ++FFailuresWhileInUse;
    if (FInUse)
        return;
    FInUse = true;
    // Each write now fails at once instead of holding the window for the lock.
    setBusyTimeout(InUseBusyMs);
    if (!FInUseTimer) {
        FInUseTimer = new QTimer(this);
        FInUseTimer->setInterval(InUseRetryMs);
        connect(FInUseTimer, &QTimer::timeout, this, &TDataSystem::retryInUse);
    }
    FInUseTimer->start();
    // Told from the event loop, once, without a box; the text log has the driver's words.
    QTimer::singleShot(0, this, [Error, text = inUseRunningText(*FLink, FConfig)] {
        ShowStatusNotice(text);
        if (AllLog && AllLog->TXTLog())
            AllLog->TXTLog()->SaveToLog(TAllLog::MakeEntry(QStringLiteral("System"),
                                                           QStringLiteral("TDataSystem.InUse"),
                                                           QStringLiteral("%1 (%2)").arg(text, Error.trimmed())));
    });
}

void TDataSystem::retryInUse()
{
    if (!FInUse) {
        FInUseTimer->stop();
        return;
    }
    // On a connection of its own, without waiting: the window's connection may have a result
    // set open that a transaction of its own would disturb.
    const QString name = FConnName + QStringLiteral("-inuse");
    bool free = false;
    {
        QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                       : QSqlDatabase::cloneDatabase(FConnName, name);
        if (db.isOpen() || db.open()) {
            QSqlQuery q(db);
            free = q.exec(QStringLiteral("pragma busy_timeout = 0")) && q.exec(QStringLiteral("begin immediate")) &&
                   q.exec(QStringLiteral("commit"));
            if (!free)
                q.exec(QStringLiteral("rollback"));
        }
        if (free)
            db.close();
    }
    if (!free)
        return;
    FInUse = false;
    FInUseTimer->stop();
    setBusyTimeout(BusyMs);
    const int failed = std::exchange(FFailuresWhileInUse, 0);
    const QList<RLog> kept = std::exchange(FPendingLog, {});
    ShowStatusNotice(writableAgainText());
    if (AllLog && AllLog->TXTLog())
        AllLog->TXTLog()->SaveToLog(TAllLog::MakeEntry(
            QStringLiteral("System"), QStringLiteral("TDataSystem.InUse"),
            QStringLiteral("%1 (%2 statement(s) refused meanwhile, %3 log entries written now)")
                .arg(writableAgainText())
                .arg(failed)
                .arg(kept.size())));
    // In their order; should the lock come back, the rest are kept again.
    for (const RLog &e : kept)
        DoLog(e);
}

bool TDataSystem::Answers(QString *Error)
{
    struct RState
    {
        std::mutex Lock;
        bool Finished = false, Ok = false;
        QString Error;
    };
    if (FAnswerThread.joinable())
        FAnswerThread.join(); // the last one ended within its own time-outs
    auto state = std::make_shared<RState>();
    const QString from = FConnName, name = FConnName + QStringLiteral("-answers");
    const bool server = FConfig.DBType == 1;
    FAnswerThread = std::thread([state, from, name, server] {
        bool ok = false;
        QString err;
        {
            // Every wait of it ends by itself: the connect after 2 s, the statement after
            // RoadStatementMs on the server, cut a little later when the server is halted.
            TStatementWatch::TThreadDeadline bound(RoadStatementMs + 300);
            QSqlDatabase db = QSqlDatabase::cloneDatabase(from, name);
            if (server)
                db.setConnectOptions(TDBLink::ServerOptions(RoadConnectTimeoutS));
            if (db.open()) {
                quint64 held = TStatementWatch::Hold(db);
                QSqlQuery q(db);
                ok = (!server || TStatementWatch::Exec(q, QStringLiteral("set statement_timeout = %1")
                                                              .arg(RoadStatementMs))) &&
                     TStatementWatch::Exec(q, QStringLiteral("select count(*) from TUser"));
                if (!ok)
                    err = q.lastError().text();
                q.finish();
                TStatementWatch::Release(held);
                TStatementWatch::TGuard closing(db, CloseDeadlineMs);
                db.close();
            } else {
                err = db.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(name);
        std::lock_guard<std::mutex> lock(state->Lock);
        state->Finished = true;
        state->Ok = ok;
        state->Error = err;
    });
    // The window goes on drawing meanwhile; input to it waits (the caller's dialog is modal and
    // has its buttons off).
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    bool finished = false, ok = false;
    QString err;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        std::lock_guard<std::mutex> lock(state->Lock);
        if (state->Finished || waited.elapsed() >= AnswerWaitMs) {
            finished = state->Finished;
            ok = state->Ok;
            err = state->Error;
            loop.quit();
        }
    });
    poll.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        err = QStringLiteral("no answer within %1 ms").arg(AnswerWaitMs);
    if (!ok) {
        if (Error)
            *Error = err.trimmed();
        return false;
    }
    if (server && (FLost || !Connected())) {
        // It answers: the window's connection opens now, on a short time-out.
        endProbe();
        FLost = false;
        FDirectOnce = true;
        const int was = std::exchange(FConnectTimeout, int(RoadConnectTimeoutS));
        QString why;
        const bool opened = Connect(&why);
        FConnectTimeout = was;
        if (!opened) {
            if (Error)
                *Error = why;
            return false;
        }
    }
    return true;
}

TDataSystem *GetDataSystem()
{
    static QPointer<TDataSystem> instance;
    if (!instance)
        instance = new TDataSystem(*GetDBLink(), QCoreApplication::instance());
    return instance;
}
