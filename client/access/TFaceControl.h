#pragma once

// The face terminal controller (type 11 over TCP/IP): one TFace over the terminal library, a
// 3000 ms check (from Connect on) that connects an enabled terminal and disconnects a disabled
// one, and jobs on its own worker thread that read the terminal's users (then show the merge
// dialog) or write employees to it, over employee records copied on the user-interface thread
// first. The timer's checks run on a thread of their own: a terminal that does not answer holds
// that thread for the connect's wait, never the window.

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

#include "access/TFace.h"
#include "controllers/TKVControl.h"

class TTcpThread;

class TFaceControl : public TKVControl
{
public:
    explicit TFaceControl(const RControl &AData);
    ~TFaceControl() override;

    TFace *Face() const { return FFace.get(); }

    bool IsFaceTerminal() const override { return true; }
    // Connects the terminal and starts the check timer (the controller manager's StartTCP
    // does, by "Connect" and the operator's areas); DisConnect stops the timer first.
    void Connect() override;
    void DisConnect() override;
    // One check, on the calling thread: connect when enabled and not connected, disconnect
    // when connected but disabled.
    void CheckLink();
    // A check of the timer under way on the check thread.
    bool Checking() const { return FChecking; }
    // Writes the employees (all when IDs is empty) to the terminal on the worker thread: the
    // deleted and disabled are removed, the others written; stops after more than
    // MaxFailuresInRow failures in a row or on a break. False when a job runs already.
    bool DownSelectEmp(const QList<qint32> &IDs = {}) override;
    // Reads every user and their photo and feature data on the worker thread, then shows the
    // merge dialog on the user-interface thread. False when a job runs already.
    bool ReadFaces();
    // Removes every user of the terminal.
    bool Reset();
    bool GetActive() const override { return FFace->Connected(); }
    bool CheckDowning(bool Show) override;

    static constexpr int MaxFailuresInRow = 10;
    static constexpr int CheckInterval = 3000;
    std::atomic<bool> FBreakRun{false};
    // Counts of the last download: written, removed, failed; and whether it was broken off.
    struct RDownResult
    {
        int Written = 0, Removed = 0, Failed = 0;
        bool Stopped = false;
    };
    RDownResult LastDown() const;
    // Called on the user-interface thread when a job ended (tests wait on it).
    std::function<void()> OnJobDone;
    const QTimer &CheckTimer() const { return FCheck; }

private:
    void jobDone();
    // The timer's check: the same on the check thread; the link state taken over here.
    void checkLater();
    std::unique_ptr<TFace> FFace;
    std::unique_ptr<TTcpThread> FThread;
    std::unique_ptr<TTcpThread> FCheckThread;
    std::atomic<bool> FChecking{false};
    // Connect was asked for last (not DisConnect): a check that ends after a DisConnect
    // leaves the terminal disconnected.
    std::atomic<bool> FWanted{false};
    QObject FWindow; // receives the jobs' finish posts on the user-interface thread
    QTimer FCheck;
    mutable std::mutex FResultLock;
    RDownResult FDown;
};

// Registers the class with the controller factory for type 11 over TCP/IP.
void RegisterFaceControl();
