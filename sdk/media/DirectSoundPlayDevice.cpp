// The playback device: blocks, silence, gain and lost-buffer recovery.
#include "media/DirectSoundPlayDevice.h"

#include <cmath>
#include <cstring>

// Turns sample data into fixed-size blocks for a playback device that exists only after a
// successful initDSound and until cleanup; without it, writes and controls return false and byte
// counts are 0. The block size must be set before initDSound, which sizes the device and the
// staging block from it. Volume is applied in that staging block, so a change is heard from the
// next block written.
void DirectSoundPlayDevice::setFormat(const AudioInfo &info)
{
    m_info = info;
}

bool DirectSoundPlayDevice::initDSound()
{
    cleanup();
    std::unique_ptr<ISoundPlayback> device = sounddevice::createPlayback();
    if (!device || !device->open(m_blockSize, kBlocks)) {
        sounddevice::log("initDSound createSecondaryBuffer Error\n");
        return false;
    }
    if (!device->start()) {
        sounddevice::log("initDSound IDirectSoundBuffer_Play Error\n");
        return false;
    }
    m_block.assign(static_cast<size_t>(m_blockSize), 0);
    // Stored only once open and start have both worked, so after a failure exists() is false.
    m_device = std::move(device);
    return true;
}

int DirectSoundPlayDevice::pendingBytes()
{
    return m_device ? m_device->delayBytes() : 0;
}

int DirectSoundPlayDevice::freeBytes()
{
    return m_device ? m_device->roomBytes() : 0;
}

bool DirectSoundPlayDevice::writeBlock(const char *data, int length)
{
    if (!m_device)
        return false;
    // Clearing first turns the tail of a short block into silence; null data or length 0 gives a
    // whole silent block.
    std::memset(m_block.data(), 0, m_block.size());
    const int n = data && length > 0 ? std::min(length, m_blockSize) : 0;
    const int volume = m_volume.load();
    if (n > 0 && volume == 0) {
        std::memcpy(m_block.data(), data, static_cast<size_t>(n));
    } else if (n > 0) {
        // Hundredths of a decibel over 2000 is the amplitude exponent: -2000 gives 0.1, so a
        // sample of 1000 becomes 100. Volume never exceeds 0, so the product fits 16 bits.
        const double gain = std::pow(10.0, volume / 2000.0);
        const auto *in = reinterpret_cast<const uint8_t *>(data);
        for (int i = 0; i + 1 < n; i += 2) {
            const auto s = static_cast<int16_t>(in[i] | (in[i + 1] << 8));
            const auto g = static_cast<int16_t>(std::lround(s * gain));
            m_block[i] = static_cast<char>(g & 0xFF);
            m_block[i + 1] = static_cast<char>((g >> 8) & 0xFF);
        }
    }
    int rc = m_device->write(m_block.data(), m_blockSize);
    if (rc == ISoundPlayback::kLost) {
        if (!m_device->recover(rc))
            return false;
        rc = m_device->write(m_block.data(), m_blockSize);
    }
    return rc == 0;
}

bool DirectSoundPlayDevice::play()
{
    return m_device && m_device->start();
}

bool DirectSoundPlayDevice::pause()
{
    return m_device && m_device->stop();
}

void DirectSoundPlayDevice::cleanup()
{
    if (m_device)
        m_device->close();
    m_device.reset();
}

bool DirectSoundPlayDevice::setVolume(int centibels)
{
    if (!m_device || centibels < kMinVolume || centibels > kMaxVolume)
        return false;
    m_volume.store(centibels);
    return true;
}
