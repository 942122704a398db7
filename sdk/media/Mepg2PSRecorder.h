// The MPEG-PS file writer ("Mepg2PSRecorder"): packages with PSPackager, which waits for the first
// video I frame and keeps the time base itself.
#ifndef MORVANE_MEDIA_MEPG2PSRECORDER_H
#define MORVANE_MEDIA_MEPG2PSRECORDER_H

#include "media/Mpeg2Recorder.h"
#include "media/PSPackager.h"

class Mepg2PSRecorder : public Mpeg2FileWriter
{
public:
    Mepg2PSRecorder();
    ~Mepg2PSRecorder() override;

    int64_t packageFrame(AVData &frame, std::vector<uint8_t> &out) override;

private:
    PSPackager m_packager;
};

#endif
