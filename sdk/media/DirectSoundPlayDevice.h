// The audio player's output: six periods of one block each on the sound
// playback device, written block by block (silence without data), with the
// volume kept in hundredths of a decibel and applied to the written samples.
#ifndef MORVANE_MEDIA_DIRECTSOUNDPLAYDEVICE_H
#define MORVANE_MEDIA_DIRECTSOUNDPLAYDEVICE_H

#include "domain/records/StreamFormatRecords.h"
#include "platform/SoundDevice.h"

#include <atomic>
#include <memory>
#include <vector>

class DirectSoundPlayDevice
{
public:
    static constexpr int kBlocks = 6;
    static constexpr int kMinVolume = -10000, kMaxVolume = 0;

    void setFormat(const AudioInfo &info);
    void setBlockSize(int bytes) { m_blockSize = bytes; }
    int blockSize() const { return m_blockSize; }
    // Opens the playback device for kBlocks blocks and starts it; false (with the
    // device's reason in the library log) when it cannot be set up.
    bool initDSound();
    bool exists() const { return m_device != nullptr; }
    // Bytes written and not yet played; bytes that can be written now.
    int pendingBytes();
    int freeBytes();
    // Writes one block: up to a block of data, the rest silence; a lost buffer is
    // recovered and the block written again.
    bool writeBlock(const char *data, int length);
    bool play();
    bool pause();
    void cleanup();
    // Volume in hundredths of a decibel, kMinVolume to kMaxVolume (others refused).
    bool setVolume(int centibels);
    int volume() const { return m_volume.load(); }

private:
    AudioInfo m_info;
    int m_blockSize = 480;
    std::unique_ptr<ISoundPlayback> m_device;
    std::vector<char> m_block;
    std::atomic<int> m_volume{0};
};

#endif
