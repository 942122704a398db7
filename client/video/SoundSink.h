#pragma once

// Where a sound request's samples go: an audio device opened for one WAV format, written one
// whole play at a time. The ALSA sink is the real one; tests count with a fake.

#include "video/WavReader.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class TSoundSink
{
public:
    virtual ~TSoundSink() = default;
    // Opens the device for the format; false with AReason when it cannot play it.
    virtual bool Open(const RWavFormat &AFormat, QString &AReason) = 0;
    // Writes one play and waits until it has sounded; returns early (false) once ACut is set.
    virtual bool Play(const uint8_t *AData, size_t ASize, const std::atomic<bool> &ACut) = 0;
    virtual void Close() = 0;
};

// The ALSA sink on the PCM device ADevice ("default" mixes concurrent sounds).
std::unique_ptr<TSoundSink> MakeAlsaSink(const QString &ADevice);
