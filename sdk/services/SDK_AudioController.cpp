#include "services/SDK_AudioController.h"

#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "protocol/DataChannel.h"
#include "protocol/RecordRequest.h"

#include <cstring>

namespace {
constexpr int kTalkClose = 35032;
constexpr int kTalkOpen = 35033;
constexpr int kAudioOpen = 35034;
constexpr int kAudioClose = 35036;

void closeTransfer(SafePointer<ITransfer> &transfer)
{
    if (transfer.get())
        transfer->close();
    releaseReference(transfer);
}

} // namespace

SDK_AudioController::SDK_AudioController() : m_headParser(new SDKCommandHeadParser()) {}

SDK_AudioController::~SDK_AudioController()
{
    m_receiver.reset();
    m_sender.reset();
    closeTransfer(m_audioTransfer);
    closeTransfer(m_talkTransfer);
}

int SDK_AudioController::openAudio()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (m_audioOpen)
        return -505;
    SafePointer<SDKSession> login = currentSession();
    InetAddr address;
    if (const int r = getSessionConnectAddress(login, address); r != 0)
        return r;
    int dataChannelId = 0;
    SafePointer<ITransfer> transfer;
    if (const int r = openDataChannel(m_transferType, m_headParser, address, transfer, dataChannelId); r != 0)
        return r;
    EtMicrophoneReq request;
    request.setCameraId(m_cameraId);
    request.setEncodeType(m_codec);
    request.setStreamFormat(m_streamFormat);
    request.setDataChannelId(dataChannelId);
    EtConsumerId consumer;
    if (const int r = PARAM_I1_O1(login.get(), kAudioOpen, request, consumer); r != 0) {
        closeTransfer(transfer);
        return r;
    }
    auto receiver = std::make_unique<TCPDataConnector>(transfer);
    receiver->setChannelId(m_cameraId);
    receiver->setReadMode(1);
    std::lock_guard<std::mutex> guard(m_audioUse);
    m_audioConsumerId = consumer.getId();
    m_audioTransfer = transfer;
    m_receiver = std::move(receiver);
    m_audioOpen = true;
    return 0;
}

int SDK_AudioController::closeAudio()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_audioOpen)
        return 0;
    EtConsumerId consumer;
    consumer.setId(m_audioConsumerId);
    PARAM_I1_O0(currentSession().get(), kAudioClose, consumer);
    // Later reads answer -503 at once; one waiting for a frame on another thread wakes now, and
    // the connection goes once it ended.
    m_audioOpen = false;
    if (m_audioTransfer.get())
        m_audioTransfer->interrupt();
    std::lock_guard<std::mutex> guard(m_audioUse);
    m_receiver.reset();
    closeTransfer(m_audioTransfer);
    return 0;
}

int SDK_AudioController::read(AVFrameData &out, bool copy)
{
    if (!m_audioOpen || !m_receiver)
        return -503;
    if (const int r = m_receiver->recvFrameData(m_frame, false, true, kReadTimeoutMs); r != 0)
        return r;
    const int length = m_frame.getData() ? m_frame.getDataLength() : 0;
    switch (m_frame.getPackType()) {
    case 1:
        if (copy) {
            if (!out.getOwnsData() || out.getBufferSize() < length)
                return -2;
            if (length > 0)
                std::memcpy(out.getData(), m_frame.getData(), static_cast<size_t>(length));
            out.setDataLength(length);
        } else if (length > 0) {
            out.setDataPointer(m_frame.getData(), length);
        } else {
            out.setDataLength(0);
        }
        copyFrameHeader(m_frame, out);
        return 0;
    case 2: {
        // One MPEG-TS frame: the extractor takes out its elementary-stream unit, which is
        // always copied (the extractor's bytes change with the next frame). out is left as it
        // was unless the whole frame is delivered.
        AVFrameData extracted;
        copyFrameHeader(m_frame, extracted);
        m_extractor.reserve(int(length * 1.2));
        if (const int r = m_extractor.extract(m_frame, extracted, false); r != 0)
            return r;
        const int size = extracted.getDataLength();
        if (!out.getOwnsData() || out.getBufferSize() < size)
            return -2;
        if (size > 0)
            std::memcpy(out.getData(), extracted.getData(), static_cast<size_t>(size));
        out.setDataLength(size);
        copyFrameHeader(extracted, out);
        return 0;
    }
    default:
        return -6;
    }
}

int SDK_AudioController::readAudio(AVFrameData &out)
{
    std::lock_guard<std::mutex> guard(m_audioUse);
    return read(out, false);
}

int SDK_AudioController::readAudioCopy(AVFrameData &out)
{
    std::lock_guard<std::mutex> guard(m_audioUse);
    return read(out, true);
}

int SDK_AudioController::readAudioKept(const AVFrameData *&out)
{
    std::lock_guard<std::mutex> guard(m_audioUse);
    // A plain read attaches the connector's bytes, which frees the buffer: make it again.
    if (!m_kept.getOwnsData()) {
        m_kept = AVFrameData();
        if (!m_kept.allocData(kKeptBufferSize))
            return -2;
    }
    if (const int r = read(m_kept, false); r != 0)
        return r;
    out = &m_kept;
    return 0;
}

int SDK_AudioController::openPlayer()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (m_talkOpen)
        return -505;
    SafePointer<SDKSession> login = currentSession();
    InetAddr address;
    if (const int r = getSessionConnectAddress(login, address); r != 0)
        return r;
    int dataChannelId = 0;
    SafePointer<ITransfer> transfer;
    if (const int r = openDataChannel(m_transferType, m_headParser, address, transfer, dataChannelId); r != 0)
        return r;
    EtInterPhoneReq request;
    request.setDecodeType(m_codec);
    request.setDataChannelId(dataChannelId);
    EtConsumerId consumer;
    if (const int r = PARAM_I1_O1(login.get(), kTalkOpen, request, consumer); r != 0) {
        closeTransfer(transfer);
        return r;
    }
    auto sender = std::make_unique<TCPDataSender>(transfer);
    std::lock_guard<std::mutex> guard(m_talkUse);
    m_talkConsumerId = consumer.getId();
    m_talkTransfer = transfer;
    m_sender = std::move(sender);
    m_talkOpen = true;
    return 0;
}

int SDK_AudioController::closePlayer()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_talkOpen)
        return 0;
    EtConsumerId consumer;
    consumer.setId(m_talkConsumerId);
    PARAM_I1_O0(currentSession().get(), kTalkClose, consumer);
    // Later writes answer -503 at once; one under way on another thread ends first (its sends
    // are bounded).
    m_talkOpen = false;
    std::lock_guard<std::mutex> guard(m_talkUse);
    m_sender.reset();
    closeTransfer(m_talkTransfer);
    return 0;
}

int SDK_AudioController::writeAudio(const AVFrameData &frame)
{
    if (!m_talkOpen)
        return -503;
    if (frame.getPackType() != 1 || frame.getMediaType() != 2 || frame.getEncoderType() != m_codec)
        return -7;
    AVData data;
    data.setPackType(frame.getPackType());
    data.setMediaType(frame.getMediaType());
    data.setEncoderType(frame.getEncoderType());
    data.setAuxValue1(frame.getAuxValue1());
    data.setSequenceId(frame.getSequenceId());
    data.setFrameType(frame.getFrameType());
    data.setTimeStamp(frame.getTimeStamp());
    data.setTimeStamp2(frame.getTimeStamp2());
    data.setFrameRate(frame.getFrameRate());
    data.setBitRate(frame.getBitRate());
    data.setAuxValue2(frame.getAuxValue2());
    data.setWidth(frame.getWidth());
    data.setHeight(frame.getHeight());
    data.setAuxValue3(frame.getAuxValue3());
    data.setAuxValue4(frame.getAuxValue4());
    data.setAuxValue5(frame.getAuxValue5());
    data.setAuxValue6(frame.getAuxValue6());
    if (frame.getData())
        data.setDataPointer(frame.getData(), frame.getDataLength());
    std::lock_guard<std::mutex> guard(m_talkUse);
    if (!m_talkOpen || !m_sender)
        return -503; // closed meanwhile
    return m_sender->sendFrame(data);
}
