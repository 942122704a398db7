// One system socket (IPv4 or IPv6, stream or datagram) behind ISocket.
//
// A stream socket that met a system failure remembers it in lastError and
// refuses further work (false or -1) until it is opened again; datagram
// sockets never remember failures.
#ifndef MORVANE_BASE_SOCKET_H
#define MORVANE_BASE_SOCKET_H

#include "base/Deadline.h"
#include "base/ISocket.h"
#include "domain/records/CoreDeviceRecords.h"

class Socket : public ISocket
{
public:
    // ipProtoVer: 1 IPv4, 2 IPv6. type: 1 stream, 2 datagram.
    Socket(int ipProtoVer, int type);
    ~Socket() override;

    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    // The library is ending: every wait for a peer, under way or later, ends at once as a
    // time-out (a device that does not answer cannot hold the process's end up). For good.
    static void abandonWaits();
    static bool waitsAbandoned();

    bool open() override;
    bool close() override;
    int getHandle() override;
    void setHandle(int handle) override;
    InetAddr &getAddress() override;
    bool bind(const char *ip, int port) override;
    bool bind(const char *ip) override;
    bool bind(const InetAddr &addr) override;
    int sendTo(const char *data, int len, const char *ip, int port, int chunk) override;
    int sendTo(const char *data, int len, const char *ip, int port) override;
    int sendTo(const char *data, int len, InetAddr addr, int chunk) override;
    int sendTo(const char *data, int len, InetAddr addr) override;
    int sendTo(const unsigned char *data, int len, InetAddr addr) override;
    int waitReadable(int timeout) override;
    int waitWritable(int timeout) override;
    int recvFrom(char *buf, int len, InetAddr &from, int timeout) override;
    int recvFrom(char *buf, int len, InetAddr &from) override;
    // host must hold 49 bytes.
    int recvFrom(char *buf, int len, char *host, int &port) override;
    bool connect(const char *ip, int port, int timeout) override;
    bool connect(const char *ip, int port) override;
    bool connect(const InetAddr &addr, int timeout) override;
    bool connect(const InetAddr &addr) override;
    bool listen(int backlog) override;
    int accept(Socket &client, int timeout) override;
    int accept(Socket **client, int timeout) override;
    int send(const char *data, int len, int timeout) override;
    int send(const char *data, int len) override;
    int send(const char *data, int len, bool all) override;
    int recv(char *buf, int len) override;
    int recv(char *buf, int len, int timeout, bool noWait) override;
    // The timed recv with a deadline instead of a duration: bytes already waiting are taken
    // even once it has passed; otherwise -2 when nothing came by then.
    int recvUntil(char *buf, int len, SteadyDeadline deadline) { return recv(buf, len, remainingMs(deadline), false); }
    bool getLocalAddress(InetAddr &out) override;
    int sendAll(const char *data, int len) override;
    int recvAll(char *buf, int len) override;
    bool setRecvBufferSize(int size) override;
    bool getRecvBufferSize(int *size) override;
    bool setSendBufferSize(int size) override;
    bool getSendBufferSize(int *size) override;
    bool reservedOption1(int value) override;
    bool reservedOption2(int value) override;
    bool setReuseAddress(bool on) override;
    bool setBroadcast(bool on) override;
    // IPv4: joins on the interface of the socket's local address. IPv6: on the
    // interface named by the group's scope ("ff12::1%eth0").
    bool joinMulticastGroup(const InetAddr &group) override;
    bool listenMulticast(const InetAddr &group) override;
    bool setNonBlocking(bool on) override;
    bool setNoDelay() override;
    bool checkError() override;
    int getIPProtoVer() override;
    void reservedAction1() override;
    void reservedAction2() override;
    bool reservedQuery() override;
    bool reservedCheck(int value) override;

    // Joins the group on the named interface ("lo", "eth0"), whatever the
    // socket is bound to, so that a socket bound to the any-address receives
    // the group's datagrams arriving on that interface only.
    bool joinMulticastGroupOn(const InetAddr &group, const char *interfaceName);

    int getLastError() const { return lastError; }
    int getSendTimeout() const { return sendTimeout; }

private:
    struct Resolved;

    bool setKeepAlive();
    void reportError(const char *func);
    // getaddrinfo of ip and port with the socket's family and type.
    int resolve(const char *ip, int port, int flags, Resolved &out);
    int wait(short events, int timeout);
    int sendToResolved(const char *data, int len, const char *ip, int port, unsigned chunk);

    int handle;
    InetAddr address;
    int ipProtoVer;
    int family; // AF_INET6 when ipProtoVer is 2, else AF_INET
    int type;   // SOCK_STREAM or SOCK_DGRAM
    int lastError;
    int sendBufferSize;
    int sendTimeout;
};

#endif // MORVANE_BASE_SOCKET_H
