#pragma once
// Fetches the recorded data of one channel and time segment for playback by date: asks for the
// playback on the login session (15015, closed with 15017), ties it to a data session of its
// own through a data channel id, and pulls the bytes over that session (15019) in requests of
// the caller's size; seek and the two further controls (15022, 15023, 15024) and the data
// keep-alive (13011) go on the data session too.

#include "base/SafePointer.h"
#include "base/ZQMutex.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKSession.h"
#include "services/BaseController.h"

#include <atomic>
#include <cstdint>

class SDK_RecordDataController : public BaseController
{
public:
    static constexpr int kDataTimeoutMs = 3000;

    SDK_RecordDataController();
    ~SDK_RecordDataController() override;

    // -505 when open; the data channel's or 15015's error; else 0 with the consumer id kept.
    int open(int channel, const RecordTimeSegment &segment, int mode);
    // Sends 15017 when open (its result is not looked at); always 0.
    int close();
    // The bytes of the next pack copied to buffer: their count, -10 when the pack is larger
    // than size (nothing copied), -501 without a pack, or the exchange's error. Virtual so that
    // a reader can be fed from elsewhere.
    virtual int read(uint8_t *buffer, int size);
    int seek(int timeOffset);
    int ctrl2();
    int ctrl3();
    int ctrl3At(int timeStamp);
    // -503 when closed; else 13011 sent without waiting.
    int keepAlive();

    bool isOpen() const { return m_open; }
    // Raised by every playback control (seek, ctrl2, ctrl3): bytes read before it belong to the
    // old position.
    int generation() const { return m_generation; }
    // The generation the last read ran under: its bytes belong to that position.
    int readGeneration() const { return m_readGeneration; }
    int consumerId() const { return m_consumerId; }

protected:
    // Called by read (under the data lock) before it asks for the bytes.
    void noteRead() { m_readGeneration = m_generation.load(); }

private:
    std::atomic<bool> m_open{false};
    std::atomic<int> m_consumerId{0};
    std::atomic<int> m_generation{0};
    std::atomic<int> m_readGeneration{0};
    int m_dataTimeoutMs = kDataTimeoutMs;
    SafePointer<SDKSession> m_dataSession;
    ZQMutex m_controlLock;
    ZQMutex m_dataLock;
    SafePointer<ICommandHeadParser> m_headParser;
};
