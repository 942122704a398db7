// The library's sound devices: one playback and one capture interface over
// S16_LE mono 8000 Hz PCM in fixed periods, with an ALSA implementation, a fake
// one for tests, and the process-wide choice between them.
#ifndef MORVANE_PLATFORM_SOUNDDEVICE_H
#define MORVANE_PLATFORM_SOUNDDEVICE_H

#include <functional>
#include <memory>
#include <string>

class ISoundPlayback
{
public:
    static constexpr int kLost = -32; // a write after an underrun (ALSA's -EPIPE)

    virtual ~ISoundPlayback() = default;
    // Opens for periods x periodBytes of buffer; false with the reason logged.
    virtual bool open(int periodBytes, int periods) = 0;
    virtual void close() = 0;
    // Starts playing what is written (and silence after it); stops, keeping nothing.
    virtual bool start() = 0;
    virtual bool stop() = 0;
    // Bytes written and not yet played; bytes that can be written now.
    virtual int delayBytes() = 0;
    virtual int roomBytes() = 0;
    // Writes bytes (whole samples): 0, kLost after an underrun, or another negative error.
    virtual int write(const char *data, int bytes) = 0;
    // Makes the device writable again after kLost; false when it stays broken.
    virtual bool recover(int error) = 0;
};

class ISoundCapture
{
public:
    virtual ~ISoundCapture() = default;
    virtual bool open(int periodBytes, int periods) = 0;
    virtual void close() = 0;
    virtual bool start() = 0;
    virtual bool stop() = 0;
    // Waits up to timeoutMs for bytes of captured PCM and reads them into buf:
    // the count read, 0 when none came in time, negative on an error.
    virtual int read(char *buf, int bytes, int timeoutMs) = 0;
};

namespace sounddevice {

// The PCM names: MORVANE_SOUND_PLAYBACK and MORVANE_SOUND_CAPTURE, else "default".
std::string playbackName();
std::string captureName();

std::unique_ptr<ISoundPlayback> createPlayback();
std::unique_ptr<ISoundCapture> createCapture();

// Tests replace the devices the library creates; empty functions restore ALSA.
void setFactories(std::function<std::unique_ptr<ISoundPlayback>()> playback,
                  std::function<std::unique_ptr<ISoundCapture>()> capture);

// The debug line sink of the sound layer (the library's debugger output).
void log(const char *format, ...) __attribute__((format(printf, 1, 2)));

} // namespace sounddevice

// ALSA on a named PCM.
std::unique_ptr<ISoundPlayback> createAlsaPlayback(const std::string &pcm);
std::unique_ptr<ISoundCapture> createAlsaCapture(const std::string &pcm);

#endif
