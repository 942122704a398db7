// The media data connector: packet parsing, the growing single-frame read, the batch read and
// the slice reader's state machine (0 read a head, 1 read a body, 2 start a new frame, 3 emit).
#include "protocol/TCPDataConnector.h"

#include "base/DataConverter.h"
#include "base/DebugPrint.h"
#include "base/Socket.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace mediaframing;

namespace {
constexpr int kStateHead = 0;
constexpr int kStateBody = 1;
constexpr int kStateNewFrame = 2;
constexpr int kStateEmit = 3;

uint32_t bigEndian32(const uint8_t *b)
{
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}

std::string streamKey(int channelId, int streamId)
{
    return std::to_string(channelId) + "/" + std::to_string(streamId);
}
} // namespace

StreamFrameBuffer *SliceFrameAssembler::get(int channelId, int streamId, SlicePackBuffer::TickSource ticks)
{
    const std::string key = streamKey(channelId, streamId);
    auto found = m_streams.find(key);
    if (found != m_streams.end())
        return found->second.get();
    try {
        auto made = std::make_unique<StreamFrameBuffer>(ticks);
        StreamFrameBuffer *raw = made.get();
        m_streams.emplace(key, std::move(made));
        return raw;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

bool SliceFrameAssembler::has(int channelId, int streamId) const
{
    return m_streams.count(streamKey(channelId, streamId)) != 0;
}

void SliceFrameAssembler::dropPartialFrames()
{
    for (auto &entry : m_streams) {
        entry.second->buffer.setLength(0);
        entry.second->lastSliceKind = kSliceKindLast;
    }
}

TCPDataConnector::TCPDataConnector() : m_buffer(kReceiveBufferSize)
{
    if (!m_buffer.data())
        throw std::bad_alloc();
}

TCPDataConnector::TCPDataConnector(const SafePointer<ITransfer> &transfer) : TCPDataConnector()
{
    setTransfer(transfer);
}

TCPDataConnector::~TCPDataConnector() = default;

void TCPDataConnector::setTransfer(const SafePointer<ITransfer> &transfer)
{
    if (transfer.get())
        m_transfer = transfer;
    else
        releaseReference(m_transfer);
}

void TCPDataConnector::reset()
{
    m_channelId = 0;
    m_streamId = 0;
    m_fill = 0;
    m_readPosition = 0;
    m_shortRead = false;
    m_drained = false;
    m_brokenHeadPending = false;
    m_pendingPayloadLength = 0;
    m_pendingFrameInfoLength = 0;
    m_batchConsumed = 0;
    m_sliceHeadRead = 0;
    m_sliceLength = 0;
    m_sliceRead = 0;
    m_skippingSlice = false;
    m_buffer.zero();
    m_sliceState = kStateHead;
    m_frameBuffer = nullptr;
    m_frameFill = 0;
    m_assembler.dropPartialFrames();
}

int TCPDataConnector::failHead()
{
    const int channelId = m_channelId;
    const int streamId = m_streamId;
    reset();
    m_channelId = channelId;
    m_streamId = streamId;
    if (m_transfer.get())
        m_transfer->close();
    return -231;
}

int TCPDataConnector::socketRead(uint8_t *into, int count, bool direct, int timeoutMs, int &received)
{
    received = 0;
    Socket *socket = m_transfer->getSocket();
    if (!socket)
        return -201;
    char *buffer = reinterpret_cast<char *>(into);
    int n;
    if (!direct && m_drained) {
        // The last read emptied the socket: wait for bytes first instead of trying a read
        // that finds none (one system call a frame less while a stream flows).
        n = socket->waitReadable(timeoutMs);
        if (n == 0)
            n = socket->recv(buffer, count, timeoutMs, true);
    } else {
        // Takes bytes already waiting before it waits.
        n = socket->recv(buffer, count, timeoutMs, direct);
    }
    if (n == -2)
        return -213;
    if (n <= 0)
        return -212;
    received = n;
    m_drained = received < count;
    return 0;
}

int TCPDataConnector::parseFrame(AVData &out, const uint8_t *bytes, int64_t n, int &consumed)
{
    consumed = 0;
    if (n <= 70)
        return -213;
    if (bytes[0] != kPacketMagic || bytes[1] != kPacketVersion)
        return -231;
    const uint32_t frameInfoLength = bigEndian32(bytes + kPacketHeadLength);
    if (frameInfoLength > kMaxFrameInfoLength)
        return -231;
    if (kPacketPrefixLength + int64_t(frameInfoLength) > n)
        return -213;
    readFrameInfo(bytes + kPacketHeadLength, n - kPacketHeadLength, frameInfoLength, m_frameInfo);
    const uint64_t payloadLength = uint32_t(m_frameInfo.values[kPayloadLength]);
    if (payloadLength > kMaxPayloadLength)
        return -231;
    m_pendingFrameInfoLength = frameInfoLength;
    m_pendingPayloadLength = int64_t(payloadLength);
    const int64_t total = kPacketPrefixLength + int64_t(frameInfoLength) + int64_t(payloadLength);
    if (total > n)
        return -213;
    frameInfoToAVData(m_frameInfo, out);
    uint8_t *payload = const_cast<uint8_t *>(bytes) + kPacketPrefixLength + frameInfoLength;
    out.setDataPointer(payload, int32_t(payloadLength));
    consumed = int(total);
    return 0;
}

bool TCPDataConnector::growBuffer(int64_t need)
{
    if (need <= m_capacity)
        return true;
    MappedBytes grown{size_t(need)};
    if (!grown.data())
        return false;
    std::memcpy(grown.data(), m_buffer.data(), size_t(m_fill));
    m_buffer = std::move(grown);
    m_capacity = int(need);
    return true;
}

int TCPDataConnector::recvFrameData(AVData &out, bool direct, bool readRegardless, int timeoutMs)
{
    if (!m_transfer.get())
        return -4;
    if (m_brokenHeadPending)
        return failHead();
    if (!m_transfer->getSocket())
        return -201;
    // Bytes a batch read parsed already are consumed for this read too.
    if (m_batchConsumed > m_readPosition)
        m_readPosition = m_batchConsumed;
    m_batchConsumed = 0;
    int consumed = 0;
    int result = parseFrame(out, m_buffer.data() + m_readPosition, m_fill - m_readPosition, consumed);
    if (result == 0) {
        m_readPosition += consumed;
        return 0;
    }
    if (result == -231)
        return failHead();
    if (direct && !readRegardless && m_shortRead)
        return result;
    m_shortRead = false;
    if (m_readPosition == m_fill) {
        m_fill = 0;
    } else if (m_readPosition > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_readPosition, size_t(m_fill - m_readPosition));
        m_fill -= m_readPosition;
    }
    m_readPosition = 0;
    const int64_t need = kPacketPrefixLength + m_pendingFrameInfoLength + m_pendingPayloadLength;
    if (!growBuffer(need)) {
        debugPrint(1, "TCPDataConnector", "TCPDataConnector::recvFrameData catch exception: bad_alloc !!!\n");
        return -10;
    }
    const int asked = m_capacity - m_fill;
    int received = 0;
    if (const int r = socketRead(m_buffer.data() + m_fill, asked, direct, timeoutMs, received); r != 0)
        return r;
    m_fill += received;
    m_shortRead = received < asked;
    result = parseFrame(out, m_buffer.data(), m_fill, consumed);
    if (result == -231)
        return failHead();
    m_readPosition += consumed;
    return result;
}

int TCPDataConnector::recvFrameDataEx(std::vector<AVData> &out, bool direct, int timeoutMs)
{
    if (!m_transfer.get())
        return -4;
    // The frames handed out with the broken head's discovery are done with now.
    if (m_brokenHeadPending)
        return failHead();
    if (!m_transfer->getSocket())
        return -201;
    if (m_readPosition > m_batchConsumed)
        m_batchConsumed = m_readPosition;
    m_readPosition = 0;
    if (m_batchConsumed > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_batchConsumed, size_t(m_fill - m_batchConsumed));
        m_fill -= m_batchConsumed;
        m_batchConsumed = 0;
    }
    if (m_capacity - m_fill <= 0) {
        // Full with one unfinished packet: grow to its size as the single-frame read does.
        const int64_t need = kPacketPrefixLength + m_pendingFrameInfoLength + m_pendingPayloadLength;
        if (need <= m_capacity || !growBuffer(need)) {
            m_fill = 0;
            m_batchConsumed = 0;
            debugPrint(3, "TCPDataConnector", "TCPDataConnector  recvFrameDataEx RecvBuffer Is full \n");
        }
    }
    const int asked = m_capacity - m_fill;
    int received = 0;
    if (const int r = socketRead(m_buffer.data() + m_fill, asked, direct, timeoutMs, received); r != 0)
        return r;
    m_fill += received;
    m_shortRead = received < asked;
    const size_t before = out.size();
    int consumed = 0;
    int result = 0;
    AVData frame;
    while ((result = parseFrame(frame, m_buffer.data() + m_batchConsumed, m_fill - m_batchConsumed, consumed)) ==
           0) {
        out.push_back(frame);
        m_batchConsumed += consumed;
    }
    if (result == -231) {
        // The frames before the broken head are still handed out (their bytes stay until the
        // next read); the broken bytes are dropped and the connection closed. The next read
        // reports the broken head, as a read that met it first does.
        if (out.size() == before)
            return failHead();
        m_fill = m_batchConsumed;
        m_brokenHeadPending = true;
        if (m_transfer.get())
            m_transfer->close();
        return 0;
    }
    // Once the buffer is full of one packet's start, the next call grows it to that packet.
    return out.size() > before ? 0 : -213;
}

int TCPDataConnector::readFrames(std::vector<AVData> &out, bool direct, bool, int timeoutMs)
{
    switch (m_readMode) {
    case 1:
        return recvFrameDataEx(out, direct, timeoutMs);
    case 2:
        return readSliceFrames(out, direct, timeoutMs);
    default:
        return m_readMode;
    }
}

int TCPDataConnector::readFrame(AVData &out, bool direct, bool readRegardless, int timeoutMs)
{
    if (m_readMode != 2)
        return recvFrameData(out, direct, readRegardless, timeoutMs);
    std::vector<AVData> frames;
    for (;;) {
        const int result = readSliceFrames(frames, direct, timeoutMs);
        if (result != 0)
            return result;
        if (!frames.empty()) {
            out = frames.front();
            return 0;
        }
    }
}

int TCPDataConnector::readSliceFrames(std::vector<AVData> &out, bool direct, int timeoutMs)
{
    if (!m_transfer.get())
        return -4;
    if (!m_transfer->getSocket())
        return -201;
    for (;;) {
        int result = 0;
        switch (m_sliceState) {
        case kStateHead:
            result = readSlicePackHead(direct, timeoutMs);
            break;
        case kStateBody:
            result = readSlicePackBody(direct, timeoutMs);
            break;
        case kStateNewFrame:
            result = startNewFrame();
            break;
        default:
            result = emitSliceFrame(out);
            break;
        }
        if (result == -231)
            return failHead();
        if (result != 0 || m_sliceState == kStateHead || m_sliceState == kStateBody)
            return result;
    }
}

int TCPDataConnector::readSlicePackHead(bool direct, int timeoutMs)
{
    if (m_sliceHeadRead > kSliceHeadLength) {
        trace("TCPDataConnector::readSlicePackHead  SLICEDATAHEAD_LEN = " + std::to_string(m_sliceHeadRead),
              "TCPDataConnector", __LINE__);
        return -231;
    }
    int received = 0;
    if (const int r = socketRead(m_sliceHead + m_sliceHeadRead, kSliceHeadLength - m_sliceHeadRead, direct,
                                 timeoutMs, received);
        r != 0)
        return r;
    m_sliceHeadRead += received;
    if (m_sliceHeadRead < kSliceHeadLength)
        return 0;
    const int channel = m_sliceHead[2];
    if (channel == 0 || channel > kMaxSliceChannel)
        return -231;
    m_sliceHeadRead = 0;
    m_sliceState = kStateBody;
    m_frameFill = 0;
    m_streamId = m_sliceHead[3] == kSliceStream2 ? 2 : 1;
    if (!keepsPair(channel, m_streamId)) {
        // Not a stream of ours: its bytes are read past, and no buffer is made for it.
        switch (m_sliceHead[0]) {
        case 0x00:
        case 0x01:
        case 0x80:
        case 0x82:
            break;
        default:
            return -231;
        }
        ++m_droppedSlices;
        m_skippingSlice = true;
        m_frameBuffer = nullptr;
        return 0;
    }
    m_frameBuffer = m_assembler.get(channel, m_streamId, m_ticks);
    if (!m_frameBuffer)
        return -231;
    m_frameFill = m_frameBuffer->buffer.getLength();
    int kind = 0;
    switch (m_sliceHead[0]) {
    case 0x00:
        if (m_frameBuffer->lastSliceKind != kSliceKindLast)
            m_sliceState = kStateNewFrame;
        kind = 0;
        break;
    case 0x01:
        kind = 1;
        break;
    case 0x80:
    case 0x82:
        kind = kSliceKindLast;
        break;
    default:
        return -231;
    }
    m_frameBuffer->lastSliceKind = kind;
    return 0;
}

int TCPDataConnector::startNewFrame()
{
    m_sliceLength = 0;
    m_sliceRead = 0;
    m_sliceState = kStateBody;
    m_frameBuffer->buffer.setLength(0);
    m_frameFill = 0;
    return 0;
}

int TCPDataConnector::readSlicePackBody(bool direct, int timeoutMs)
{
    if (m_sliceLength == 0) {
        const int length = DataConverter::toInt(m_sliceHead + 4, 4);
        if (length <= 0 || length > kMaxSliceLength) {
            trace("TCPDataConnector::readSlicePackBody  DataConverter::toInt((unsigned char *) nSliceDataLen = " +
                      std::to_string(length),
                  "TCPDataConnector", __LINE__);
            m_sliceState = kStateHead;
            return -231;
        }
        m_sliceLength = length;
    }
    if (m_skippingSlice)
        return skipSliceBody(direct, timeoutMs);
    const int remaining = m_sliceLength - m_sliceRead;
    if (int64_t(m_frameFill) + remaining > kFrameBufferCapacity)
        return -231;
    int received = 0;
    uint8_t *into = reinterpret_cast<uint8_t *>(m_frameBuffer->buffer.getData()) + m_frameFill;
    if (const int r = socketRead(into, remaining, direct, timeoutMs, received); r != 0)
        return r;
    m_frameFill += received;
    m_frameBuffer->buffer.setLength(m_frameFill);
    m_sliceRead += received;
    if (m_sliceRead == m_sliceLength) {
        m_sliceLength = 0;
        m_sliceRead = 0;
        m_sliceState = m_frameBuffer->lastSliceKind == kSliceKindLast ? kStateEmit : kStateHead;
    }
    return 0;
}

bool TCPDataConnector::keepsPair(int channelId, int streamId) const
{
    // The owner's channel with either of its streams: a video controller may start both on one
    // connection, and a slice head names no other stream.
    if (m_openedChannelId != 0)
        return channelId == m_openedChannelId;
    return m_assembler.has(channelId, streamId) || m_assembler.size() < kMaxPairs;
}

// The body of a slice of a pair without a buffer, read into the receive buffer (which slice
// framing does not use otherwise) and dropped.
int TCPDataConnector::skipSliceBody(bool direct, int timeoutMs)
{
    const int remaining = std::min(m_sliceLength - m_sliceRead, int(m_buffer.size()));
    int received = 0;
    if (const int r = socketRead(m_buffer.data(), remaining, direct, timeoutMs, received); r != 0)
        return r;
    m_sliceRead += received;
    if (m_sliceRead == m_sliceLength) {
        m_sliceLength = 0;
        m_sliceRead = 0;
        m_skippingSlice = false;
        m_sliceState = kStateHead;
    }
    return 0;
}

int TCPDataConnector::emitSliceFrame(std::vector<AVData> &out)
{
    const size_t before = out.size();
    auto *frameBytes = reinterpret_cast<uint8_t *>(m_frameBuffer->buffer.getData());
    if (readSliceFrameHeader(frameBytes, m_frameFill, m_sliceFrameHeader)) {
        const SliceFrameHeader &header = m_sliceFrameHeader;
        AVData frame;
        frame.setAuxValue1(m_sliceHead[2]);
        frame.setAuxValue4(m_streamId);
        frame.setTimeStamp(header.timeStamp);
        frame.setMediaType(sliceMediaType(header.kind));
        frame.setEncoderType(sliceCodecCode(header.codecByte));
        frame.setFrameType(header.keyFrame ? 1 : 2);
        frame.setWidth(header.width);
        frame.setHeight(header.height);
        const int length = m_frameFill - header.headerLength;
        frame.setDataPointer(frameBytes + header.headerLength, length);
        frame.setAuxValue2(1);
        if (frame.getMediaType() == 1)
            m_frameBuffer->buffer.addBytes(length);
        frame.setBitRate(m_frameBuffer->buffer.getRate());
        out.push_back(frame);
    }
    m_frameFill = 0;
    m_frameBuffer->buffer.setLength(0);
    m_sliceState = kStateHead;
    return out.size() > before ? 0 : -213;
}
