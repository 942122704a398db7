// Packaging one frame of a TS recording.
#include "media/Mepg2TSRecorder.h"

#include "domain/records/AVData.h"

Mepg2TSRecorder::Mepg2TSRecorder() : Mpeg2FileWriter("Mepg2TSRecorder"), m_packager(TSPackager::kTransportStreamId)
{
    m_packager.setProgram(TSPackager::kProgramNumber, "TS stream");
}

Mepg2TSRecorder::~Mepg2TSRecorder()
{
    stop(); // before the packager goes
}

int64_t Mepg2TSRecorder::packageFrame(AVData &frame, std::vector<uint8_t> &out)
{
    const bool videoIFrame = frame.getMediaType() == 1 && frame.getFrameType() == 1;
    if (m_waitingForIFrame) {
        if (!videoIFrame)
            return 0;
        frame.setDiscontinuity(true);
        m_waitingForIFrame = false;
    }
    // Microseconds to 90 kHz ticks: 500,000 becomes 45,000.
    const int64_t time90k = int64_t(double(frame.getTimeStamp()) / 1000000.0 * 90000.0);
    frame.setTimeStamp(time90k);
    if (videoIFrame) {
        buildInfoBlock(infoBlockOfFrame(frame, time90k), m_infoBlock);
        frame.setPrivateData(m_infoBlock, kPrivateInfoBlockSize);
    } else {
        frame.setPrivateData(nullptr, 0);
    }
    const uint16_t pid = m_packager.pidForCodec(frame.getEncoderType());
    if (pid == TSPackager::kNoPid)
        return kNoStreamKind;
    // The output must hold every packet before packing begins; packFrame() gets the buffer size as
    // its bound.
    const int64_t size = int64_t(m_packager.packetCount(frame)) * TS_Packet::kSize;
    if (!reserve(out, size))
        return -2;
    const int packets = m_packager.packFrame(pid, out.data(), int64_t(out.size()), frame);
    return packets < 0 ? packets : int64_t(packets) * TS_Packet::kSize;
}
