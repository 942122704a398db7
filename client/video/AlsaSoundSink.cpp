// The ALSA sound sink: interleaved writes in short slices so that a cut is heard at once.
#include "video/SoundSink.h"

#include <alsa/asoundlib.h>

#include <algorithm>

namespace {
class TAlsaSink : public TSoundSink
{
public:
    explicit TAlsaSink(QString ADevice) : FDevice(std::move(ADevice)) {}
    ~TAlsaSink() override { Close(); }

    bool Open(const RWavFormat &AFormat, QString &AReason) override
    {
        snd_pcm_format_t format;
        switch (AFormat.wBitsPerSample) {
        case 8: format = SND_PCM_FORMAT_U8; break;
        case 16: format = SND_PCM_FORMAT_S16_LE; break;
        case 24: format = SND_PCM_FORMAT_S24_3LE; break;
        case 32: format = SND_PCM_FORMAT_S32_LE; break;
        default:
            AReason = QStringLiteral("%1-bit samples").arg(AFormat.wBitsPerSample);
            return false;
        }
        if (AFormat.nChannels == 0 || AFormat.nSamplesPerSec == 0) {
            AReason = QStringLiteral("no channels or no rate");
            return false;
        }
        int r = snd_pcm_open(&FPcm, FDevice.toLocal8Bit().constData(), SND_PCM_STREAM_PLAYBACK, 0);
        if (r < 0) {
            FPcm = nullptr;
            AReason = FDevice + QStringLiteral(": ") + QString::fromLocal8Bit(snd_strerror(r));
            return false;
        }
        // 200 ms of latency: a cut is heard within that.
        r = snd_pcm_set_params(FPcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, AFormat.nChannels, AFormat.nSamplesPerSec, 1,
                               200000);
        if (r < 0) {
            AReason = FDevice + QStringLiteral(": ") + QString::fromLocal8Bit(snd_strerror(r));
            Close();
            return false;
        }
        FFrameBytes = size_t(AFormat.nChannels) * (AFormat.wBitsPerSample / 8);
        FSliceFrames = std::max<size_t>(AFormat.nSamplesPerSec / 20, 1); // 50 ms
        return true;
    }

    bool Play(const uint8_t *AData, size_t ASize, const std::atomic<bool> &ACut) override
    {
        if (!FPcm || FFrameBytes == 0)
            return false;
        const size_t frames = ASize / FFrameBytes;
        size_t done = 0;
        while (done < frames) {
            if (ACut.load()) {
                snd_pcm_drop(FPcm);
                return false;
            }
            const size_t n = std::min(FSliceFrames, frames - done);
            snd_pcm_sframes_t w = snd_pcm_writei(FPcm, AData + done * FFrameBytes, n);
            if (w < 0)
                w = snd_pcm_recover(FPcm, int(w), 1);
            if (w < 0)
                return false;
            done += size_t(w);
        }
        if (ACut.load()) {
            snd_pcm_drop(FPcm);
            return false;
        }
        snd_pcm_drain(FPcm);
        snd_pcm_prepare(FPcm); // ready for the next play
        return true;
    }

    void Close() override
    {
        if (FPcm)
            snd_pcm_close(FPcm);
        FPcm = nullptr;
    }

private:
    QString FDevice;
    snd_pcm_t *FPcm = nullptr;
    size_t FFrameBytes = 0;
    size_t FSliceFrames = 1;
};
} // namespace

std::unique_ptr<TSoundSink> MakeAlsaSink(const QString &ADevice)
{
    return std::make_unique<TAlsaSink>(ADevice);
}
