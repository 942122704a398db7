#pragma once
// One network connection of the library to a device, TCP or UDP. Transfers are made by
// transfer type through TransferFactoryMap, opened, connected or bound, and then carry whole
// messages. Results are 0 or a negative error code.
//
// The order of the virtual operations is fixed: every implementation keeps it.

#include "base/ByteBuffer.h"
#include "base/Deadline.h"
#include "base/SafePointer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "protocol/SDKCommandHeadParser.h"

#include <mutex>
#include <utility>

class Socket;

// Drops the reference a SafePointer holds (assigning an empty one is refused).
template <class T> void releaseReference(SafePointer<T> &pointer)
{
    SafePointer<T> dropped(std::move(pointer));
}

constexpr int kUDPTransferType = 1;
constexpr int kTCPTransferType = 2;

class ITransfer
{
public:
    // ipVersion 2 makes IPv6 sockets, any other value IPv4 sockets.
    explicit ITransfer(int ipVersion, int transferType = kTCPTransferType);
    virtual ~ITransfer();
    ITransfer(const ITransfer &) = delete;
    ITransfer &operator=(const ITransfer &) = delete;

    virtual bool setHeadParser(const SafePointer<ICommandHeadParser> &parser);
    virtual int open() = 0;
    virtual int close();
    virtual int setReuseAddress(bool on);
    virtual int bindAddress(const char *address);
    virtual int bind(const InetAddr &address);
    virtual bool getLocalAddress(InetAddr &out);
    // Takes ownership of the socket (a previous one is closed and deleted).
    virtual void setSocket(Socket *socket);
    virtual Socket *getSocket();
    virtual int sendCommand(ByteBuffer &message, const InetAddr &destination, int timeoutMs) = 0;
    virtual int sendData(ByteBuffer &message) = 0;
    virtual int receiveCommand(ByteBuffer &out, int timeoutMs, InetAddr &sender) = 0;
    virtual int receiveCommandNoWait(ByteBuffer &out) = 0;
    virtual int connect(const InetAddr &address, int timeoutMs);
    virtual int connect(const InetAddr &address);
    virtual int listen(int backlog) = 0;
    virtual int accept(ITransfer *client, int timeoutMs) = 0;
    virtual bool setBroadcast(bool on);
    virtual bool joinMulticastGroup(const InetAddr &group);
    virtual bool bindMulticast(const InetAddr &group);
    virtual InetAddr getRemoteAddress() = 0;
    virtual int getIPVersion();
    virtual bool setReceiveBufferSize(int bytes);
    virtual bool setSendBufferSize(int bytes);
    virtual void extensionHook1();
    virtual void extensionHook2();
    virtual bool extensionHook3();
    virtual bool extensionHook4(int value);

    // Wakes a receive or send blocked on this transfer from another thread (the connection is
    // shut down; the transfer stays to be closed by its owner). Safe against a concurrent close.
    void interrupt();
    int getTransferType() const { return m_transferType; }
    // One message by the deadline: a TCP transfer bounds head and payload together; any other
    // transfer receives with the time left (a datagram is one receive).
    int receiveCommandUntil(ByteBuffer &out, SteadyDeadline deadline, InetAddr &sender);

protected:
    // Replaces the socket field under the socket lock; the old socket is closed and deleted.
    void replaceSocket(Socket *socket);

    Socket *m_socket = nullptr;
    int m_ipVersion;
    int m_transferType;

private:
    // Guards the socket field against interrupt() from another thread; the data path runs on
    // the owner's thread and reads the field without it.
    std::mutex m_socketLock;
};
