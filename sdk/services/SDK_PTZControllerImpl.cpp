#include "services/SDK_PTZControllerImpl.h"

#include "domain/records/CoreDeviceRecords.h"
#include "protocol/DataChannel.h"
#include "protocol/RecordRequest.h"
#include "protocol/TransferFactoryMap.h"

#include <cstdio>

namespace {
constexpr int kPTZOperation = 14006;
constexpr int kPTZChannelOpen = 14002;
constexpr int kPTZChannelClose = 14001;
} // namespace

SDK_PTZControllerImpl::SDK_PTZControllerImpl()
    : m_ptzSession(new SDKSession()), m_headParser(new SDKCommandHeadParser())
{
}

SDK_PTZControllerImpl::~SDK_PTZControllerImpl()
{
    if (m_ptzSession.get())
        m_ptzSession->close();
}

int SDK_PTZControllerImpl::openPTZ()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (m_open)
        return -505;
    SafePointer<SDKSession> login = currentSession();
    InetAddr address;
    if (const int r = getSessionConnectAddress(login, address); r != 0)
        return r;
    m_ptzSession->setReceiveTimeout(m_timeoutMs);
    int dataChannelId = 0;
    if (const int r = openDataChannelOnSession(kTCPTransferType, m_headParser, address, m_ptzSession, dataChannelId);
        r != 0)
        return r;
    EtDataChannelId channel;
    channel.setId(dataChannelId);
    EtConsumerId consumer;
    if (const int r = PARAM_I1_O1(login.get(), kPTZChannelOpen, channel, consumer); r != 0) {
        m_ptzSession->close();
        return r;
    }
    m_consumerId = consumer.getId();
    m_open = true;
    return 0;
}

int SDK_PTZControllerImpl::closePTZ()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_open)
        return 0;
    m_open = false;
    EtConsumerId consumer;
    consumer.setId(m_consumerId);
    const int r = PARAM_I1_O0(currentSession().get(), kPTZChannelClose, consumer);
    if (r != 0) {
        std::printf("[%s %s %d] PARAM_I1_O0(ID_PTZ_CHANNEL_CLOSE_REQ_COMMAND) m_nConsumerId=%d nRet=%d Failed\n",
                    __FILE__, "SDK_PTZControllerImpl::closePTZ", __LINE__, int(m_consumerId), r);
        std::fflush(stdout);
        return r;
    }
    return 0;
}

int SDK_PTZControllerImpl::sendOperation(const EtPTZOperation &op)
{
    if (!m_open)
        return -503;
    return PARAM_I1_O0(m_ptzSession.get(), kPTZOperation, op);
}

int SDK_PTZControllerImpl::sendOperationWithReply(const EtPTZOperation &op, EtPTZOperation &reply)
{
    if (!m_open)
        return -503;
    return PARAM_I1_O1(m_ptzSession.get(), kPTZOperation, op, reply);
}
