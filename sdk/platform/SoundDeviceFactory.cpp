// The process-wide choice of sound devices (ALSA unless a test installed others)
// and the sound layer's log line.
#include "platform/DebuggerOutput.h"
#include "platform/SoundDevice.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// Decides for each new device between an installed function and ALSA on the PCM that the
// environment names. The functions sit in one process-wide record, read and replaced under its
// lock. An installed function runs with that lock held, so it must not itself call createPlayback,
// createCapture or setFactories.
struct Factories
{
    std::mutex lock;
    std::function<std::unique_ptr<ISoundPlayback>()> playback;
    std::function<std::unique_ptr<ISoundCapture>()> capture;
};

Factories &factories()
{
    // Allocated on first use and never destroyed, so code running during static destruction still
    // finds a live lock.
    static Factories *f = new Factories;
    return *f;
}

std::string nameFrom(const char *variable)
{
    const char *v = std::getenv(variable);
    // A variable set to nothing counts as unset.
    return v && *v ? std::string(v) : std::string("default");
}

} // namespace

namespace sounddevice {

std::string playbackName() { return nameFrom("MORVANE_SOUND_PLAYBACK"); }
std::string captureName() { return nameFrom("MORVANE_SOUND_CAPTURE"); }

std::unique_ptr<ISoundPlayback> createPlayback()
{
    {
        std::lock_guard<std::mutex> hold(factories().lock);
        if (factories().playback)
            return factories().playback();
    }
    return createAlsaPlayback(playbackName());
}

std::unique_ptr<ISoundCapture> createCapture()
{
    {
        std::lock_guard<std::mutex> hold(factories().lock);
        if (factories().capture)
            return factories().capture();
    }
    return createAlsaCapture(captureName());
}

void setFactories(std::function<std::unique_ptr<ISoundPlayback>()> playback,
                  std::function<std::unique_ptr<ISoundCapture>()> capture)
{
    std::lock_guard<std::mutex> hold(factories().lock);
    factories().playback = std::move(playback);
    factories().capture = std::move(capture);
}

void log(const char *format, ...)
{
    char text[1024];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    // The text is passed as an argument, since a % in a device name would otherwise be read as a
    // conversion.
    debuggerOutput("%s", text);
}

} // namespace sounddevice
