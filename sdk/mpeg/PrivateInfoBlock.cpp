// Packing and unpacking of the private information block.
#include "mpeg/PrivateInfoBlock.h"

#include "domain/records/AVData.h"

#include <limits>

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

int64_t microsFrom90k(int64_t t)
{
    const double micros = static_cast<double>(t) / 90000.0 * 1000000.0;
    // 2^63 is exactly representable; a double at or beyond it does not fit an int64_t.
    constexpr double kTop = 9223372036854775808.0;
    if (micros >= kTop)
        return std::numeric_limits<int64_t>::max();
    if (micros <= -kTop)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(micros);
}

int64_t infoBlockMicros(int64_t time)
{
    constexpr int64_t kTwentyYears = 630720000000000LL;
    return time < kTwentyYears ? microsFrom90k(time) : time;
}

int64_t saturatingAdd(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t saturatingSub(int64_t a, int64_t b)
{
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
