// One sound request's load and play loop.
#include "video/TPlaySound.h"

#include <QDebug>

TPlaySound::TPlaySound(const QString &Afile, quint32 APlayLong, qint32 APlayTimes, TClock AClock)
    : FFile(Afile), PlayLong(APlayLong), PlayTimes(APlayTimes), FClock(std::move(AClock))
{
    BeginTime = FClock(); // a duration counts from the request
}

// Cutting first keeps the join from waiting for all remaining plays.
TPlaySound::~TPlaySound()
{
    Cut();
    Join();
}

// Belongs before Start, because the thread reads wavFormat and wavData without a lock.
bool TPlaySound::Load()
{
    if (!WavReader::ReadFile(FFile, wavFormat, wavData))
        return false;
    if (!wavFormat.IsPCM()) {
        qDebug().noquote() << QStringLiteral("TPlaySound: %1: format %2 is not PCM, nothing played")
                                  .arg(FFile)
                                  .arg(wavFormat.wFormatTag == RWavFormat::Extensible ? wavFormat.SubFormat
                                                                                      : wavFormat.wFormatTag);
        return false;
    }
    return true;
}

void TPlaySound::Start(std::unique_ptr<TSoundSink> ASink)
{
    // The thread uses this object through its pointer, so the destructor has to join it.
    FThread = std::thread([this, sink = std::move(ASink)]() mutable { Execute(std::move(sink)); });
}

void TPlaySound::Join()
{
    if (FThread.joinable())
        FThread.join();
}

void TPlaySound::Execute(std::unique_ptr<TSoundSink> ASink)
{
    QString reason;
    // FFinished is set on this path too, so a device that won't open still counts as finished.
    if (!ASink || !ASink->Open(wavFormat, reason)) {
        qDebug().noquote() << QStringLiteral("TPlaySound: %1: %2").arg(FFile, reason);
        FFinished.store(true);
        return;
    }
    for (;;) {
        if (!ASink->Play(wavData.data(), wavData.size(), FCut))
            break;
        // Reached only when Play returns true, so a play that returns false is not counted.
        const qint32 done = vPlayTimes.fetch_add(1) + 1;
        // A count wins over a duration when both are given.
        if (PlayTimes > 0) {
            if (done >= PlayTimes)
                break;
        } else if (PlayLong > 0) {
            // Checked only between plays: with PlayLong 5 and plays of 2 seconds, the third still
            // runs to about 6. The cast keeps the product from wrapping at 32 bits.
            if (FClock() - BeginTime >= qint64(PlayLong) * 1000)
                break;
        } else {
            break; // neither a count nor a duration: played once
        }
    }
    ASink->Close();
    FFinished.store(true);
}
