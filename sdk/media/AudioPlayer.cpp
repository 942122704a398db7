// The audio player: codec switching, the PCM queue rules, the refill step and
// its thread.
#include "media/AudioPlayer.h"

#include "base/TimeValue.h"

#include <cstring>

AudioPlayThread::~AudioPlayThread()
{
    stopPlaying();
}

int AudioPlayThread::startPlaying()
{
    if (isRunning())
        return -11;
    m_stop.store(false);
    if (start() != 0) {
        m_stop.store(true);
        return -12;
    }
    return 0;
}

void AudioPlayThread::stopPlaying()
{
    m_stop.store(true);
    if (isRunning())
        stop();
}

int AudioPlayThread::run()
{
    notifyStarted();
    while (!m_stop.load()) {
        if (!m_owner || m_owner->refillStep())
            sleepFor(TimeValue(0, 10000));
    }
    return 0;
}

DirectSoundAudioPlayer::DirectSoundAudioPlayer()
    : m_queue(kQueueCapacity), m_thread(this), m_decodeBuffer(kDecodeCapacity)
{
}

DirectSoundAudioPlayer::~DirectSoundAudioPlayer()
{
    close();
}

int DirectSoundAudioPlayer::open()
{
    m_info.setSamplesPerSec(8000);
    m_info.setBitsPerSample(16);
    m_info.setFormatTag(1);
    m_info.setChannels(1);
    m_info.setAvgBytesPerSec(16000);
    m_info.setBlockAlign(2);
    m_info.setCBSize(0);
    m_device.setFormat(m_info);
    m_device.setBlockSize(kRefillBlock);
    if (!m_device.initDSound()) {
        m_device.cleanup();
        return -605;
    }
    m_opened.store(true);
    return 0;
}

void DirectSoundAudioPlayer::close()
{
    if (!m_opened.load())
        return;
    m_thread.stopPlaying();
    m_device.cleanup();
    clear();
    m_opened.store(false);
}

int DirectSoundAudioPlayer::play()
{
    if (!m_opened.load())
        return 0;
    if (!m_device.play())
        sounddevice::log("initDSound IDirectSoundBuffer_Play Error\n");
    m_thread.startPlaying();
    return 0;
}

int DirectSoundAudioPlayer::pause()
{
    if (!m_opened.load())
        return 0;
    m_thread.stopPlaying();
    if (!m_device.pause())
        sounddevice::log("IDirectSoundBuffer_Pause Error\n");
    return 0;
}

int DirectSoundAudioPlayer::stop()
{
    pause();
    clear();
    return 0;
}

int DirectSoundAudioPlayer::setVolume(int percent)
{
    if (m_opened.load() && m_device.exists())
        m_device.setVolume(static_cast<int>((1.0 - percent / 100.0) * -10000.0));
    return 0;
}

int DirectSoundAudioPlayer::getVolume(int *percent)
{
    if (!m_opened.load() || !percent)
        return 0;
    *percent = 0;
    if (m_device.exists())
        *percent = static_cast<int>((1.0 - m_device.volume() / -10000.0) * 100.0);
    return 0;
}

void DirectSoundAudioPlayer::clear()
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    m_queued.store(0);
}

int DirectSoundAudioPlayer::inputData(AVData *frame)
{
    if (!m_opened.load() || !frame)
        return 0;
    if (frame->getEncoderType() != m_codec || !m_decoder.get()) {
        sounddevice::log("Now EncoderType:%d\n", frame->getEncoderType());
        SafePointer<IAudioDecoder> made;
        if (!createAudioDecoder(frame->getEncoderType(), made) || !made.get())
            return -1;
        m_decoder = made;
        m_decoder->open();
        m_codec = frame->getEncoderType();
    }
    const char *payload = nullptr;
    int length = 0;
    const int total = frame->getData() ? frame->getDataLength() : 0;
    if (total > 0) {
        const char *data = reinterpret_cast<const char *>(frame->getData());
        if (frame->getAuxValue3() == 1) { // channel flag: the channel mode picks a half
            if (m_channelMode == 1)
                payload = data, length = total / 2;
            else if (m_channelMode == 2)
                payload = data + total / 2, length = total / 2;
            else if (m_channelMode == 0)
                payload = data, length = total;
        } else {
            payload = data, length = total;
        }
    }
    int n = 0;
    if (!m_decoder->decode(payload, length, m_decodeBuffer.data(), kDecodeCapacity, &n) || n < 0)
        return -1;
    std::lock_guard<std::mutex> hold(m_queueLock);
    const int queued = m_queued.load();
    if (queued + n > kQueueLimit)
        return -13;
    if (queued + n > kQueueCapacity && queued + n > m_grownSize) {
        const int size = std::min(2 * (queued + n), kQueueLimit);
        m_queue.resize(static_cast<size_t>(size));
        m_grownSize = size;
    }
    std::memcpy(m_queue.data() + queued, m_decodeBuffer.data(), static_cast<size_t>(n));
    m_queued.store(queued + n);
    return 0;
}

bool DirectSoundAudioPlayer::refillStep()
{
    if (!m_opened.load())
        return false;
    const int block = kRefillBlock;
    if (m_queued.load() < block) {
        if (m_device.pendingBytes() < block)
            m_device.writeBlock(nullptr, 0);
        return true;
    }
    const int room = m_device.freeBytes();
    std::lock_guard<std::mutex> hold(m_queueLock);
    const int queued = m_queued.load();
    const int k = std::min(queued, room) / block;
    if (k <= 0)
        return true;
    for (int i = 0; i < k; ++i)
        m_device.writeBlock(m_queue.data() + i * block, block);
    std::memmove(m_queue.data(), m_queue.data() + k * block, static_cast<size_t>(queued - k * block));
    m_queued.store(queued - k * block);
    return false;
}
