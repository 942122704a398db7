// The live play states and the routing of frames.
#include "media/LiveAVPlayer.h"

// Runs live playback as three states, Stopped, Playing and Paused, with a separate flag for sound,
// and passes frames on to the player by media type. A state changes only after the player calls
// for it have succeeded, so a failed play, pause or stop can be tried again. Frames arriving while
// stopped are dropped, and audio needs the sound flag too.
LiveAVPlayer::LiveAVPlayer()
{
    m_player.setLivePlayFlag(true);
}

int LiveAVPlayer::open()
{
    m_player.setAutoClearQueueFlag(true);
    const int r = m_player.open();
    if (r == 0)
        m_opened = true;
    return r;
}

void LiveAVPlayer::close()
{
    if (m_opened) {
        m_opened = false;
        m_player.close();
    }
    if (m_sound) {
        m_player.closeAudio();
        m_sound = false;
    }
    m_state = Stopped;
}

int LiveAVPlayer::play()
{
    if (m_state == Playing)
        return 0;
    uint8_t live = 0;
    if (m_state == Paused)
        m_player.getLivePlayFlag(&live);
    // Resuming in live mode drops what was queued before the pause, so playback continues with new
    // frames. Without the live flag, the queued frames are kept and played.
    if (m_state == Stopped || live)
        m_player.clearVideoQueue();
    int r = m_player.play();
    if (r != 0)
        return r;
    if (m_sound) {
        if (m_state == Stopped || live)
            m_player.clearAudioQueue();
        r = m_player.playAudio();
        if (r != 0)
            return r;
    }
    m_state = Playing;
    return 0;
}

int LiveAVPlayer::pause()
{
    if (m_state == Paused)
        return 0;
    // Pausing is refused with -6 from Stopped, while a second pause counts as success.
    if (m_state != Playing)
        return -6;
    int r = m_player.pause();
    if (r == 0 && m_sound)
        r = m_player.pauseAudio();
    if (r != 0)
        return r;
    m_state = Paused;
    return 0;
}

int LiveAVPlayer::stop()
{
    if (m_state == Stopped)
        return 0;
    int r = m_player.stop();
    if (r == 0 && m_sound)
        r = m_player.stopAudio();
    if (r != 0)
        return r;
    m_state = Stopped;
    return 0;
}

int LiveAVPlayer::soundOn()
{
    if (m_sound)
        return 0;
    m_sound = true;
    // Emptied before the audio opens, so old samples are not heard.
    int r = m_player.clearAudioQueue();
    if (r == 0)
        r = m_player.openAudio();
    if (r == 0)
        r = m_player.playAudio();
    return r;
}

void LiveAVPlayer::soundOff()
{
    if (m_sound) {
        m_player.closeAudio();
        m_sound = false;
    }
}

int LiveAVPlayer::inputFrame(const AVFrameData &frame)
{
    if (frame.getPackType() != 1)
        return -7;
    AVData data;
    data.setPackType(frame.getPackType());
    data.setMediaType(frame.getMediaType());
    data.setEncoderType(frame.getEncoderType());
    data.setAuxValue1(frame.getAuxValue1());
    data.setSequenceId(frame.getSequenceId());
    data.setFrameType(frame.getFrameType());
    data.setTimeStamp(frame.getTimeStamp());
    data.setTimeStamp2(frame.getTimeStamp2());
    data.setBitRate(frame.getBitRate());
    data.setAuxValue2(frame.getAuxValue2());
    data.setWidth(frame.getWidth());
    data.setHeight(frame.getHeight());
    data.setAuxValue3(frame.getAuxValue3());
    data.setFrameRate(frame.getFrameRate());
    data.setAuxValue4(frame.getAuxValue4());
    data.setAuxValue5(frame.getAuxValue5());
    data.setAuxValue6(frame.getAuxValue6());
    // A frame without a payload is still passed on, with its header fields only.
    if (frame.getData())
        data.setDataPointer(frame.getData(), frame.getDataLength());
    switch (frame.getMediaType()) {
    case 1:
    case 4:
        if (m_state == Stopped)
            return 0;
        // Only -13 reaches the caller; the player's other results are reported as 0.
        return m_player.pushAVData(&data) == -13 ? -13 : 0;
    case 2:
        // The audio push result is ignored, so audio input returns 0 even when dropped.
        if (m_sound && m_state != Stopped)
            m_player.pushAudioData(&data);
        return 0;
    default:
        return -7;
    }
}
