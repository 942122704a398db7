#pragma once
// The watch over statements sent to a database server. A server that stops (its process
// halted, its socket still open) never fails a read by itself: the caller would wait for
// ever. A statement under watch that is overdue, or cut on purpose, has its connection's
// socket shut down, so that the driver reports a lost connection at once and the caller
// takes the road it has for one. A statement that runs over a second has its server asked on a
// new connection whether it answers at all; one that does not within 2 s is halted, and every
// statement and connection to it is cut at once. Statements on a data file are not watched.

#include <QSqlDatabase>
#include <QSqlQuery>

#include <thread>

class QSqlDriver;

namespace TStatementWatch {

// A statement that even the server's own time-out (60 s on the window's connection) did not
// end has a server that does not answer: it is cut after this long unless told otherwise.
constexpr int DefaultDeadlineMs = 65000;

// Watches the statement that runs while it lives, on db's connection. DeadlineMs 0: the
// default deadline (the thread's, when shorter; CutAll cuts it at any time).
class TGuard
{
public:
    explicit TGuard(const QSqlDatabase &db, int DeadlineMs = 0);
    explicit TGuard(const QSqlDriver *Driver, int DeadlineMs = 0);
    ~TGuard();
    TGuard(const TGuard &) = delete;
    TGuard &operator=(const TGuard &) = delete;
    // The watch cut this statement.
    bool Cut() const;

private:
    quint64 FId = 0;
};

// Within its life, statements started on this thread are cut after DeadlineMs, unless their
// own deadline is shorter.
class TThreadDeadline
{
public:
    explicit TThreadDeadline(int DeadlineMs);
    ~TThreadDeadline();

private:
    int FOld;
};

// q.exec() and q.exec(sql) under watch.
bool Exec(QSqlQuery &q);
bool Exec(QSqlQuery &q, const QString &sql);

// Holds db's open server connection under watch until Release: CutAll cuts it too, so that
// whatever waits on it then (a statement, the release of a prepared one, the close) ends at
// once. The holder releases it before the connection is closed. 0 for a data file.
quint64 Hold(const QSqlDatabase &db);
void Release(quint64 Held);
// Cuts the held connection Held now (its server is known not to answer): what its holder runs
// on it next, the release of a prepared statement or the close, ends at once.
void CutHeld(quint64 Held);

// Cuts every statement and every held connection under watch now (the server is known not
// to answer).
void CutAll();
// Cuts the statements under watch that thread Thread runs.
void CutThread(std::thread::id Thread);
// Statements are cut after at most DeadlineMs from now on (0: no such bound); shut-down
// sets it, so that nothing waits on a silent server while the program ends.
void SetGlobalDeadline(int DeadlineMs);
// The bound SetGlobalDeadline set (0: none).
int GlobalDeadline();
// Statements cut since the process started (for the record).
int CutCount();

// The server connection of db has broken (a lost or cut socket): it must be closed and
// opened again. False for a data file and for a connection that is not open.
bool Broken(const QSqlDatabase &db);

} // namespace TStatementWatch
