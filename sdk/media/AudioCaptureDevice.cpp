// The microphone: block reads, encoding, frame numbering and time stamps.
#include "media/AudioCaptureDevice.h"

#include "base/TimeValue.h"

namespace {
int64_t tickMicroseconds()
{
    const TimeValue now = TimeValue::now();
    return static_cast<int64_t>(now.seconds()) * 1000000 + now.microseconds();
}
} // namespace

AudioCaptureDevice::AudioCaptureDevice() : m_output(kOutputCapacity), m_clock(tickMicroseconds) {}

AudioCaptureDevice::~AudioCaptureDevice()
{
    close();
}

bool AudioCaptureDevice::open()
{
    SafePointer<IAudioEncoder> encoder;
    if (!createAudioEncoder(m_codec, encoder))
        return false;
    m_encoder = encoder;
    m_encoder->init();
    m_encoder->open();
    std::unique_ptr<ISoundCapture> device = sounddevice::createCapture();
    if (!device || !device->open(m_blockSize, kBlocks) || !device->start())
        return false;
    m_block.assign(static_cast<size_t>(m_blockSize), 0);
    m_device = std::move(device);
    return true;
}

bool AudioCaptureDevice::readFrame(AVData &frame)
{
    if (!m_device)
        return false;
    if (m_device->read(m_block.data(), m_blockSize, kWaitMs) != m_blockSize)
        return false;
    int n = 0;
    if (!m_encoder->encode(m_block.data(), m_blockSize, m_output.data(), kOutputCapacity, &n))
        return false;
    if (m_firstFrame) {
        m_nextTimeStamp = m_clock();
        m_firstFrame = false;
    } else {
        // One block of 16-bit samples at 8000 per second.
        m_nextTimeStamp += static_cast<int64_t>(m_blockSize) * 1000000 / 16000;
    }
    m_outputLength = n;
    frame.setDataPointer(reinterpret_cast<uint8_t *>(m_output.data()), m_outputLength);
    frame.setDataLength(m_outputLength);
    frame.setEncoderType(m_codec);
    frame.setMediaType(2);
    frame.setPackType(1);
    frame.setTimeStamp(m_nextTimeStamp);
    frame.setSequenceId(m_sequence++);
    return true;
}

void AudioCaptureDevice::close()
{
    if (m_device) {
        m_device->stop();
        m_device->close();
    }
    m_device.reset();
}
