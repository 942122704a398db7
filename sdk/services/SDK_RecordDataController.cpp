#include "services/SDK_RecordDataController.h"

#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "protocol/DataChannel.h"
#include "protocol/RecordRequest.h"
#include "protocol/TransferFactoryMap.h"

#include <cstring>

namespace {
constexpr int kPlaybackOpen = 15015;
constexpr int kPlaybackClose = 15017;
constexpr int kReadData = 15019;
constexpr int kSeek = 15022;
constexpr int kControl2 = 15023;
constexpr int kControl3 = 15024;
constexpr int kKeepAlive = 13011;
} // namespace

SDK_RecordDataController::SDK_RecordDataController()
    : m_dataSession(new SDKSession()), m_headParser(new SDKCommandHeadParser())
{
}

SDK_RecordDataController::~SDK_RecordDataController()
{
    if (m_dataSession.get())
        m_dataSession->close();
}

int SDK_RecordDataController::open(int channel, const RecordTimeSegment &segment, int mode)
{
    ScopedMutexLock lock(&m_controlLock, __FILE__, __LINE__);
    if (m_open)
        return -505;
    SafePointer<SDKSession> login = currentSession();
    InetAddr address;
    if (const int r = getSessionConnectAddress(login, address); r != 0)
        return r;
    m_dataSession->setReceiveTimeout(m_dataTimeoutMs);
    int dataChannelId = 0;
    if (const int r = openDataChannelOnSession(kTCPTransferType, m_headParser, address, m_dataSession,
                                               dataChannelId);
        r != 0)
        return r;
    EtDataChannelId dataChannel;
    dataChannel.setId(dataChannelId);
    ChannelId channelId;
    channelId.setId(channel);
    RecordMode recordMode;
    recordMode.setRecordMode(mode);
    EtConsumerId consumer;
    if (const int r = PARAM_I4_O1(login.get(), kPlaybackOpen, dataChannel, channelId, segment, recordMode,
                                  consumer);
        r != 0)
        return r;
    m_consumerId = consumer.getId();
    m_open = true;
    return 0;
}

int SDK_RecordDataController::close()
{
    ScopedMutexLock lock(&m_controlLock, __FILE__, __LINE__);
    if (!m_open)
        return 0;
    EtConsumerId consumer;
    consumer.setId(m_consumerId);
    PARAM_I1_O0(currentSession().get(), kPlaybackClose, consumer);
    m_open = false;
    return 0;
}

int SDK_RecordDataController::read(uint8_t *buffer, int size)
{
    ScopedMutexLock lock(&m_dataLock, __FILE__, __LINE__);
    noteRead();
    EtDataLength length;
    length.setLength(size);
    EtFileDataPack pack;
    if (const int r = PARAM_I1_O1(m_dataSession.get(), kReadData, length, pack); r != 0)
        return r;
    const DataBuffer &data = pack.getdataBuffer();
    const uint32_t n = static_cast<uint32_t>(data.getDataLength());
    if (n > static_cast<uint32_t>(size))
        return -10;
    if (n > 0)
        std::memcpy(buffer, data.getData(), n);
    return static_cast<int>(n);
}

int SDK_RecordDataController::seek(int timeOffset)
{
    ScopedMutexLock lock(&m_dataLock, __FILE__, __LINE__);
    EtFileSeekTimeReq request;
    request.setTimeOffset(timeOffset);
    request.setSeekMode(0);
    ++m_generation;
    return PARAM_I1_O0(m_dataSession.get(), kSeek, request);
}

int SDK_RecordDataController::ctrl2()
{
    ScopedMutexLock lock(&m_dataLock, __FILE__, __LINE__);
    ++m_generation;
    return PARAM_I0_O0(m_dataSession.get(), kControl2);
}

int SDK_RecordDataController::ctrl3()
{
    ScopedMutexLock lock(&m_dataLock, __FILE__, __LINE__);
    ++m_generation;
    return PARAM_I0_O0(m_dataSession.get(), kControl3);
}

int SDK_RecordDataController::ctrl3At(int timeStamp)
{
    ScopedMutexLock lock(&m_dataLock, __FILE__, __LINE__);
    EtTimeStmap stamp;
    stamp.setTimeStmap(timeStamp);
    ++m_generation;
    return PARAM_I1_O0(m_dataSession.get(), kControl3, stamp);
}

int SDK_RecordDataController::keepAlive()
{
    ScopedMutexLock lock(&m_dataLock, __FILE__, __LINE__);
    if (!m_open)
        return -503;
    return PARAM_I0_ONEWAY(m_dataSession.get(), kKeepAlive);
}
