#pragma once
// Reads the media data connection of a device: packet framing (read mode 1, one packet per frame)
// or slice framing (read mode 2, frames cut into slices of interleaved streams), turning what
// arrives into AVData records that point into the connector's own buffers. A frame's bytes stay
// valid only until the next read on the same connector.
//
// A broken head (bad magic or version, an oversized length, a bad slice head or a frame past its
// buffer) cannot be resynchronised: the connector drops what it holds, closes the connection and
// answers -231; the owner reconnects. One thread at a time; the owner locks around every call.

#include "base/MappedBytes.h"
#include "base/SafePointer.h"
#include "base/SlicePackBuffer.h"
#include "domain/records/AVData.h"
#include "protocol/ITransfer.h"
#include "protocol/MediaFraming.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The frame buffer of one stream of slice framing, with the slice kind it last received.
struct StreamFrameBuffer
{
    explicit StreamFrameBuffer(SlicePackBuffer::TickSource ticks)
        : buffer(mediaframing::kFrameBufferCapacity, ticks)
    {
    }
    SlicePackBuffer buffer;
    int lastSliceKind = mediaframing::kSliceKindLast;
};

// The frame buffers of every stream by "channel/stream".
class SliceFrameAssembler
{
public:
    // Created on first use of a key; null when its memory cannot be had.
    StreamFrameBuffer *get(int channelId, int streamId, SlicePackBuffer::TickSource ticks);
    // Empties every partial frame and marks every stream as having none open.
    void dropPartialFrames();
    size_t size() const { return m_streams.size(); }
    bool has(int channelId, int streamId) const;

private:
    std::map<std::string, std::unique_ptr<StreamFrameBuffer>> m_streams;
};

class TCPDataConnector
{
public:
    static constexpr int kReceiveBufferSize = 3145728;

    TCPDataConnector();
    explicit TCPDataConnector(const SafePointer<ITransfer> &transfer);
    ~TCPDataConnector();
    TCPDataConnector(const TCPDataConnector &) = delete;
    TCPDataConnector &operator=(const TCPDataConnector &) = delete;

    // A non-empty transfer is shared; an empty one makes the connector drop its transfer.
    void setTransfer(const SafePointer<ITransfer> &transfer);
    // Clears ids, buffered bytes and partial lengths, returns the slice reader to reading a head
    // and empties every partial frame (a new connection never continues an old one's slice).
    void reset();

    // The channel the owner opened on this connection. In slice framing only its two streams get
    // frame buffers; slices of any other channel are read past and counted. With no channel set
    // (0), the first kMaxPairs pairs the device names are kept instead.
    void setChannelId(int id) { m_channelId = m_openedChannelId = id; }
    int getChannelId() const { return m_channelId; }
    void setStreamId(int id) { m_streamId = id; }
    int getStreamId() const { return m_streamId; }
    void setReadMode(int mode) { m_readMode = mode; }
    int getReadMode() const { return m_readMode; }
    // The rough-timer tick source of the bit-rate windows of streams made from now on.
    void setTickSource(SlicePackBuffer::TickSource ticks) { m_ticks = ticks; }

    // One frame in packet framing. direct: read without waiting; readRegardless: read even after
    // a short read. 0, -4 (no transfer), -201, -212, -213 (no complete frame yet), -231, -10.
    int recvFrameData(AVData &out, bool direct, bool readRegardless, int timeoutMs);
    // Every frame one read yields: read mode 1 the batch read, 2 the slice reader; other modes
    // read nothing and answer the mode number.
    int readFrames(std::vector<AVData> &out, bool direct, bool readRegardless, int timeoutMs);
    // Exactly one frame in the current read mode (the slice reader is run until it emits one).
    int readFrame(AVData &out, bool direct, bool readRegardless, int timeoutMs);
    // Packet framing, every complete packet of one socket read.
    int recvFrameDataEx(std::vector<AVData> &out, bool direct, int timeoutMs);
    // Slice framing, one head, body or emitted frame per call (see the .cpp).
    int readSliceFrames(std::vector<AVData> &out, bool direct, int timeoutMs);

    // One packet from bytes (n available): 0 with consumed set, -213 incomplete, -231 broken.
    int parseFrame(AVData &out, const uint8_t *bytes, int64_t n, int &consumed);

    int getSliceState() const { return m_sliceState; }
    int getBufferCapacity() const { return m_capacity; }
    int getBufferFill() const { return m_fill; }
    size_t streamBufferCount() const { return m_assembler.size(); }
    // Slices of pairs the connection keeps no buffer for, read past since it was made.
    uint64_t droppedSliceCount() const { return m_droppedSlices; }

    // The most pairs a connection keeps buffers for: one channel's two streams (those of the
    // owner's channel, or the first two a device names when the owner opened none).
    static constexpr size_t kMaxPairs = 2;

private:
    int socketRead(uint8_t *into, int count, bool direct, int timeoutMs, int &received);
    // Drops buffered bytes, partial frames and slice state and closes the connection; -231.
    int failHead();
    bool growBuffer(int64_t need);
    int readSlicePackHead(bool direct, int timeoutMs);
    int readSlicePackBody(bool direct, int timeoutMs);
    // Whether slices of this pair are kept (else read past and counted).
    bool keepsPair(int channelId, int streamId) const;
    int skipSliceBody(bool direct, int timeoutMs);
    int startNewFrame();
    int emitSliceFrame(std::vector<AVData> &out);

    SafePointer<ITransfer> m_transfer;
    mediaframing::FrameInfo m_frameInfo;
    mediaframing::SliceFrameHeader m_sliceFrameHeader;
    int m_channelId = 0;
    int m_streamId = 0;
    int m_openedChannelId = 0;
    // The slice whose body is being read belongs to a pair without a buffer.
    bool m_skippingSlice = false;
    uint64_t m_droppedSlices = 0;
    MappedBytes m_buffer; // mapped: a session thread's arena would keep it after the connection
    int m_capacity = kReceiveBufferSize;
    int m_fill = 0;
    int m_readPosition = 0;
    bool m_shortRead = false;
    // The last socket read took less than it asked for: the socket was empty after it.
    bool m_drained = false;
    // A batch read found a broken head after good frames: the next read reports it.
    bool m_brokenHeadPending = false;
    int64_t m_pendingPayloadLength = 0;
    int64_t m_pendingFrameInfoLength = 0;
    int m_batchConsumed = 0;
    uint8_t m_sliceHead[mediaframing::kSliceHeadLength] = {};
    int m_sliceState = 0;
    int m_sliceHeadRead = 0;
    int m_sliceLength = 0;
    int m_sliceRead = 0;
    int m_readMode = 1;
    StreamFrameBuffer *m_frameBuffer = nullptr;
    int m_frameFill = 0;
    SliceFrameAssembler m_assembler;
    SlicePackBuffer::TickSource m_ticks = nullptr;
};
