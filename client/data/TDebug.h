#pragma once
// The client's diagnostics queue: any thread adds an entry; a queue thread at idle priority
// asks the user-interface thread to drain it (event 1025), where entries marked for saving go
// to the operation log table and every entry is offered to two optional handlers.

#include <QEvent>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "foundation/UDataType.h"

// The drain request the queue thread posts to the queue object.
constexpr QEvent::Type WM_DEBUGDRAIN = static_cast<QEvent::Type>(1025);

class TDebug : public QObject
{
    Q_OBJECT
public:
    using TDebugEvent = std::function<void(const RLog &)>;
    using TSaveLog = std::function<bool(const RLog &)>;

    // Starts the queue thread at once.
    explicit TDebug(QObject *AOwner = nullptr);
    // Stops the thread, then drains once more so that saved entries of the last moments
    // still reach the operation log.
    ~TDebug() override;

    // An entry of the logged-in operator: not from an operator's hand, no title, not saved.
    void AddDebug(const QString &msg);
    // The same, saved to the operation log.
    void AddDebug(bool hand, const QString &msg, const QString &Title, bool Return);
    // The operator's user code is taken when the entry is added on the user-interface thread,
    // else when it is drained there.
    void AddDebug(bool hand, const QString &msg, const QString &Title, bool Return, bool SaveAsLog);
    // An entry of a given user code, from an operator's hand.
    void AddDebug(const QString &UserCode, const QString &Title, const QString &msg, bool Return,
                  bool SaveAsLog);
    void AddDebug(const char *UserCode, const QString &Title, const QString &msg, bool Return, bool SaveAsLog)
    {
        AddDebug(QString::fromUtf8(UserCode), Title, msg, Return, SaveAsLog);
    }

    // Stops posting drain requests, clears both handlers and ends the thread.
    void Stop();
    // Runs one drain now (what event 1025 does). User-interface thread only.
    void Drain();
    // Entries waiting.
    int Count() const;

    // Optional handlers, called on the user-interface thread with every drained entry.
    TDebugEvent OnDebugEvent;
    TDebugEvent OnDebugEventMain;
    // Writes a saved entry; the operation log's DoAddLog unless replaced.
    TSaveLog OnSaveLog;

protected:
    bool event(QEvent *e) override;

private:
    struct RQueued
    {
        RLog Log;
        bool OperatorCode = false; // UserCode still to be taken from the logged-in operator
    };
    void append(RLog entry, bool operatorCode);
    void run();
    void endThread();

    mutable std::mutex CS;
    QList<RQueued> DebugList;
    std::atomic<bool> isExit{false};
    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FPosted{false};
    std::thread FThread;
};

// The program-wide debug queue (created in the start-up step "loadingDebug"); null otherwise.
extern TDebug *Debug;
// Adds a plain entry to the program-wide queue when there is one.
void AddDebugMsg(const QString &msg);
