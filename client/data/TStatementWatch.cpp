#include "data/TStatementWatch.h"

#include <QSqlDriver>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <libpq-fe.h>
#include <sys/socket.h>

namespace TStatementWatch {

namespace {

using TClock = std::chrono::steady_clock;

PGconn *pgConn(const QSqlDriver *d)
{
    if (!d || !d->isOpen())
        return nullptr;
    const QVariant v = d->handle();
    // PGconn is a name of struct pg_conn: the type may be known under either.
    if (!v.isValid() || (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(v.constData());
}

// A statement that runs this long has its server asked, on a connection of the asker's own,
// whether it answers at all (again every ProbeEveryMs while it runs): a server that does not
// even answer a new connection within ProbeTimeoutSec is halted, and every statement and
// connection to it is cut then, not at its deadline. A slow server (a lock) answers and is
// left to its statements' own time-outs.
constexpr int ProbeAfterMs = 1000;
constexpr int ProbeEveryMs = 3000;
constexpr const char *ProbeTimeoutSec = "2"; // libpq's least connect_timeout

// The host (or socket folder) and port of a server connection: whom a probe asks.
std::string targetOf(PGconn *c)
{
    const char *host = PQhost(c), *port = PQport(c);
    return std::string(host ? host : "") + '\n' + (port ? port : "");
}

// One probe of a target, on a thread of its own that touches nothing but this.
struct RProbe
{
    std::atomic<bool> Done{false};
    std::atomic<bool> Answered{true};
};

std::shared_ptr<RProbe> startProbe(const std::string &target)
{
    auto probe = std::make_shared<RProbe>();
    const size_t split = target.find('\n');
    std::thread([probe, host = target.substr(0, split), port = target.substr(split + 1)] {
        const char *keys[] = {"host", "port", "connect_timeout", "dbname", nullptr};
        const char *values[] = {host.c_str(), port.c_str(), ProbeTimeoutSec, "postgres", nullptr};
        probe->Answered = PQpingParams(keys, values, 0) != PQPING_NO_RESPONSE;
        probe->Done = true;
    }).detach(); // a probe still waiting when the process ends is of no interest
    return probe;
}

struct REntry
{
    int Socket = -1;
    std::string Target; // the server, for a probe; empty: none
    TClock::time_point NextProbe;
    std::thread::id Thread;
    TClock::time_point Started;
    TClock::time_point Deadline; // max(): none
    bool Cut = false;
    bool Held = false; // a connection held open, not a statement: no deadline applies
};

// One thread for the process: it wakes at the nearest deadline and shuts down overdue
// sockets. Entries are added and removed under the lock, and a socket is shut down only
// under it, so a statement that ended is never cut afterwards.
class TWatch
{
public:
    static TWatch &Get()
    {
        static TWatch w;
        return w;
    }
    ~TWatch()
    {
        {
            std::lock_guard<std::mutex> l(FLock);
            FStop = true;
        }
        FWake.notify_all();
        if (FThread.joinable())
            FThread.join();
    }
    quint64 Add(int socket, int deadlineMs, bool held = false, std::string target = {})
    {
        std::lock_guard<std::mutex> l(FLock);
        if (!FThread.joinable())
            FThread = std::thread([this] { run(); });
        REntry e;
        e.Socket = socket;
        e.Thread = std::this_thread::get_id();
        e.Started = TClock::now();
        e.Deadline = TClock::time_point::max();
        if (deadlineMs > 0)
            e.Deadline = e.Started + std::chrono::milliseconds(deadlineMs);
        e.Held = held;
        e.Target = std::move(target);
        e.NextProbe = e.Started + std::chrono::milliseconds(ProbeAfterMs);
        const quint64 id = ++FNext;
        FEntries.emplace(id, e);
        FWake.notify_all();
        return id;
    }
    bool Remove(quint64 id)
    {
        std::lock_guard<std::mutex> l(FLock);
        auto it = FEntries.find(id);
        if (it == FEntries.end())
            return false;
        const bool cut = it->second.Cut;
        FEntries.erase(it);
        return cut;
    }
    bool IsCut(quint64 id)
    {
        std::lock_guard<std::mutex> l(FLock);
        auto it = FEntries.find(id);
        return it != FEntries.end() && it->second.Cut;
    }
    void CutAll()
    {
        std::lock_guard<std::mutex> l(FLock);
        for (auto &[id, e] : FEntries)
            cut(e);
    }
    void CutOne(quint64 id)
    {
        std::lock_guard<std::mutex> l(FLock);
        auto it = FEntries.find(id);
        if (it != FEntries.end())
            cut(it->second);
    }
    void CutThread(std::thread::id t)
    {
        std::lock_guard<std::mutex> l(FLock);
        for (auto &[id, e] : FEntries)
            if (e.Thread == t && !e.Held)
                cut(e);
    }
    void SetGlobal(int ms)
    {
        {
            std::lock_guard<std::mutex> l(FLock);
            FGlobalMs = ms;
        }
        FWake.notify_all();
    }
    int Global()
    {
        std::lock_guard<std::mutex> l(FLock);
        return FGlobalMs;
    }
    int Cuts()
    {
        std::lock_guard<std::mutex> l(FLock);
        return FCuts;
    }

private:
    void cut(REntry &e)
    {
        if (e.Cut)
            return;
        e.Cut = true;
        ++FCuts;
        ::shutdown(e.Socket, SHUT_RDWR);
    }
    TClock::time_point deadlineOf(const REntry &e) const
    {
        if (FGlobalMs <= 0)
            return e.Deadline;
        return std::min(e.Deadline, e.Started + std::chrono::milliseconds(FGlobalMs));
    }
    void run()
    {
        std::unique_lock<std::mutex> l(FLock);
        while (!FStop) {
            const TClock::time_point now = TClock::now();
            TClock::time_point next = TClock::time_point::max();
            for (auto &[id, e] : FEntries) {
                if (e.Cut || e.Held)
                    continue;
                const TClock::time_point d = deadlineOf(e);
                if (d <= now) {
                    cut(e);
                    continue;
                }
                next = std::min(next, d);
                if (e.Target.empty())
                    continue;
                if (e.NextProbe <= now) {
                    if (!FProbes.count(e.Target))
                        FProbes.emplace(e.Target, startProbe(e.Target));
                    e.NextProbe = now + std::chrono::milliseconds(ProbeEveryMs);
                }
                next = std::min(next, e.NextProbe);
            }
            for (auto it = FProbes.begin(); it != FProbes.end();) {
                if (!it->second->Done) {
                    next = std::min(next, now + std::chrono::milliseconds(50));
                    ++it;
                    continue;
                }
                if (!it->second->Answered)
                    for (auto &[id, e] : FEntries)
                        if (e.Target == it->first)
                            cut(e);
                it = FProbes.erase(it);
            }
            if (next == TClock::time_point::max())
                FWake.wait(l);
            else
                FWake.wait_until(l, next);
        }
    }

    std::mutex FLock;
    std::condition_variable FWake;
    std::thread FThread;
    std::map<quint64, REntry> FEntries;
    std::map<std::string, std::shared_ptr<RProbe>> FProbes; // by target, while they run
    quint64 FNext = 0;
    int FGlobalMs = 0;
    int FCuts = 0;
    bool FStop = false;
};

thread_local int tThreadDeadlineMs = 0;

} // namespace

TGuard::TGuard(const QSqlDatabase &db, int DeadlineMs) : TGuard(db.driver(), DeadlineMs) {}

TGuard::TGuard(const QSqlDriver *Driver, int DeadlineMs)
{
    PGconn *c = pgConn(Driver);
    if (!c)
        return;
    const int sock = PQsocket(c);
    if (sock < 0)
        return;
    int d = DeadlineMs > 0 ? DeadlineMs : DefaultDeadlineMs;
    if (tThreadDeadlineMs > 0 && tThreadDeadlineMs < d)
        d = tThreadDeadlineMs;
    FId = TWatch::Get().Add(sock, d, false, targetOf(c));
}

TGuard::~TGuard()
{
    if (FId)
        TWatch::Get().Remove(FId);
}

bool TGuard::Cut() const
{
    return FId && TWatch::Get().IsCut(FId);
}

TThreadDeadline::TThreadDeadline(int DeadlineMs) : FOld(tThreadDeadlineMs)
{
    tThreadDeadlineMs = DeadlineMs;
}

TThreadDeadline::~TThreadDeadline()
{
    tThreadDeadlineMs = FOld;
}

quint64 Hold(const QSqlDatabase &db)
{
    PGconn *c = pgConn(db.driver());
    const int sock = c ? PQsocket(c) : -1;
    return sock < 0 ? 0 : TWatch::Get().Add(sock, 0, true, targetOf(c));
}

void Release(quint64 Held)
{
    if (Held)
        TWatch::Get().Remove(Held);
}

void CutHeld(quint64 Held)
{
    if (Held)
        TWatch::Get().CutOne(Held);
}

bool Exec(QSqlQuery &q)
{
    TGuard watch(q.driver());
    return q.exec();
}

bool Exec(QSqlQuery &q, const QString &sql)
{
    TGuard watch(q.driver());
    return q.exec(sql);
}

void CutAll()
{
    TWatch::Get().CutAll();
}

void CutThread(std::thread::id Thread)
{
    TWatch::Get().CutThread(Thread);
}

void SetGlobalDeadline(int DeadlineMs)
{
    TWatch::Get().SetGlobal(DeadlineMs);
}

int GlobalDeadline()
{
    return TWatch::Get().Global();
}

int CutCount()
{
    return TWatch::Get().Cuts();
}

bool Broken(const QSqlDatabase &db)
{
    PGconn *c = pgConn(db.driver());
    return c && PQstatus(c) == CONNECTION_BAD;
}

} // namespace TStatementWatch
