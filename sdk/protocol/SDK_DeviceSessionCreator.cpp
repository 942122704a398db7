#include "protocol/SDK_DeviceSessionCreator.h"

#include "base/ZQMutex.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "protocol/DeviceSessionManager.h"
#include "protocol/RecordRequest.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/TransferFactoryMap.h"
#include "protocol/UserParamCodec.h"

namespace {
constexpr int kLogin = 11001;
constexpr int kLogout = 11003;
constexpr int kKeepAlive = 11007;
// The code for a user name or password the codec cannot encode.
constexpr int kEncodeFailed = -663;

ZQMutex &idLock()
{
    static ZQMutex lock;
    return lock;
}

int lastSessionId = 0;

bool loginUser(const SDKSession &session, UserParam &user)
{
    user.setUserName(session.getDeviceInfo().getUserID());
    user.setPassword(session.getDeviceInfo().getPassword());
    return encodeUserParam(user);
}
} // namespace

int SDK_DeviceSessionCreator::nextSessionId()
{
    ScopedMutexLock lock(&idLock(), __FILE__, __LINE__);
    return ++lastSessionId;
}

int SDK_DeviceSessionCreator::createSession(const DeviceInfoEx &device, int receiveTimeoutMs, int &id)
{
    int protocolType = 0;
    return createSessionEx(device, receiveTimeoutMs, id, protocolType);
}

int SDK_DeviceSessionCreator::createSessionEx(const DeviceInfoEx &device, int receiveTimeoutMs, int &id,
                                              int &protocolType)
{
    DeviceSessionManager *manager = DeviceSessionManager::getInstance();
    registerTransferFactories();
    SafePointer<ITransfer> transfer;
    const int connected = createConnectedTransferRef(device, kTCPTransferType, transfer, kConnectTimeoutMs);
    if (connected != 0)
        return connected;
    transfer->setHeadParser(SafePointer<ICommandHeadParser>(createHeadParser(kSDKHeadType)));
    const SafePointer<SDKSession> session(new SDKSession);
    session->setDeviceInfo(device);
    session->setTransfer(transfer);
    session->setReceiveTimeout(receiveTimeoutMs);
    const int result = login(session);
    if (result != 0) {
        session->close();
        return result;
    }
    id = nextSessionId();
    manager->addSession(id, session);
    protocolType = session->getProtocolType();
    return 0;
}

int SDK_DeviceSessionCreator::destroySession(int id)
{
    DeviceSessionManager *manager = DeviceSessionManager::getInstance();
    SafePointer<SDKSession> session;
    if (!manager->getSession(id, session))
        return -3;
    // The farewell waits a moment only for an exchange under way (one that hangs on a device
    // ends by its own deadline, but a logout does not wait for that): then the close cuts it.
    UserParam user;
    if (loginUser(*session, user)) {
        DomainList replies;
        int result = -1;
        if (session->sendCommandWithin(kLogout, recordrequest::requestList(user), replies, kFarewellWaitMs, result) &&
            result == 0)
            session->setSessionId(0);
    }
    session->close();
    manager->removeSession(id);
    return 0;
}

int SDK_DeviceSessionCreator::keepAliveSession(int id)
{
    SafePointer<SDKSession> session;
    if (!DeviceSessionManager::getInstance()->getSession(id, session))
        return -3;
    return keepAlive(session);
}

int SDK_DeviceSessionCreator::tryKeepAliveSession(int id, bool &skipped)
{
    skipped = false;
    SafePointer<SDKSession> session;
    if (!DeviceSessionManager::getInstance()->getSession(id, session))
        return -3;
    return tryKeepAlive(session, skipped);
}

int SDK_DeviceSessionCreator::getDeviceInfo(int id, DeviceInfoEx &out)
{
    SafePointer<SDKSession> session;
    if (!DeviceSessionManager::getInstance()->getSession(id, session))
        return -3;
    out = session->getDeviceInfo();
    return 0;
}

int SDK_DeviceSessionCreator::login(const SafePointer<SDKSession> &session)
{
    if (!session.get())
        return -4;
    UserParam user;
    if (!loginUser(*session, user))
        return kEncodeFailed;
    EtSessionId sessionId;
    const int result = PARAM_I1_O1(session.get(), kLogin, user, sessionId);
    if (result != 0)
        return result;
    session->setSessionId(sessionId.getSessionId());
    return 0;
}

int SDK_DeviceSessionCreator::logout(const SafePointer<SDKSession> &session)
{
    if (!session.get())
        return -4;
    UserParam user;
    if (!loginUser(*session, user))
        return kEncodeFailed;
    const int result = PARAM_I1_O0(session.get(), kLogout, user);
    if (result != 0)
        return result;
    session->setSessionId(0);
    return 0;
}

int SDK_DeviceSessionCreator::keepAlive(const SafePointer<SDKSession> &session)
{
    if (!session.get())
        return -4;
    EtSessionId sessionId;
    sessionId.setSessionId(session->getSessionId());
    return PARAM_I1_O0(session.get(), kKeepAlive, sessionId);
}

int SDK_DeviceSessionCreator::tryKeepAlive(const SafePointer<SDKSession> &session, bool &skipped)
{
    skipped = false;
    if (!session.get())
        return -4;
    EtSessionId sessionId;
    sessionId.setSessionId(session->getSessionId());
    DomainList replies;
    int result = 0;
    skipped = !session->trySendCommand(kKeepAlive, recordrequest::requestList(sessionId), replies, result);
    return result;
}
