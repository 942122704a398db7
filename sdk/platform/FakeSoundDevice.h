// A fake sound card for tests: while one exists the library's sound devices are
// its own. Tests feed capture PCM, move the play position and read what was
// played; devices can be made to refuse opening or to lose their buffer.
#ifndef MORVANE_PLATFORM_FAKESOUNDDEVICE_H
#define MORVANE_PLATFORM_FAKESOUNDDEVICE_H

#include "platform/SoundDevice.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

class FakeSoundCard
{
public:
    struct State
    {
        std::mutex lock;
        std::condition_variable captured;
        // playback
        bool playbackRefuses = false;
        int playbackOpens = 0;
        bool playbackOpen = false;
        bool started = false;
        int periodBytes = 0, periods = 0;
        std::string pending; // written, not yet played
        std::string played;  // everything played so far
        bool lost = false;
        int loseNextWrites = 0;
        int recovers = 0;
        // capture
        bool captureRefuses = false;
        int captureOpens = 0;
        bool captureOpen = false;
        bool capturing = false;
        std::string microphone; // fed, not yet read
    };

    FakeSoundCard();  // installs itself as the library's sound devices
    ~FakeSoundCard(); // restores ALSA
    FakeSoundCard(const FakeSoundCard &) = delete;
    FakeSoundCard &operator=(const FakeSoundCard &) = delete;

    // Plays bytes of what is pending; playing past its end is an underrun.
    void advance(int bytes);
    std::string played();
    int pendingBytes();
    void feedMicrophone(const std::string &pcm);
    int microphoneLeft();
    void refusePlayback(bool refuse);
    void refuseCapture(bool refuse);
    void loseNextWrites(int count);
    bool playbackOpen();
    bool captureOpen();
    int playbackOpens();
    int captureOpens();
    int recovers();

private:
    std::shared_ptr<State> m_state;
};

#endif
