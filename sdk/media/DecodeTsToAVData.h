#pragma once
// The recorded-data reader: its thread "decoderTs" pulls blocks of a record-by-date playback's
// transport stream from the record data controller, demultiplexes them in 188-byte packets
// (Mpeg2TSBuffer) and queues every complete frame with its own payload copy; the caller takes
// frames out one at a time. Reading pauses while more than 50 frames wait; the queue holds 150.

#include "base/GThread.h"
#include "base/SafePointer.h"
#include "base/ZQMutex.h"
#include "domain/records/AVData.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class Mpeg2TSBuffer;
class SDK_RecordDataController;

class DecodeTsToAVData
{
public:
    static constexpr int kPacketSize = 188;
    static constexpr int kQueueCapacity = 150;
    static constexpr int kReadBelow = 51;
    static constexpr int kReadBlockSize = 10240 * kPacketSize;
    static constexpr int64_t kProbeBytes = 8 * int64_t(kReadBlockSize);
    static constexpr int kNoRecordData = -728;
    static constexpr int kNotATransportStream = -717;
    static constexpr int kNoFrame = -719;
    using Sleeper = std::function<void(int milliseconds)>;

    DecodeTsToAVData();
    ~DecodeTsToAVData();
    DecodeTsToAVData(const DecodeTsToAVData &) = delete;
    DecodeTsToAVData &operator=(const DecodeTsToAVData &) = delete;

    // -4 for null; else 0.
    int setController(SDK_RecordDataController *controller);
    // Reads the playback's first bytes on the caller's thread, before start, until a frame is
    // queued: 0. A playback it cannot play is refused: the controller's error when its first
    // read failed, -728 when no bytes came, -717 when they
    // are no transport stream, -719 when they are one without a frame this reader gives (no
    // video I frame with an information block: another program's recording, or one cut before
    // its first frame ended). At most kProbeBytes are read.
    int probe();
    // 0, or -12 when the thread does not start.
    int start();
    // Stops the thread after its turn in progress.
    void stop();
    bool isRunning();
    // -14 when the queue is empty (out untouched); else the oldest frame: every field, its
    // payload pointer into payload, which passes to the caller.
    int readFrame(AVData &out, std::unique_ptr<uint8_t[]> &payload);
    // Frees every queued frame.
    void clearFrames();
    int queuedFrames();

    // The thread's work, callable directly by tests: one turn, and one push of bytes.
    int turn();
    int push(const uint8_t *bytes, int length);
    // The data has ended: the unit in progress is the last frame and is queued, unless the data
    // ended inside a packet that goes on with a unit (the unit is cut, and dropped).
    void finishData();
    // Replaces the 50 ms pauses (tests).
    void setSleeper(const Sleeper &sleeper) { m_sleep = sleeper; }

private:
    struct Queued
    {
        AVData record;
        std::unique_ptr<uint8_t[]> payload;
    };
    int work();
    int decodeFrame(const uint8_t *bytes, int length, int &consumed);
    // 1 when the frame was queued, kQueueFull, or kStale (a control came after its bytes).
    int queueFrame(const AVData &record);
    // Forgets the bytes held and the demultiplexer's pending unit: they belong to an old position.
    void resetPosition(int generation);

    bool m_accept = true;
    std::vector<uint8_t> m_carry;
    int m_held = 0;
    int m_readPos = 0;
    std::unique_ptr<Mpeg2TSBuffer> m_demux;
    std::deque<Queued> m_queue;
    ZQMutex m_queueLock;
    SafePointer<GThread> m_thread;
    std::vector<uint8_t> m_block;
    SDK_RecordDataController *m_controller = nullptr;
    int m_generation = 0;
    int64_t m_bytesRead = 0;
    int m_readError = 0; // of the read that ended the data, when it failed
    Sleeper m_sleep;
};
