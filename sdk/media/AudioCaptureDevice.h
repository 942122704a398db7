// The talk microphone: blocks of S16_LE mono 8000 Hz PCM read from the sound
// capture device, each encoded by the codec of the codec code into one audio
// frame that points into the device's own output buffer.
#ifndef MORVANE_MEDIA_AUDIOCAPTUREDEVICE_H
#define MORVANE_MEDIA_AUDIOCAPTUREDEVICE_H

#include "domain/records/AVData.h"
#include "media/AudioCodec.h"
#include "platform/SoundDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class AudioCaptureDevice
{
public:
    static constexpr int kBlocks = 6, kOutputCapacity = 2048, kWaitMs = 10;
    using Clock = std::function<int64_t()>; // microseconds

    AudioCaptureDevice();
    ~AudioCaptureDevice();
    AudioCaptureDevice(const AudioCaptureDevice &) = delete;
    AudioCaptureDevice &operator=(const AudioCaptureDevice &) = delete;

    void setCodec(int codec) { m_codec = codec; }
    int codec() const { return m_codec; }
    void setBlockSize(int bytes) { m_blockSize = bytes; }
    int blockSize() const { return m_blockSize; }
    // The clock of the first frame's time stamp (the tick time by default).
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Creates the encoder (false at once for a code without one), then opens
    // and starts the capture device.
    bool open();
    // Waits up to 10 ms for one block; true with the encoded frame.
    bool readFrame(AVData &frame);
    void close();
    bool isOpen() const { return m_device != nullptr; }

private:
    bool m_firstFrame = true;
    int64_t m_nextTimeStamp = 0;
    int m_sequence = 0;
    int m_blockSize = 480;
    SafePointer<IAudioEncoder> m_encoder;
    int m_codec = 101;
    std::vector<char> m_output;
    int m_outputLength = 0;
    std::vector<char> m_block;
    std::unique_ptr<ISoundCapture> m_device;
    Clock m_clock;
};

#endif
