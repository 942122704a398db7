// Packaging one frame of a PS recording.
#include "media/Mepg2PSRecorder.h"

#include "domain/records/AVData.h"

Mepg2PSRecorder::Mepg2PSRecorder() : Mpeg2FileWriter("Mepg2PSRecorder")
{
}

Mepg2PSRecorder::~Mepg2PSRecorder()
{
    stop(); // before the packager goes
}

int64_t Mepg2PSRecorder::packageFrame(AVData &frame, std::vector<uint8_t> &out)
{
    if (!reserve(out, PSPackager::maxOutputSize(frame.getDataLength())))
        return -2;
    int written = 0;
    const int rc = m_packager.packFrame(frame, out.data(), int(out.size()), written);
    return rc < 0 ? rc : written;
}
