// Live video control: the data channel, the stream commands and the frame reads.
#include "services/SDK_VideoControllerImpl.h"

#include "base/DataConverter.h"
#include "base/DebugPrint.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "protocol/DataChannel.h"
#include "protocol/RecordRequest.h"

namespace {
// The stream commands of the device protocol.
enum VideoCommand {
    kRequestStream = 13001,
    kStartStream = 13003,
    kStopStream = 13004,
    kCloseStream = 13005,
    kMakeKeyFrame = 13006,
    kStopAudio = 13007,
    kStartAudio = 13008,
    kVideoControl = 13010,
    kDataChannelKeepAlive = 13011,
    kAnalysisStream = 35048,
    kFaceStream = 20083,
};

constexpr int kStreamRequestMode = 2;
constexpr int kTransportStreamPackFormat = 2;
const char *const kSource = "SDK_VideoControllerImpl";
// Codes from -500 down are the device's own answers; above them the library's (time-outs,
// connections, sessions, parsing).
constexpr int kFirstDeviceCode = -500;

// Every frame field the two records share; the bytes are not copied.
void copyFrameFields(const AVData &in, AVFrameData &out)
{
    copyFrameHeader(in, out);
    if (in.getData())
        out.setDataPointer(in.getData(), in.getDataLength());
    out.setDataLength(in.getDataLength());
}

// The marks of a library frame; its private data is never owned, so the pointer stays valid as
// long as its source does.
AVFrameExtras extrasOf(const AVData &frame)
{
    AVFrameExtras extras;
    extras.discontinuity = frame.getDiscontinuity();
    if (frame.getPrivateData() && frame.getPrivateDataLength() > 0) {
        extras.privateData = frame.getPrivateData();
        extras.privateDataLength = frame.getPrivateDataLength();
    }
    return extras;
}

bool isVideoKeyFrame(const AVFrameData &frame)
{
    return frame.getMediaType() == 1 && frame.getFrameType() == 1;
}
} // namespace

SDK_VideoControllerImpl::SDK_VideoControllerImpl()
    : m_headParser(createHeadParser(kSDKHeadType))
{
}

SDK_VideoControllerImpl::~SDK_VideoControllerImpl() = default;

void SDK_VideoControllerImpl::setTickSource(SlicePackBuffer::TickSource ticks)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    m_connector.setTickSource(ticks);
}

int SDK_VideoControllerImpl::open()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (m_open)
        return -505;
    if (const int r = getSessionConnectAddress(currentSession(), m_mediaAddress); r != 0)
        return r;
    SafePointer<ITransfer> transfer;
    int dataChannelId = 0;
    int packFormat = 1;
    if (const int r = openMediaDataChannel(m_transferType, m_headParser, m_mediaAddress, transfer, dataChannelId,
                                           packFormat);
        r != 0)
        return r;
    {
        std::lock_guard<std::mutex> guard(m_dataTransferRefLock);
        m_dataTransfer = transfer;
    }
    m_dataChannelId = dataChannelId;
    m_open = true;
    m_connector.reset();
    m_connector.setTransfer(m_dataTransfer);
    m_connector.setChannelId(m_channelId);
    m_connector.setStreamId(m_streamId);
    m_connector.setReadMode(packFormat);
    return 0;
}

int SDK_VideoControllerImpl::close()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (m_dataTransfer.get())
        m_dataTransfer->close();
    m_connector.setTransfer(SafePointer<ITransfer>());
    m_open = false;
    return 0;
}

void SDK_VideoControllerImpl::interruptDataChannel()
{
    SafePointer<ITransfer> transfer;
    {
        std::lock_guard<std::mutex> guard(m_dataTransferRefLock);
        if (m_dataTransfer.get())
            transfer = m_dataTransfer;
    }
    if (transfer.get())
        transfer->interrupt();
}

void SDK_VideoControllerImpl::closeDataTransfer()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (m_dataTransfer.get())
        m_dataTransfer->close();
}

std::string SDK_VideoControllerImpl::streamKey() const
{
    std::string channel;
    std::string stream;
    DataConverter::toString(m_dataChannelId, channel);
    DataConverter::toString(m_streamId, stream);
    return channel + "/" + stream;
}

size_t SDK_VideoControllerImpl::streamCount()
{
    std::lock_guard<std::mutex> guard(m_streamMapLock);
    return m_streamMap.size();
}

int SDK_VideoControllerImpl::requestVideoStream(int dataChannelId)
{
    VideoStreamParamReq request;
    request.setChannelId(m_channelId);
    request.setStreamId(m_streamId);
    request.setDataChannelId(dataChannelId);
    request.setMode(kStreamRequestMode);
    EtVideoStreamRespParam reply;
    const int result = PARAM_I1_O1(currentSession().get(), kRequestStream, request, reply);
    if (result == 0)
        m_consumerId = reply.getConsumerId();
    return result;
}

int SDK_VideoControllerImpl::sendConsumerCommand(int commandId)
{
    EtConsumerId consumer;
    consumer.setId(m_consumerId);
    return PARAM_I1_O0(currentSession().get(), commandId, consumer);
}

int SDK_VideoControllerImpl::startVideo()
{
    if (const int r = requestVideoStream(m_dataChannelId); r != 0) {
        closeDataTransfer();
        return r;
    }
    if (const int r = sendConsumerCommand(kStartStream); r != 0) {
        debugPrint(3, kSource, "SDK_VideoControllerImpl::startVideo error \n");
        return r;
    }
    std::lock_guard<std::mutex> guard(m_streamMapLock);
    m_streamMap.emplace(streamKey(), m_consumerId.load());
    return 0;
}

int SDK_VideoControllerImpl::stopVideo(bool *removed)
{
    // The stream is ours no more whatever the device answers. A refusal it sent is no failure of
    // the stop (0, as always); an answer that never came (a time-out, a broken or missing
    // session) is the stop's result.
    const int stopped = sendConsumerCommand(kStopStream);
    if (stopped != 0)
        debugPrint(3, kSource, "SDK_VideoControllerImpl::stopVideo error \n");
    const int closed = sendConsumerCommand(kCloseStream);
    if (closed != 0)
        debugPrint(3, kSource, "SDK_VideoControllerImpl::closeVideo error \n");
    std::lock_guard<std::mutex> guard(m_streamMapLock);
    const bool erased = m_streamMap.erase(streamKey()) > 0;
    if (removed)
        *removed = erased;
    const auto unanswered = [](int r) { return r != 0 && r > kFirstDeviceCode; };
    return unanswered(stopped) ? stopped : unanswered(closed) ? closed : 0;
}

int SDK_VideoControllerImpl::startAudio()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (m_audioOn)
        return -505;
    EtAudioStreamReq request;
    request.setCameraId(m_channelId);
    request.setStreamId(m_streamId);
    request.setConsumerId(m_consumerId);
    request.setDataChannelId(m_dataChannelId);
    const int result = PARAM_I1_O0(currentSession().get(), kStartAudio, request);
    if (result == 0)
        m_audioOn = true;
    return result;
}

int SDK_VideoControllerImpl::stopAudio()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_audioOn)
        return 0;
    m_audioOn = false;
    EtAudioStreamReq request;
    request.setCameraId(m_channelId);
    request.setStreamId(m_streamId);
    request.setConsumerId(m_consumerId);
    request.setDataChannelId(m_dataChannelId);
    const int result = PARAM_I1_O0(currentSession().get(), kStopAudio, request);
    if (result != 0) {
        debugPrint(3, kSource, "SDK_VideoControllerImpl::stopAudio error \n");
        return result;
    }
    return 0;
}

int SDK_VideoControllerImpl::makeKeyFrame(int cameraId, int streamId)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    EtMakeKeyFrame request;
    request.setCameraId(cameraId > 0 ? cameraId : m_channelId.load());
    request.setStreamId(streamId > 0 ? streamId : m_streamId.load());
    request.setConsumerId(m_consumerId);
    return PARAM_I1_O0(currentSession().get(), kMakeKeyFrame, request);
}

int SDK_VideoControllerImpl::setVideoControl(int mode, int cameraId, int streamId)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_open)
        return -503;
    if (mode == 3)
        m_keyFrameWait = true;
    if (cameraId > 0 && streamId > 0)
        return controlVideo(cameraId, streamId, mode);
    return controlVideo(mode);
}

int SDK_VideoControllerImpl::controlVideo(int mode)
{
    return controlVideo(0, 0, mode);
}

int SDK_VideoControllerImpl::controlVideo(int cameraId, int streamId, int mode)
{
    if (!m_dataTransfer.get())
        return -4;
    EtVideoControl request;
    request.setControllType(mode);
    request.setConsumerId(m_consumerId);
    request.setTransferMode(0);
    if (cameraId > 0 && streamId > 0) {
        request.setCameraID(cameraId);
        request.setStreamID(streamId);
    }
    return PARAM_I1_O0(currentSession().get(), kVideoControl, request);
}

int SDK_VideoControllerImpl::keepAliveDataChannel()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_open || !m_dataTransfer.get())
        return -503;
    // A session of its own over the data transfer: session id 0, no body, no reply.
    SDKSession session;
    session.setTransfer(m_dataTransfer);
    DeviceInfoEx device;
    device.setDeviceAddr(m_mediaAddress);
    session.setDeviceInfo(device);
    session.setReceiveTimeout(m_timeoutMs);
    return PARAM_I0_ONEWAY(&session, kDataChannelKeepAlive);
}

int SDK_VideoControllerImpl::sendAnalysisStreamRequest(int type)
{
    EtIntelligenceAnalyseStreamReq request;
    request.setCameraId(m_channelId);
    request.setStreamId(m_streamId);
    request.setConsumerId(m_consumerId);
    request.setType(type);
    return PARAM_I1_O0(currentSession().get(), kAnalysisStream, request);
}

int SDK_VideoControllerImpl::startAnalysisStream()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (m_analysisOn)
        return 0;
    const int result = sendAnalysisStreamRequest(1);
    if (result == 0)
        m_analysisOn = true;
    return result;
}

int SDK_VideoControllerImpl::stopAnalysisStream()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_analysisOn)
        return 0;
    m_analysisOn = false;
    return sendAnalysisStreamRequest(2);
}

int SDK_VideoControllerImpl::sendFaceStreamRequest(int type, int consumerType)
{
    EtFaceDetectionStreamReq request;
    request.setCameraId(m_channelId);
    request.setStreamId(m_streamId);
    request.setConsumerId(m_consumerId);
    request.setType(type);
    request.setConsumerType(consumerType);
    return PARAM_I1_O0(currentSession().get(), kFaceStream, request);
}

int SDK_VideoControllerImpl::startFaceStream(int consumerType)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (m_consumerId == 0) {
        if (const int r = requestVideoStream(m_dataChannelId); r != 0) {
            if (m_dataTransfer.get())
                m_dataTransfer->close();
            return r;
        }
    }
    if (!m_faceOn) {
        if (const int r = sendFaceStreamRequest(1, consumerType); r != 0)
            return r;
        m_faceOn = true;
    }
    return 0;
}

int SDK_VideoControllerImpl::stopFaceStream()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_faceOn)
        return 0;
    m_faceOn = false;
    if (const int r = sendFaceStreamRequest(2, 0); r != 0)
        return r;
    if (streamCount() == 0)
        sendConsumerCommand(kCloseStream);
    return 0;
}

int SDK_VideoControllerImpl::convertFrame(const AVData &frame, AVFrameData &out, AVFrameExtras *extras)
{
    copyFrameFields(frame, out);
    if (frame.getPackType() != kTransportStreamPackFormat) {
        if (extras)
            *extras = extrasOf(frame);
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_extractLock);
    m_extractor.reserve(int(frame.getDataLength() * 1.2));
    const int result = m_extractor.extract(frame, out, false);
    if (result == 0 && extras)
        *extras = extrasOf(m_extractor.lastFrame());
    return result;
}

int SDK_VideoControllerImpl::readFrame(AVFrameData &out, bool direct, bool readRegardless, AVFrameExtras *extras)
{
    if (!m_open)
        return -503;
    AVData frame;
    {
        ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
        if (const int r = m_connector.readFrame(frame, direct, readRegardless, kReadWaitMs); r != 0)
            return m_open ? r : -503; // closed while this read waited for the lock
    }
    if (const int r = convertFrame(frame, out, extras); r != 0)
        return r;
    if (m_keyFrameWait && !isVideoKeyFrame(out))
        return -213;
    m_keyFrameWait = false;
    return 0;
}

int SDK_VideoControllerImpl::readFrames(std::vector<AVFrameData> &out, bool direct, bool readRegardless,
                                        std::vector<AVFrameExtras> *extras)
{
    if (!m_open)
        return -503;
    m_batch.clear();
    {
        ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
        if (const int r = m_connector.readFrames(m_batch, direct, readRegardless, kReadWaitMs); r != 0)
            return r;
    }
    size_t extracted = 0;
    for (const AVData &frame : m_batch) {
        AVFrameData converted;
        AVFrameExtras marks;
        const int r = convertFrame(frame, converted, &marks);
        // Packets without a whole frame (a stream its tables do not list yet, damage) lose only
        // that frame, not the batch.
        if (r == -213)
            continue;
        if (r != 0)
            return r;
        if (frame.getPackType() == kTransportStreamPackFormat) {
            // Each extracted frame keeps its own bytes until the next read.
            if (m_extracted.size() <= extracted)
                m_extracted.resize(extracted + 1);
            std::vector<uint8_t> &copy = m_extracted[extracted++];
            const uint8_t *bytes = converted.getData();
            copy.assign(bytes, bytes + converted.getDataLength());
            converted.setDataPointer(copy.data(), int32_t(copy.size()));
            converted.setDataLength(int32_t(copy.size()));
            // The information block lives in the extractor too.
            if (m_extractedPrivate.size() < extracted)
                m_extractedPrivate.resize(extracted);
            std::vector<uint8_t> &block = m_extractedPrivate[extracted - 1];
            block.assign(marks.privateData, marks.privateData + marks.privateDataLength);
            marks.privateData = block.empty() ? nullptr : block.data();
        }
        out.push_back(converted);
        if (extras)
            extras->push_back(marks);
    }
    return 0;
}

int SDK_VideoControllerImpl::readFrameAsTS(AVFrameData &out, AVFrameExtras *extras)
{
    return readRepackaged(out, 2, extras);
}

int SDK_VideoControllerImpl::readFrameAsPS(AVFrameData &out, AVFrameExtras *extras)
{
    return readRepackaged(out, 4, extras);
}

int SDK_VideoControllerImpl::readRepackaged(AVFrameData &out, int streamMode, AVFrameExtras *extras)
{
    if (!m_open)
        return -503;
    AVData frame;
    {
        ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
        if (const int r = m_connector.readFrame(frame, false, true, kReadWaitMs); r != 0)
            return m_open ? r : -503;
    }
    const bool ts = streamMode == 2;
    if (ts && frame.getEncoderType() == 255 && frame.getMediaType() == 4)
        frame.setEncoderType(204);
    if (!ts && frame.getPackType() == kTransportStreamPackFormat) {
        // Packets are taken out first: a program stream carrying transport packets as its video
        // plays nowhere.
        AVFrameData plain;
        AVFrameExtras marks;
        if (const int r = convertFrame(frame, plain, &marks); r != 0)
            return r;
        frame.setDiscontinuity(marks.discontinuity);
        frame.setPrivateData(marks.privateData, marks.privateDataLength);
        frame.setDataPointer(plain.getData(), plain.getDataLength());
        frame.setDataLength(plain.getDataLength());
        frame.setPackType(plain.getPackType());
        frame.setMediaType(plain.getMediaType());
        frame.setEncoderType(plain.getEncoderType());
        frame.setFrameType(plain.getFrameType());
        frame.setTimeStamp(plain.getTimeStamp());
        frame.setSequenceId(plain.getSequenceId());
        frame.setFrameRate(plain.getFrameRate());
        frame.setBitRate(plain.getBitRate());
        frame.setAuxValue2(plain.getAuxValue2());
    }
    // Already in the asked format: passed on as it is.
    if (frame.getPackType() == streamMode) {
        out = AVFrameData();
        out.setEncoderType(frame.getEncoderType());
        out.setPackType(frame.getPackType());
        out.setMediaType(frame.getMediaType());
        out.setFrameType(ts ? 0 : frame.getFrameType());
        if (frame.getData())
            out.setDataPointer(frame.getData(), frame.getDataLength());
        out.setDataLength(frame.getDataLength());
        if (extras)
            *extras = extrasOf(frame);
        return 0;
    }
    if (m_keyFrameWait) {
        if (frame.getMediaType() != 1 || frame.getFrameType() != 1)
            return -213;
        frame.setDiscontinuity(true);
        m_keyFrameWait = false;
    }
    std::unique_ptr<IStreamRepackager> &repackager = m_repackagers[ts ? 0 : 1];
    if (!repackager)
        repackager = makeStreamRepackager(streamMode);
    if (!repackager)
        return -6;
    const int64_t microseconds = frame.getTimeStamp();
    const int64_t bytes = repackager->package(frame, m_packageBuffer);
    if (bytes < 0)
        return int(bytes);
    copyFrameFields(frame, out);
    out.setTimeStamp(microseconds);
    out.setPackType(streamMode);
    out.setDataPointer(m_packageBuffer.data(), int32_t(bytes));
    out.setDataLength(int32_t(bytes));
    if (extras)
        *extras = extrasOf(frame);
    return 0;
}
