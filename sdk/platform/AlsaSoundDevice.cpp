// The sound devices over ALSA: blocking-free period I/O on a named PCM, ALSA's
// own messages routed to the library log instead of the host's standard error.
#include "platform/DebuggerOutput.h"
#include "platform/SoundDevice.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Carries S16_LE mono PCM between the callers and ALSA without blocking transfers, in one playback
// and one capture class. Both open through openPcm, which routes ALSA's messages to the log,
// negotiates the hardware parameters and returns a handle that the calling object then owns and
// closes. Sizes cross the interface in bytes and reach ALSA in frames of two bytes. A failed
// playback write is followed by the caller's recover, while capture recovers inside read. Neither
// class holds a lock, so the calls on one object must come one at a time.
void alsaErrorHandler(const char *file, int line, const char *function, int err, const char *fmt, ...)
{
    // A longer message is cut to 511 characters and the terminator.
    char text[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    sounddevice::log("ALSA %s:%d %s: %s%s%s\n", file, line, function, text, err ? ": " : "", err ? snd_strerror(err) : "");
}

void installErrorHandler()
{
    // ALSA's handler is process-wide, so it is set once however many devices open, even when two
    // threads open their first together.
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(alsaErrorHandler); });
}

// Opens and sets up pcm for S16_LE mono 8000 Hz in periods of periodBytes.
snd_pcm_t *openPcm(const std::string &name, snd_pcm_stream_t stream, int periodBytes, int periods)
{
    installErrorHandler();
    const char *what = stream == SND_PCM_STREAM_PLAYBACK ? "playback" : "capture";
    snd_pcm_t *pcm = nullptr;
    // SND_PCM_NONBLOCK keeps the open from waiting for a busy device and makes later transfers
    // return -EAGAIN instead of blocking, which write and read count on.
    int rc = snd_pcm_open(&pcm, name.c_str(), stream, SND_PCM_NONBLOCK);
    if (rc < 0) {
        sounddevice::log("sound %s device \"%s\" does not open: %s\n", what, name.c_str(), snd_strerror(rc));
        return nullptr;
    }
    snd_pcm_hw_params_t *hw;
    snd_pcm_hw_params_alloca(&hw);
    // ALSA counts frames, here one 16-bit sample each: 320 bytes in 4 periods ask for a period of
    // 160 frames and a buffer of 640.
    snd_pcm_uframes_t period = static_cast<snd_pcm_uframes_t>(periodBytes / 2);
    snd_pcm_uframes_t buffer = period * static_cast<snd_pcm_uframes_t>(periods);
    unsigned rate = 8000;
    // Names the request about to be made, so that the one log line below can tell which was
    // refused.
    const char *step = "hw params";
    // The order matters: the first call fills hw with all the device can do and each later one
    // narrows it. Only the last, snd_pcm_hw_params, applies the choice to the device, and it
    // leaves the stream prepared. The chain ends at the first negative rc.
    if ((rc = snd_pcm_hw_params_any(pcm, hw)) < 0 ||
        (step = "access", rc = snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED)) < 0 ||
        (step = "format", rc = snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16_LE)) < 0 ||
        (step = "channels", rc = snd_pcm_hw_params_set_channels(pcm, hw, 1)) < 0 ||
        (step = "rate", rc = snd_pcm_hw_params_set_rate_near(pcm, hw, &rate, nullptr)) < 0 ||
        (step = "period", rc = snd_pcm_hw_params_set_period_size_near(pcm, hw, &period, nullptr)) < 0 ||
        (step = "buffer", rc = snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer)) < 0 ||
        (step = "apply", rc = snd_pcm_hw_params(pcm, hw)) < 0) {
        sounddevice::log("sound %s device \"%s\": %s refused: %s\n", what, name.c_str(), step, snd_strerror(rc));
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

class AlsaPlayback : public ISoundPlayback
{
public:
    explicit AlsaPlayback(std::string name) : m_name(std::move(name)) {}
    ~AlsaPlayback() override { close(); }

    bool open(int periodBytes, int periods) override
    {
        close();
        m_pcm = openPcm(m_name, SND_PCM_STREAM_PLAYBACK, periodBytes, periods);
        if (!m_pcm)
            return false;
        snd_pcm_uframes_t buffer = 0, period = 0;
        // The "near" calls may settle on other sizes than asked, so the buffer is read back: 640
        // frames granted make 1280 bytes, the ceiling of roomBytes.
        snd_pcm_get_params(m_pcm, &buffer, &period);
        m_bufferBytes = static_cast<int>(buffer) * 2;
        return true;
    }
    void close() override
    {
        if (m_pcm) {
            snd_pcm_drop(m_pcm);
            snd_pcm_close(m_pcm);
        }
        m_pcm = nullptr;
    }
    bool start() override
    {
        if (!m_pcm)
            return false;
        const snd_pcm_state_t state = snd_pcm_state(m_pcm);
        if (state == SND_PCM_STATE_RUNNING)
            return true;
        // After an underrun the stream takes no writes until it is prepared again.
        if (state != SND_PCM_STATE_PREPARED && snd_pcm_prepare(m_pcm) < 0)
            return false;
        // A prepared stream starts by itself with its first write.
        return true;
    }
    bool stop() override
    {
        if (!m_pcm)
            return false;
        // The drop discards what is queued at once and leaves the stream unprepared; the prepare
        // after it lets the next write go through without a reopen.
        const int rc = snd_pcm_drop(m_pcm);
        snd_pcm_prepare(m_pcm);
        return rc == 0;
    }
    int delayBytes() override
    {
        snd_pcm_sframes_t delay = 0;
        if (!m_pcm || snd_pcm_delay(m_pcm, &delay) < 0 || delay < 0)
            return 0;
        return static_cast<int>(delay) * 2;
    }
    int roomBytes() override
    {
        if (!m_pcm)
            return 0;
        // An underrun shows here as a negative count, reported as no room until the stream is
        // recovered.
        const snd_pcm_sframes_t avail = snd_pcm_avail_update(m_pcm);
        if (avail < 0)
            return 0;
        const int bytes = static_cast<int>(avail) * 2;
        return bytes > m_bufferBytes ? m_bufferBytes : bytes;
    }
    int write(const char *data, int bytes) override
    {
        if (!m_pcm)
            return -EBADF;
        int done = 0, waits = 0;
        while (done < bytes) {
            // ALSA may take only part of the frames, so the loop goes on from done. bytes has to
            // be even, since a single byte left over makes a request for zero frames.
            const snd_pcm_sframes_t n = snd_pcm_writei(m_pcm, data + done, static_cast<snd_pcm_uframes_t>((bytes - done) / 2));
            if (n == -EAGAIN) {
                // Only written where there is room; a device that never drains ends the write.
                if (++waits > 5)
                    return -EAGAIN;
                // The count covers the whole call, not one transfer: a stalled device holds the
                // caller for five waits, about 500 ms, and the sixth -EAGAIN ends the write.
                // Frames taken before that stay queued.
                snd_pcm_wait(m_pcm, 100);
                continue;
            }
            if (n == -EPIPE)
                return kLost;
            if (n < 0)
                return static_cast<int>(n);
            done += static_cast<int>(n) * 2;
        }
        return 0;
    }
    bool recover(int error) override
    {
        if (!m_pcm)
            return false;
        // kLost goes back to ALSA's own code. The 1 keeps ALSA from printing a message of its own.
        // Codes it has no recovery for come back unchanged and give false.
        const int rc = snd_pcm_recover(m_pcm, error == kLost ? -EPIPE : error, 1);
        if (rc < 0)
            sounddevice::log("sound playback device \"%s\" not recovered: %s\n", m_name.c_str(), snd_strerror(rc));
        return rc == 0;
    }

private:
    std::string m_name;
    snd_pcm_t *m_pcm = nullptr;
    int m_bufferBytes = 0;
};

class AlsaCapture : public ISoundCapture
{
public:
    explicit AlsaCapture(std::string name) : m_name(std::move(name)) {}
    ~AlsaCapture() override { close(); }

    bool open(int periodBytes, int periods) override
    {
        close();
        m_pcm = openPcm(m_name, SND_PCM_STREAM_CAPTURE, periodBytes, periods);
        return m_pcm != nullptr;
    }
    void close() override
    {
        if (m_pcm) {
            snd_pcm_drop(m_pcm);
            snd_pcm_close(m_pcm);
        }
        m_pcm = nullptr;
    }
    bool start() override
    {
        if (!m_pcm)
            return false;
        if (snd_pcm_state(m_pcm) == SND_PCM_STATE_RUNNING)
            return true;
        // read waits for frames before it asks for them, so the stream has to be running first.
        const int rc = snd_pcm_start(m_pcm);
        if (rc < 0)
            sounddevice::log("sound capture device \"%s\" does not start: %s\n", m_name.c_str(), snd_strerror(rc));
        return rc == 0;
    }
    bool stop() override { return m_pcm && snd_pcm_drop(m_pcm) == 0; }
    int read(char *buf, int bytes, int timeoutMs) override
    {
        if (!m_pcm)
            return -EBADF;
        snd_pcm_sframes_t avail = snd_pcm_avail_update(m_pcm);
        if (avail == -EPIPE) {
            // An overrun stops the stream, and recovering only prepares it, hence the start. The
            // caller sees 0, as after a timeout.
            snd_pcm_recover(m_pcm, -EPIPE, 1);
            snd_pcm_start(m_pcm);
            return 0;
        }
        if (avail < bytes / 2) {
            if (snd_pcm_wait(m_pcm, timeoutMs) <= 0)
                return 0;
            // The wait can end before enough frames are there. A short count is left in the device
            // for the next call rather than read in part.
            avail = snd_pcm_avail_update(m_pcm);
            if (avail < bytes / 2)
                return 0;
        }
        // Some plugins ("null") report frames read without writing them: silence then.
        std::memset(buf, 0, static_cast<size_t>(bytes));
        const snd_pcm_sframes_t n = snd_pcm_readi(m_pcm, buf, static_cast<snd_pcm_uframes_t>(bytes / 2));
        if (n == -EAGAIN)
            return 0;
        if (n < 0) {
            snd_pcm_recover(m_pcm, static_cast<int>(n), 1);
            return static_cast<int>(n);
        }
        return static_cast<int>(n) * 2;
    }

private:
    std::string m_name;
    snd_pcm_t *m_pcm = nullptr;
};

} // namespace

std::unique_ptr<ISoundPlayback> createAlsaPlayback(const std::string &pcm)
{
    return std::make_unique<AlsaPlayback>(pcm);
}

std::unique_ptr<ISoundCapture> createAlsaCapture(const std::string &pcm)
{
    return std::make_unique<AlsaCapture>(pcm);
}
