#pragma once
// The transfer factories by transfer type (1 UDP, 2 TCP) and the helpers that make connected
// transfers.

#include "base/SafePointer.h"
#include "base/Singlton.h"
#include "base/ZQMutex.h"
#include "domain/records/CoreDeviceRecords.h"
#include "protocol/ITransfer.h"

#include <map>

class ITransferFactory
{
public:
    virtual ~ITransferFactory() = default;
    // A new transfer owned by the caller, or none.
    virtual ITransfer *createTransfer(int ipVersion) = 0;
};

class TCPTransferFactory : public ITransferFactory
{
public:
    ITransfer *createTransfer(int ipVersion) override;
};

class UDPTransferFactory : public ITransferFactory
{
public:
    ITransfer *createTransfer(int ipVersion) override;
};

// The process-wide registry. It does not own the factories it holds, except that
// removeFactory deletes the factory it removes.
class TransferFactoryMap : public Singlton<TransferFactoryMap>
{
public:
    static TransferFactoryMap *getInstance();

    TransferFactoryMap();
    ~TransferFactoryMap() override;

    ITransferFactory *getFactory(int type);
    // An entry already present is overwritten (its factory is not freed).
    void addFactory(int type, ITransferFactory *factory);
    void removeFactory(int type);

private:
    ZQMutex m_lock;
    std::map<int, ITransferFactory *> m_factories;
};

// Register the factory of type 2 (TCP) or 1 (UDP) once per process; later calls do nothing.
// The factory is removed (and deleted) when the registry goes at unload.
ITransferFactory *registerTCPTransferFactory();
ITransferFactory *registerUDPTransferFactory();
// UDP, then TCP.
void registerTransferFactories();

// A transfer of the type, opened and connected to the device's connect address within the
// time-out: 0, or -217 unknown type, -2 no transfer, -202 no socket, -204 no connection (the
// transfer made is deleted).
int createConnectedTransfer(const DeviceInfoEx &device, int transferType, ITransfer *&out,
                            int connectTimeoutMs);
// The same; on success out is replaced by the new transfer, on failure it is unchanged.
int createConnectedTransferRef(const DeviceInfoEx &device, int transferType, SafePointer<ITransfer> &out,
                               int connectTimeoutMs);
// Closes the held transfer; an empty reference does nothing.
void closeTransfer(const SafePointer<ITransfer> &transfer);
