#include "media/DecodeTsToAVData.h"

#include "media/FrameCopy.h"
#include "media/Mpeg2TSBuffer.h"
#include "services/SDK_RecordDataController.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {
constexpr int kQueueFull = -13;
// decodeFrame: a playback control came after the block was read; its frames are not queued.
constexpr int kStale = -20;
constexpr int kPauseMs = 50;
constexpr int kQueueLooks = 7;
constexpr int kRepeatedPushes = 3;
// A turn that finds the queue at its reading limit waits this long before the next look, so
// that a slow reader does not make the thread spin.
constexpr int kIdleMs = 5;
} // namespace

DecodeTsToAVData::DecodeTsToAVData()
    : m_carry(2 * kPacketSize, 0),
      m_thread(new GThread(function<int>(bind_funcobj(&DecodeTsToAVData::turn, this)), "decoderTs",
                           function<int>(noOpCallback), function<int>(noOpCallback))),
      m_block(kReadBlockSize, 0),
      m_sleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); })
{
}

DecodeTsToAVData::~DecodeTsToAVData()
{
    stop();
}

int DecodeTsToAVData::setController(SDK_RecordDataController *controller)
{
    if (controller == nullptr)
        return -4;
    m_controller = controller;
    return 0;
}

int DecodeTsToAVData::probe()
{
    if (m_controller == nullptr)
        return -4;
    while (queuedFrames() == 0 && m_bytesRead < kProbeBytes) {
        if (turn() < 0)
            break; // the data ended
    }
    if (queuedFrames() > 0)
        return 0;
    if (m_bytesRead == 0)
        return m_readError < 0 ? m_readError : kNoRecordData;
    if (!m_demux || !m_demux->sawProgram())
        return kNotATransportStream;
    return kNoFrame;
}

int DecodeTsToAVData::start()
{
    return m_thread->start() ? 0 : -12;
}

void DecodeTsToAVData::stop()
{
    m_thread->stop();
}

bool DecodeTsToAVData::isRunning()
{
    return m_thread->isRunning();
}

int DecodeTsToAVData::readFrame(AVData &out, std::unique_ptr<uint8_t[]> &payload)
{
    ScopedMutexLock lock(&m_queueLock, __FILE__, __LINE__);
    if (m_queue.empty())
        return -14;
    Queued &front = m_queue.front();
    copyFrameFields(front.record, out);
    if (front.payload)
        out.setDataPointer(front.payload.get(), front.record.getDataLength());
    else
        out.setDataLength(0);
    payload = std::move(front.payload);
    m_queue.pop_front();
    return 0;
}

void DecodeTsToAVData::clearFrames()
{
    ScopedMutexLock lock(&m_queueLock, __FILE__, __LINE__);
    m_queue.clear();
}

int DecodeTsToAVData::queuedFrames()
{
    ScopedMutexLock lock(&m_queueLock, __FILE__, __LINE__);
    return static_cast<int>(m_queue.size());
}

int DecodeTsToAVData::turn()
{
    if (queuedFrames() >= kReadBelow) {
        m_sleep(kIdleMs);
        return 0;
    }
    if (m_controller == nullptr)
        return -1;
    // After a playback control the bytes held and the demultiplexer's pending unit belong to
    // the old position: they are dropped, so that no stale frame comes before the new ones.
    const int generation = m_controller->generation();
    if (generation != m_generation)
        resetPosition(generation);
    int r;
    if (!m_accept) {
        // Bytes of an earlier block are still held back: they go first, and no new block is
        // read until they are through (a block read now would be dropped).
        r = work();
    } else {
        std::memset(m_block.data(), 0, m_block.size());
        const int n = m_controller->read(m_block.data(), static_cast<int>(m_block.size()));
        if (n <= 0) {
            m_readError = n;
            finishData();
            return -1;
        }
        m_bytesRead += n;
        // A control that came between the look above and the read: the block is of its position.
        if (const int read = m_controller->readGeneration(); read != m_generation)
            resetPosition(read);
        r = push(m_block.data(), n);
    }
    for (int i = 0; i < kRepeatedPushes && r == kQueueFull; ++i) {
        m_sleep(kPauseMs);
        r = work();
    }
    return 0;
}

void DecodeTsToAVData::resetPosition(int generation)
{
    m_generation = generation;
    m_held = 0;
    m_readPos = 0;
    m_accept = true;
    m_demux.reset();
}

int DecodeTsToAVData::push(const uint8_t *bytes, int length)
{
    if (bytes == nullptr || length <= 0)
        return -8;
    if (m_accept) {
        m_readPos = 0;
        const int room = static_cast<int>(m_carry.size()) - m_held;
        if (room <= length)
            m_carry.resize(m_carry.size() + 2 * size_t(length - room));
        std::memcpy(m_carry.data() + m_held, bytes, length);
        m_held += length;
    }
    return work();
}

int DecodeTsToAVData::work()
{
    while (m_readPos < m_held) {
        const int remaining = m_held - m_readPos;
        if (remaining < kPacketSize) {
            std::memmove(m_carry.data(), m_carry.data() + m_readPos, remaining);
            m_held = remaining;
            m_readPos = 0;
            m_accept = true;
            return 0;
        }
        int consumed = 0;
        const int r = decodeFrame(m_carry.data() + m_readPos, remaining, consumed);
        if (r == kStale) {
            // The rest of the block is of the old position too; the next turn starts afresh.
            m_held = 0;
            m_readPos = 0;
            m_accept = true;
            return 0;
        }
        if (r >= 0) {
            // A frame may come out of bytes consumed before (its unit ended at the next unit
            // start); with no frame and nothing consumed a packet is given up rather than
            // looping on it.
            m_readPos += (consumed > 0 || r == 1) ? consumed : kPacketSize;
            continue;
        }
        m_readPos += consumed;
        if (m_readPos >= m_held) {
            m_held = 0;
            m_readPos = 0;
            m_accept = true;
            return 0;
        }
        if (consumed != 0) {
            std::memmove(m_carry.data(), m_carry.data() + m_readPos, m_held - m_readPos);
            m_held -= m_readPos;
            m_readPos = 0;
        }
        m_accept = false;
        return kQueueFull;
    }
    m_held = 0;
    m_readPos = 0;
    m_accept = true;
    return 0;
}

void DecodeTsToAVData::finishData()
{
    if (!m_demux || !m_accept)
        return;
    // A packet cut short that goes on a unit (no unit start in its head) ends in the middle of
    // that unit: the unit is cut and gives no frame. Any other end leaves the unit in progress
    // whole; one whose PES packet length is known is taken only when that length is all there.
    if (m_held >= 2 && m_carry[0] == 0x47 && (m_carry[1] & 0x40) == 0)
        return;
    AVData record;
    if (m_demux->endTSStream(record) == 0)
        queueFrame(record);
}

int DecodeTsToAVData::decodeFrame(const uint8_t *bytes, int length, int &consumed)
{
    if (!m_demux)
        m_demux = std::make_unique<Mpeg2TSBuffer>();
    AVData record;
    const int r = m_demux->parseTSStream(bytes, length, consumed, record);
    // Only complete frames are queued: a pass that ended without one holds no frame of its own.
    if (r != 0)
        return 0;
    return queueFrame(record);
}

int DecodeTsToAVData::queueFrame(const AVData &record)
{
    for (int look = 1; look <= kQueueLooks; ++look) {
        {
            ScopedMutexLock lock(&m_queueLock, __FILE__, __LINE__);
            // Checked under the queue lock: a control raises the generation before it empties
            // the queue, so a frame of the old position is either refused here or emptied there.
            if (m_controller != nullptr && m_controller->generation() != m_generation)
                return kStale;
            if (static_cast<int>(m_queue.size()) < kQueueCapacity) {
                m_queue.emplace_back();
                Queued &q = m_queue.back();
                copyFrameFields(record, q.record);
                const int n = record.getDataLength();
                if (n > 0 && record.getData() != nullptr) {
                    q.payload.reset(new uint8_t[n]);
                    std::memcpy(q.payload.get(), record.getData(), n);
                    q.record.setDataPointer(q.payload.get(), n);
                }
                return 1;
            }
        }
        if (look < kQueueLooks)
            m_sleep(kPauseMs);
    }
    return kQueueFull;
}
