// The MPEG-TS file writer ("Mepg2TSRecorder"): waits for the first video I frame, converts times
// to 90 kHz, gives every video I frame its private information block, packages with TSPackager.
#ifndef MORVANE_MEDIA_MEPG2TSRECORDER_H
#define MORVANE_MEDIA_MEPG2TSRECORDER_H

#include "media/Mpeg2Recorder.h"
#include "mpeg/PrivateInfoBlock.h"
#include "media/TSPackager.h"

class Mepg2TSRecorder : public Mpeg2FileWriter
{
public:
    static constexpr int kNoStreamKind = -6;

    Mepg2TSRecorder();
    ~Mepg2TSRecorder() override;

    // The bytes of one frame (public so that a frame can be packaged without the thread).
    int64_t packageFrame(AVData &frame, std::vector<uint8_t> &out) override;

private:
    TSPackager m_packager;
    bool m_waitingForIFrame = true;
    uint8_t m_infoBlock[kPrivateInfoBlockSize] = {};
};

#endif
