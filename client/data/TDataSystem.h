#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "data/TDBLink.h"
#include "foundation/UDataType.h"

// The client's main data module: owns the main database connection and the operations on
// operator accounts, on the operators' area, department, controller and door links, and on
// the operation log table. An operation that fails on the database reports it through its
// own result (code 8, false, or no result set) and, unless said otherwise, writes an
// operation log entry through LogSoftInfo.
//
// Result codes: 0 done, 3 the row to change was not found, 5 the user code already belongs
// to another account, 6 no account with this user code, 7 wrong password, 8 failure.
// Every text value reaches the database as a bound parameter.
//
// All operations run on the thread that created the module (the user-interface thread).
//
// A server connection that was open once, or could not be opened, is reopened only after a connect attempt
// off the user-interface thread got through: until then every operation fails at once instead of waiting out
// the connect time-out on the window's thread. Attempts follow each other after ProbeFirstDelayMs, doubling
// up to ProbeMaxDelayMs. The operator is told once when a database that answered before stops answering, and
// once when it answers again, without a box (ShowStatusNotice: the main window's status bar); both go to the
// text log, the return also to the operation log. While the server is out of reach, the
// operations' own failures are not logged one by one: the two notices say it, and the return's
// entry counts them.
class QTimer;

class TDataSystem : public QObject
{
    Q_OBJECT
public:
    // Main: the program's connection, whose state the operator is told. Road: a connection
    // of its own for a thread that reads the event road: it opens at once (it waits off the
    // window's thread), its statements end after RoadStatementMs, and nothing is told or
    // logged from it (its reader reports to the main data system, RoadFailed/RoadAnswered).
    enum class TRole { Main, Road };
    // Takes the connection settings of the link settings; does not connect yet (the first
    // operation that needs the database connects).
    // Config: the connection settings when not those of Link at this moment.
    explicit TDataSystem(const TDBLink &Link, QObject *AOwner = nullptr, TRole Role = TRole::Main,
                         const RDBConfig *Config = nullptr);
    ~TDataSystem() override;

    // The main connection, which the other data modules use for their statements. It may
    // be closed; Connect opens it.
    QSqlDatabase ADOConnection() const;
    // Opens the connection when it is closed; a new database gets its schema, an older one
    // is upgraded. False with the reason in Error when it cannot be opened.
    bool Connect(QString *Error = nullptr);
    bool Connected() const;
    void Disconnect();
    // False from the first failed attempt to reach a server that answered before until it
    // answers again.
    bool Reachable() const { return !FUnreachable; }
    static constexpr int ProbeFirstDelayMs = 500;
    static constexpr int ProbeMaxDelayMs = 4000;
    // How long the first operation after a loss waits for its attempt (a server that is there
    // answers within it, so a single failed statement costs no operation).
    static constexpr int ProbeWaitMs = 30;
    // An attempt still without an answer after this long counts as failed for the operator.
    static constexpr int ProbeUnansweredMs = 2000;
    // A connect attempt off this thread gives up after this long (a silent host).
    static constexpr int ProbeConnectTimeoutS = 3;
    // A statement of the road that has not come back after this long has failed (the
    // server's own time-out; the statement watch cuts one whose server does not even
    // answer that a little later).
    static constexpr int RoadStatementMs = 2000;
    static constexpr int RoadConnectTimeoutS = 2;
    // Closing a connection waits at most this long for the server.
    static constexpr int CloseDeadlineMs = 1000;
    // How long the login's open waits for another program's lock (on a thread of its own, the
    // window drawing meanwhile), and how long a statement of the window's thread waits for one
    // (a lock held longer is told as in use and retried from the event loop).
    static constexpr int OpenBusyMs = 1500;
    static constexpr int BusyMs = 100;
    // While another program holds the data file for writing (the operator was told): how long
    // a statement waits for the lock, and how often the lock is tried again.
    static constexpr int InUseBusyMs = 0;
    static constexpr int InUseRetryMs = 500;
    // How long the login's check whether the database answers may take at most.
    static constexpr int AnswerWaitMs = 6000;
    // 0 embedded SQLite data file, 1 PostgreSQL server.
    int GetDBType() const { return FConfig.DBType; }

    // The event road's reader (a thread of its own) found the server not answering: this
    // connection is closed and reopened only through an attempt off this thread, and the
    // operator is told once. Server database only.
    void RoadFailed(const QString &Error);
    // The reader was answered again: the operator is told once.
    void RoadAnswered();
    // Road role: the text of the last failure logged on this connection, and the
    // failures since the last TakeFailure.
    QString TakeFailure();
    const TDBLink &Link() const { return *FLink; }
    // The connection settings in use.
    const RDBConfig &Config() const { return FConfig; }
    // Operations whose failure was not logged because the server was out of reach.
    int FailuresWhileLost() const { return FFailuresWhileLost; }

    // Reconnects with a 6 s time-out; on failure shows the reason in an error box. A data file
    // that another program holds for writing is told as in use.
    bool TestDBLink();
    // Whether the database answers a statement, asked on a connection and a thread of their own
    // while this thread's event loop turns (the window keeps drawing): false after at most
    // AnswerWaitMs, with the reason in Error. When it answers, a server connection that was lost
    // is opened again at once.
    bool Answers(QString *Error = nullptr);
    // Another program holds the data file for writing: told once, writes wait InUseBusyMs and
    // operation log entries are kept until the file can be written again.
    bool InUse() const { return FInUse; }
    // Log entries kept while the data file was in use, not written yet.
    int PendingLogEntries() const { return int(FPendingLog.size()); }
    int Login(const QString &UserCode, const QString &Password, QString &PowerStr, QString &UserName,
              int &UserID);

    int AddUser(RUser &AData);
    int EditUser(RUser &AData);
    int DelUser(const RUser &AData);
    int SetPower(const RUser &AData);
    int SetPassword(int UserID, const QString &Password);
    std::optional<QSqlQuery> GetUserDataSet();
    bool UserPower(int UserID, int ActID, const QString &Power);
    std::optional<QSqlQuery> GetPowerTree();

    std::optional<QSqlQuery> GetUserArea(int UserID);
    bool AddUserArea(int UserID, int AreaID);
    bool DelUserArea(int UserID);
    std::optional<QSqlQuery> GetUserDept(int UserID);
    bool AddUserDept(int UserID, int DeptID);
    bool DelUserDept(int UserID);
    std::optional<QSqlQuery> GetUSerControl(int UserID);
    bool AddUserControl(int UserID, int ControlID);
    bool DelUserControl(int UserID);
    // Server database only: the data file answers none / false without touching it.
    std::optional<QSqlQuery> GetUserDoor(int UserID);
    bool AddUserDoor(int UserID, int DoorID);
    bool DelUserDoor(int UserID);
    // In place of the server database's procedure "DeleteUserDoor;1" (any engine).
    bool DeleteUserDoor(int UserID);

    int Log(const RLog &AData);
    int DoLog(const RLog &AData);
    // Return: the outcome the entry records (false for a failure).
    int DoLog(const QString &UserCode, const QString &Event, const QString &msg, bool Return = true);
    int DoLog(const QString &Event, const QString &msg);
    void LogSoftInfo(const QString &ErrMsg, const QString &ClassName, const QString &FunName);

    // Log rows of the time window; AData.SQLWhere is an extra condition built by the calling
    // code, whose values come through Binds (placeholder name to value), never spliced in.
    std::optional<QSqlQuery> GetLogDataSet(const RLogSQL &AData, const QVariantMap &Binds = {});
    int ClearLog(int LogID);

    // Stored form of a password as typed: a hash unless the installation keeps plain values.
    QString StoredPassword(const QString &Password) const;

    // Areas, company, event type table, event purge, map counter rows and data file upkeep
    // (TDataSystemUpkeep.cpp).
    int AddArea(RAreaData &AData);
    int EditArea(const RAreaData &AData);
    int DelArea(const RAreaData &AData);
    std::optional<QSqlQuery> GetAreaDataSet();
    bool EditCompany(const QString &CompName, TDateTime CC);
    std::optional<QSqlQuery> GetCompany();
    std::optional<QSqlQuery> GetEventTypeDataSet();
    // Copies language column Event<index> into Event; indexes above 5 count as 5, a negative
    // index is refused (8).
    int EditEventType(int index);
    int EditEventType(const REventType &Data);
    bool SetLanguage(int type);
    bool DeleteCardEvent(TDateTime Before);
    bool DeleteAlarmEvent(TDateTime Before);
    int AddMapCountTemp(const REventDsp &AData);
    int RemoveMapCountTemp(const REventDsp &AData);
    // Compacts the data file into a new file beside it and puts that in its place; the data
    // file stays as it was unless the compacted copy is complete. The server database is
    // vacuumed in place.
    bool CampDataBase();

signals:
    // The server database stopped answering (false) or answers again (true); once per change.
    void ReachableChanged(bool Reachable);

private:
    // One connect attempt on a thread of its own.
    struct RProbe;
    // While the connection is lost: whether an attempt off this thread got through (then the
    // caller opens the connection); the reason otherwise.
    bool probeGotThrough(QString *Error);
    void startProbe();
    void endProbe();
    void markLost();
    void markUnreachable(const QString &Error);
    // Tells the operator the server answers again, when he was told it did not.
    void tellReachable();
    // Whether the write lock of the data file File can be had within OpenBusyMs, waited for on
    // a thread of its own while this thread's event loop turns; false with the driver's text
    // in Error when another program holds it all that time.
    bool lockFreeOffThread(const QString &File, QString *Error);
    // Whether the server takes a connection within the connect time-out, tried on a thread of
    // its own while this thread's event loop turns (the login's first open, before the window's
    // own connection opens on this thread); false with the driver's text in Error.
    bool serverTakesLogin(QString *Error);
    // A statement of this connection met another program's write lock on the data file.
    void noteInUse(const QString &Error);
    // Tries the write lock without waiting; when it is free, tells the operator and writes the
    // kept log entries.
    void retryInUse();
    // Sets the connection's busy time-out (a data file).
    void setBusyTimeout(int Ms);
    void ensureConnected();
    // Why the database of the link settings must not be opened (damaged settings, an empty
    // data file); empty when it may be.
    QString refusal();
    QSqlQuery prepare(const QString &sql);
    void exec(QSqlQuery &q);
    std::optional<QSqlQuery> linkRows(const QString &all, const QString &one, int UserID,
                                      const char *FunName);
    bool linkChange(const QString &sql, int UserID, int OtherID, const char *OtherName, const char *FunName);
    bool isDuplicate(const QString &UserCode, int OwnUserID);
    int codeOperation(const char *FunName, const std::function<int()> &op);

    const TDBLink *FLink = nullptr; // the settings; the link dialog may change them
    TRole FRole = TRole::Main;
    bool FRoadFailing = false;   // the road's reader does not get through (RoadFailed)
    int FFailuresWhileLost = 0;
    QString FRoadFailure;
    RDBConfig FConfig;
    QString FDataFile;
    bool FHashPasswords = true;
    QString FAdminPassword;
    QString FConnName;
    int FConnectTimeout = 30;
    std::mutex SaveCS;
    std::optional<QSqlQuery> FLogInsert;
    std::unique_ptr<RProbe> FProbe;
    quint64 FHeld = 0; // the open connection under the statement watch
    bool FEverConnected = false; // the server answered once: a loss is news to the operator
    bool FLost = false;          // reopen only through an attempt off this thread
    bool FDirectOnce = false;    // the next open runs at once (the link test)
    bool FRefused = false;       // the last Connect refused (refusal()), its error is the notice
    bool FCheckWrite = true;     // the next open is the login's: the data file's write lock is
                                 // taken once, a server is first tried off the window's thread
    bool FInUse = false;         // another program holds the data file for writing; told
    int FFailuresWhileInUse = 0;
    QList<RLog> FPendingLog;     // entries refused while in use, written once it is free
    QTimer *FInUseTimer = nullptr;
    // A thread of Answers still under way (joined by the next call and on destruction).
    std::thread FAnswerThread;
    bool FUnreachable = false;   // an attempt failed; the operator was told
    qint64 FNextProbeAt = 0;     // monotonic ms
    qint64 FProbeStartedAt = 0;
    int FProbeDelayMs = ProbeFirstDelayMs;
    QString FLostError;
};

TDataSystem *GetDataSystem();
