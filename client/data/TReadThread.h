#pragma once
// The reads of a window's timer on a thread of their own, over a database connection of their
// own: a server that stops answering holds that thread, never the window. A read runs there
// under the road's deadline (TDataSystem::RoadStatementMs, then the statement watch cuts it),
// and its outcome is handed back on the thread that made the reader, in the order the reads
// were asked. A read that fails is told as the event road's are: when the first reader of the
// road stops getting through, every statement under watch is cut and the main data system
// told (RoadFailed: one notice, one log line); when the last one gets through again, it is
// told the server answers (RoadAnswered).

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TDataSystem;
class TMDCard;
class TMDHardware;

class TReadThread : public QObject
{
    Q_OBJECT
public:
    // The modules of the reader's thread (their connection belongs to it).
    struct RModules
    {
        TDataSystem &System;
        TMDCard &Card;
        TMDHardware &Hardware;
    };
    // Runs on the reader's thread; false when the read failed.
    using TRead = std::function<bool(RModules &)>;
    // Runs on the owner's thread with the read's outcome.
    using TDone = std::function<void(bool Ok)>;

    // Reads over the connection settings of Main (the program's data system when none) as they
    // stand when each read is asked for. Name says what is read, in the log line of a failure.
    explicit TReadThread(const QString &Name, TDataSystem *Main = nullptr, QObject *AOwner = nullptr);
    // Cuts a read under way and waits for the thread; no Done runs afterwards.
    ~TReadThread() override;

    // Asks for a read; Done follows on this object's thread (also when the read failed).
    void Read(TRead Read, TDone Done);
    // Reads asked for whose Done has not run yet.
    int InFlight() const { return FInFlight; }
    // The last read did not get through.
    bool Failing() const { return FFailing; }
    // Readers whose last read did not get through (all live on the user-interface thread).
    static int FailingReaders();
    // The program ends: every reader skips what is queued and has its statement under way cut
    // now, so that their last waits (a connect to a silent server) run out side by side rather
    // than one after the other as the readers are freed. User-interface thread.
    static void StopAll();
    // After StopAll: waits, the event loop turning (input excluded), until every reader's thread
    // and each thread of Others has run what was queued on it (its last statement ended), at most
    // MaxMs; the window keeps drawing while the last waits run out, and freeing the readers
    // afterwards waits for nothing. For the shut-down, whose steps already let the loop turn.
    static void WaitStopped(const QList<QObject *> &Others, int MaxMs);

private:
    class TWorker;
    TDataSystem *mainSystem() const;
    void handBack(bool Ok, const QString &Error, const TDone &Done);

    QString FName;
    TDataSystem *FMain;
    int FInFlight = 0;
    bool FFailing = false;
    std::unique_ptr<TWorker> FWorker;
};
