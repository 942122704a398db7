// LiveAVPlayer: the play state machine (stopped, paused, playing) with sound on
// or off, routing incoming frames by media type to the video or audio player.
#ifndef MORVANE_MEDIA_LIVEAVPLAYER_H
#define MORVANE_MEDIA_LIVEAVPLAYER_H

#include "media/AVPlayer.h"

class LiveAVPlayer
{
public:
    static constexpr int Stopped = 1, Paused = 2, Playing = 3;

    LiveAVPlayer();

    int open();
    void close();
    int play();
    int pause();
    int stop();
    int soundOn();
    // Closes the audio player when sound is on.
    void soundOff();
    // 0, -7 for another pack format or media type, -13 when the video queue is full.
    int inputFrame(const AVFrameData &frame);

    AVPlayer &avPlayer() { return m_player; }
    int playState() const { return m_state; }
    bool isOpened() const { return m_opened; }
    bool soundFlag() const { return m_sound; }

private:
    AVPlayer m_player;
    std::atomic<int> m_state{Stopped};
    bool m_opened = false;
    std::atomic<bool> m_sound{false};
};

#endif
