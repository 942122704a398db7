// Stream mode 2: 90 kHz times, the information block on video I frames, TSPackager; mode 4:
// PSPackager, which keeps its own time base.
#include "media/StreamRepackagers.h"

#include "domain/records/AVData.h"
#include "media/PSPackager.h"
#include "mpeg/PrivateInfoBlock.h"
#include "media/TSPackager.h"

namespace {
constexpr int64_t kMaxBuffer = 17 * 1024 * 1024;

bool grow(std::vector<uint8_t> &out, int64_t size)
{
    if (size > kMaxBuffer)
        return false;
    if (int64_t(out.size()) < size)
        out.resize(size_t(size));
    return true;
}

class TSStreamRepackager : public IStreamRepackager
{
public:
    TSStreamRepackager() { m_packager.setProgram(TSPackager::kProgramNumber, "TS stream"); }

    int64_t package(AVData &frame, std::vector<uint8_t> &out) override
    {
        const int64_t time90k = int64_t(double(frame.getTimeStamp()) / 100.0 * 9.0);
        frame.setTimeStamp(time90k);
        if (frame.getMediaType() == 1 && frame.getFrameType() == 1) {
            buildInfoBlock(infoBlockOfFrame(frame, time90k), m_block);
            frame.setPrivateData(m_block, kPrivateInfoBlockSize);
        } else {
            frame.setPrivateData(nullptr, 0);
        }
        const uint16_t pid = m_packager.pidForCodec(frame.getEncoderType());
        if (pid == TSPackager::kNoPid)
            return -6;
        if (!grow(out, int64_t(m_packager.packetCount(frame)) * TS_Packet::kSize))
            return -2;
        const int packets = m_packager.packFrame(pid, out.data(), int64_t(out.size()), frame);
        return packets < 0 ? packets : int64_t(packets) * TS_Packet::kSize;
    }

private:
    TSPackager m_packager;
    uint8_t m_block[kPrivateInfoBlockSize] = {};
};

class PSStreamRepackager : public IStreamRepackager
{
public:
    int64_t package(AVData &frame, std::vector<uint8_t> &out) override
    {
        if (!grow(out, PSPackager::maxOutputSize(frame.getDataLength())))
            return -2;
        int written = 0;
        const int rc = m_packager.packFrame(frame, out.data(), int(out.size()), written);
        return rc < 0 ? rc : written;
    }

private:
    PSPackager m_packager;
};
} // namespace

std::unique_ptr<IStreamRepackager> makeMediaStreamRepackager(int streamMode)
{
    if (streamMode == 2)
        return std::make_unique<TSStreamRepackager>();
    if (streamMode == 4)
        return std::make_unique<PSStreamRepackager>();
    return nullptr;
}

void installStreamRepackagers()
{
    setStreamRepackagerMaker(&makeMediaStreamRepackager);
}
