// The socket interface every connection of the library runs over.
//
// Answers: bool operations answer true on success; int operations answer a
// byte count (zero or more) or -1 failure, -2 time-out, -3 would block.
// Time-outs are milliseconds; a negative time-out waits without limit.
#ifndef MORVANE_BASE_ISOCKET_H
#define MORVANE_BASE_ISOCKET_H

class InetAddr;
class Socket;

class ISocket
{
public:
    virtual ~ISocket() = default;

    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual int getHandle() = 0;
    virtual void setHandle(int handle) = 0;
    virtual InetAddr &getAddress() = 0;
    virtual bool bind(const char *ip, int port) = 0;
    virtual bool bind(const char *ip) = 0;
    virtual bool bind(const InetAddr &addr) = 0;
    virtual int sendTo(const char *data, int len, const char *ip, int port, int chunk) = 0;
    virtual int sendTo(const char *data, int len, const char *ip, int port) = 0;
    virtual int sendTo(const char *data, int len, InetAddr addr, int chunk) = 0;
    virtual int sendTo(const char *data, int len, InetAddr addr) = 0;
    virtual int sendTo(const unsigned char *data, int len, InetAddr addr) = 0;
    virtual int waitReadable(int timeout) = 0;
    virtual int waitWritable(int timeout) = 0;
    virtual int recvFrom(char *buf, int len, InetAddr &from, int timeout) = 0;
    virtual int recvFrom(char *buf, int len, InetAddr &from) = 0;
    virtual int recvFrom(char *buf, int len, char *host, int &port) = 0;
    virtual bool connect(const char *ip, int port, int timeout) = 0;
    virtual bool connect(const char *ip, int port) = 0;
    virtual bool connect(const InetAddr &addr, int timeout) = 0;
    virtual bool connect(const InetAddr &addr) = 0;
    virtual bool listen(int backlog) = 0;
    virtual int accept(Socket &client, int timeout) = 0;
    virtual int accept(Socket **client, int timeout) = 0;
    virtual int send(const char *data, int len, int timeout) = 0;
    virtual int send(const char *data, int len) = 0;
    virtual int send(const char *data, int len, bool all) = 0;
    virtual int recv(char *buf, int len) = 0;
    virtual int recv(char *buf, int len, int timeout, bool noWait) = 0;
    virtual bool getLocalAddress(InetAddr &out) = 0;
    virtual int sendAll(const char *data, int len) = 0;
    virtual int recvAll(char *buf, int len) = 0;
    virtual bool setRecvBufferSize(int size) = 0;
    virtual bool getRecvBufferSize(int *size) = 0;
    virtual bool setSendBufferSize(int size) = 0;
    virtual bool getSendBufferSize(int *size) = 0;
    virtual bool reservedOption1(int value) = 0;
    virtual bool reservedOption2(int value) = 0;
    virtual bool setReuseAddress(bool on) = 0;
    virtual bool setBroadcast(bool on) = 0;
    virtual bool joinMulticastGroup(const InetAddr &group) = 0;
    virtual bool listenMulticast(const InetAddr &group) = 0;
    virtual bool setNonBlocking(bool on) = 0;
    virtual bool setNoDelay() = 0;
    virtual bool checkError() = 0;
    virtual int getIPProtoVer() = 0;
    virtual void reservedAction1() = 0;
    virtual void reservedAction2() = 0;
    virtual bool reservedQuery() = 0;
    virtual bool reservedCheck(int value) = 0;
};

#endif // MORVANE_BASE_ISOCKET_H
