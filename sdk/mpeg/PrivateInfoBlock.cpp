// Packing and unpacking of the private information block.
#include "mpeg/PrivateInfoBlock.h"

#include "domain/records/AVData.h"

namespace {
template <typename T> void put(uint8_t *at, T value)
{
    for (unsigned i = 0; i < sizeof(T); ++i)
        at[i] = uint8_t(uint64_t(value) >> (8 * i));
}

template <typename T> T get(const uint8_t *at)
{
    uint64_t v = 0;
    for (unsigned i = 0; i < sizeof(T); ++i)
        v |= uint64_t(at[i]) << (8 * i);
    return T(v);
}
} // namespace

void buildInfoBlock(const PrivateInfoBlock &info, uint8_t *block)
{
    put(block + 0, info.Reserved);
    put(block + 2, info.SequenceNo);
    block[6] = info.InfoByte;
    put(block + 7, info.Height);
    put(block + 9, info.Width);
    block[11] = info.FrameRate;
    put(block + 12, info.InfoWord);
    for (int i = 0; i < 4; ++i)
        block[14 + i] = info.Reserved2[i];
    put(block + 18, info.Time);
    block[26] = info.Check[0];
    block[27] = info.Check[1];
}

void readInfoBlock(const uint8_t *block, PrivateInfoBlock &info)
{
    info.Reserved = get<uint16_t>(block + 0);
    info.SequenceNo = get<uint32_t>(block + 2);
    info.InfoByte = block[6];
    info.Height = get<uint16_t>(block + 7);
    info.Width = get<uint16_t>(block + 9);
    info.FrameRate = block[11];
    info.InfoWord = get<uint16_t>(block + 12);
    for (int i = 0; i < 4; ++i)
        info.Reserved2[i] = block[14 + i];
    info.Time = get<int64_t>(block + 18);
    info.Check[0] = block[26];
    info.Check[1] = block[27];
}

PrivateInfoBlock infoBlockOfFrame(const AVData &frame, int64_t time90k)
{
    PrivateInfoBlock info;
    info.SequenceNo = uint32_t(frame.getSequenceId());
    info.InfoByte = uint8_t(frame.getAuxValue2());
    info.Height = uint16_t(frame.getHeight());
    info.Width = uint16_t(frame.getWidth());
    info.FrameRate = uint8_t(frame.getFrameRate());
    info.InfoWord = uint16_t(frame.getBitRate());
    info.Time = time90k;
    return info;
}
