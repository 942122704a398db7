// The audio player: frames decoded by the codec of their codec code into a
// PCM queue (12000 bytes, growing once to 15360), moved to the playback device
// by the refill thread.
#ifndef MORVANE_MEDIA_AUDIOPLAYER_H
#define MORVANE_MEDIA_AUDIOPLAYER_H

#include "base/ZQThread.h"
#include "domain/records/StreamFormatRecords.h"
#include "media/AudioCodec.h"
#include "media/DirectSoundPlayDevice.h"
#include "media/IAudioPlayer.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class DirectSoundAudioPlayer;

// The refill thread: one refill step after another while its stop flag is clear.
class AudioPlayThread : public ZQThread
{
public:
    explicit AudioPlayThread(DirectSoundAudioPlayer *owner) : m_owner(owner) {}
    ~AudioPlayThread() override;
    // 0, -11 when it runs, -12 when it cannot start.
    int startPlaying();
    void stopPlaying();
    void setOptionValue(int v) { m_optionValue = v; }
    int run() override;

private:
    DirectSoundAudioPlayer *m_owner;
    std::atomic<bool> m_stop{true};
    int m_optionValue = 0;
};

class DirectSoundAudioPlayer
{
public:
    static constexpr int kQueueCapacity = 12000, kQueueLimit = 15360, kDecodeCapacity = 102400;
    static constexpr int kRefillBlock = 1000;

    DirectSoundAudioPlayer();
    ~DirectSoundAudioPlayer();

    void setOptionFlag(int v) { m_optionFlag = static_cast<bool>(v & 0xFF); }
    void setAudioInfo(const AudioInfo &info) { m_info = info; }
    // The audio description: as set, until open sets the playback format fields in it.
    const AudioInfo &audioInfo() const { return m_info; }
    void setOptionValue(int v) { m_thread.setOptionValue(v); }
    int open();
    void close();
    int play();
    int pause();
    int stop();
    int setVolume(int percent);
    int getVolume(int *percent);
    void clear();
    int inputData(AVData *frame);
    bool isEmpty() const { return m_queued.load() == 0; }
    bool isFull() const { return m_queued.load() >= kQueueCapacity; }
    void setChannelMode(int mode) { m_channelMode = mode; }
    int getChannelMode() const { return m_channelMode; }

    // One refill step; true when the thread should pause 10 ms before the next.
    bool refillStep();
    bool opened() const { return m_opened.load(); }
    int queuedBytes() const { return m_queued.load(); }
    int currentCodec() const { return m_codec; }
    DirectSoundPlayDevice &device() { return m_device; }
    bool refilling() { return m_thread.isRunning(); }

private:
    AudioInfo m_info;
    bool m_optionFlag = false;
    std::atomic<bool> m_opened{false};
    int m_grownSize = 0;
    std::vector<char> m_queue;
    std::atomic<int> m_queued{0};
    std::mutex m_queueLock;
    DirectSoundPlayDevice m_device;
    AudioPlayThread m_thread;
    int m_codec = 101;
    SafePointer<IAudioDecoder> m_decoder;
    std::vector<char> m_decodeBuffer;
    int m_channelMode = 1;
};

class AudioPlayer : public IAudioPlayer
{
public:
    AudioPlayer() = default;
    void setOptionFlag(int32_t value) override { m_player.setOptionFlag(value); }
    void setAudioInfo(const AudioInfo &info) override { m_player.setAudioInfo(info); }
    void setOptionValue(int32_t value) override { m_player.setOptionValue(value); }
    void setExtraOption(int32_t) override {}
    int open() override { return m_player.open(); }
    void close() override { m_player.close(); }
    int play() override { return m_player.play(); }
    int pause() override { return m_player.pause(); }
    int stop() override { return m_player.stop(); }
    int setVolume(int32_t volume) override { return m_player.setVolume(volume); }
    int getVolume(int32_t *volume) override { return m_player.getVolume(volume); }
    void clear() override { m_player.clear(); }
    int inputData(AVData *frame) override { return m_player.inputData(frame); }
    bool isEmpty() override { return m_player.isEmpty(); }
    bool isFull() override { return m_player.isFull(); }
    void setChannelMode(int32_t mode) override { m_player.setChannelMode(mode); }
    int32_t getChannelMode() override { return m_player.getChannelMode(); }

    DirectSoundAudioPlayer &player() { return m_player; }

private:
    DirectSoundAudioPlayer m_player;
};

#endif
