#pragma once

// The serial nets: one TCOM per row of the net table plus net 0 for the network controllers.
// Serial commands reach the outside RS485 library libPordexa.so (program folder, bound by its
// export MachineDll). Without the library or its symbol every net stays closed and serial
// commands answer false; one log line says so.

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "controllers/Pordexa.h"
#include "foundation/UBClass.h"
#include "foundation/UDataType.h"

class TTcpThread;

class TCOM : public TBClass<RCOM>
{
public:
    TCOM(const RCOM &AData, const PordexaMachine *Machine);
    ~TCOM() override;

    // Opens the port through the library (enabled nets with a port name only).
    bool Open();
    void Close();

    // Takes the port for one operation, waiting at most the RS-485 delay plus WaitExtraMs;
    // false when it stays taken.
    bool Wait2Run();
    void ClearRun();
    // Runs one library call with the port taken. code: -1 done, 3 port closed or no library,
    // 4 port busy past the wait, 6 the library did not answer 1.
    bool Run(const std::function<int(const PordexaMachine &)> &call, int &code);
    TTcpThread *Thread();

    std::atomic<bool> FCOMOpened{false};
    std::atomic<bool> FisRun{false};

    // The wait beyond "RS485Delay" (1500 ms; tests shorten it).
    static std::atomic<int> WaitExtraMs;

private:
    const PordexaMachine *FMachine = nullptr;
    std::mutex FLock;
    std::condition_variable FFree;
    std::unique_ptr<TTcpThread> FThread;
};

class TAllCOM : public TBListClass<TCOM *>
{
public:
    // Loads the library, the nets and COM485.ini's port names, and opens the enabled nets.
    TAllCOM();
    ~TAllCOM() override;
    void InitAllData() override;
    void ClearAllData() override;

    bool Exits(qint32 NetID) const;
    TCOM *GetCOMByID(qint32 NetID) const;
    bool LibraryLoaded() const { return FMachine != nullptr; }
    // The key names of section "COM485" of COM485.ini.
    const QStringList &PortNames() const { return FPortNames; }

private:
    void *FLib = nullptr;
    const PordexaMachine *FMachine = nullptr;
    QStringList FPortNames;
};

// The program-wide serial nets, made by the start-up step "loadingData".
extern TAllCOM *AllCOM;
