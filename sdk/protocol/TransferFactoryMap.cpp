#include "protocol/TransferFactoryMap.h"

#include "base/Socket.h"

#include "protocol/TCPTransfer.h"
#include "protocol/UDPTransfer.h"

#include <mutex>
#include <new>

ITransfer *TCPTransferFactory::createTransfer(int ipVersion)
{
    return new (std::nothrow) TCPTransfer(ipVersion);
}

ITransfer *UDPTransferFactory::createTransfer(int ipVersion)
{
    return new (std::nothrow) UDPTransfer(ipVersion);
}

TransferFactoryMap *TransferFactoryMap::getInstance()
{
    return instance();
}

TransferFactoryMap::TransferFactoryMap() = default;

TransferFactoryMap::~TransferFactoryMap()
{
    // The factories registered by this library are removed with the registry.
    for (int type : {kUDPTransferType, kTCPTransferType})
        removeFactory(type);
}

ITransferFactory *TransferFactoryMap::getFactory(int type)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    const auto it = m_factories.find(type);
    return it == m_factories.end() ? nullptr : it->second;
}

void TransferFactoryMap::addFactory(int type, ITransferFactory *factory)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    m_factories[type] = factory;
}

void TransferFactoryMap::removeFactory(int type)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    const auto it = m_factories.find(type);
    if (it == m_factories.end())
        return;
    delete it->second;
    m_factories.erase(it);
}

namespace {
template <class Factory> ITransferFactory *registerOnce(int type)
{
    static std::once_flag once;
    static ITransferFactory *factory = nullptr;
    std::call_once(once, [type] {
        factory = new Factory;
        TransferFactoryMap::getInstance()->addFactory(type, factory);
    });
    return factory;
}
} // namespace

ITransferFactory *registerTCPTransferFactory()
{
    return registerOnce<TCPTransferFactory>(kTCPTransferType);
}

ITransferFactory *registerUDPTransferFactory()
{
    return registerOnce<UDPTransferFactory>(kUDPTransferType);
}

void registerTransferFactories()
{
    registerUDPTransferFactory();
    registerTCPTransferFactory();
}

int createConnectedTransfer(const DeviceInfoEx &device, int transferType, ITransfer *&out,
                            int connectTimeoutMs)
{
    // The process is ending (its factories go with its static objects): no new connection.
    if (Socket::waitsAbandoned())
        return -6;
    // The socket family follows the address the connection goes to.
    const InetAddr address = device.getConnectAddr();
    ITransfer *transfer = nullptr;
    {
        const SingltonUse use;
        if (!use.admitted())
            return -6;
        ITransferFactory *factory = TransferFactoryMap::getInstance()->getFactory(transferType);
        if (!factory)
            return -217;
        transfer = factory->createTransfer(address.getIPProtoVer());
    }
    if (!transfer)
        return -2;
    int result = transfer->open();
    if (result == 0)
        result = transfer->connect(address, connectTimeoutMs);
    if (result != 0) {
        delete transfer;
        return result;
    }
    out = transfer;
    return 0;
}

int createConnectedTransferRef(const DeviceInfoEx &device, int transferType, SafePointer<ITransfer> &out,
                               int connectTimeoutMs)
{
    ITransfer *transfer = nullptr;
    const int result = createConnectedTransfer(device, transferType, transfer, connectTimeoutMs);
    if (result == 0)
        out = SafePointer<ITransfer>(transfer);
    return result;
}

void closeTransfer(const SafePointer<ITransfer> &transfer)
{
    if (transfer.get())
        transfer->close();
}
