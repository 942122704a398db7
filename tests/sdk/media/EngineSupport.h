// Engine test helpers: a manual clock installed for the test, pool threads left
// unstarted (tests run pool passes themselves), frames built from clips.
#ifndef TESTS_SDK_MEDIA_ENGINESUPPORT_H
#define TESTS_SDK_MEDIA_ENGINESUPPORT_H

#include "MediaClips.h"

#include "media/DecoderThreadManager.h"
#include "media/H264VideoPlayer.h"
#include "media/MediaClock.h"

#include <gtest/gtest.h>

#include <memory>

// Swaps in a manual clock and turns pool threads off for each test, then undoes both, since these
// settings reach beyond the fixture object. The helpers below feed a player hand-built frames and
// record the pictures it hands back.
class ManualClockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is a member, so TearDown must unhook it before the fixture is destroyed. A
        // derived SetUp has to call this one first.
        setMediaClock(&m_clock);
        DecoderThreadRes::setThreadsEnabled(false);
    }
    void TearDown() override
    {
        setMediaClock(nullptr);
        DecoderThreadRes::setThreadsEnabled(true);
    }
    ManualMediaClock m_clock;
};

inline AVData makeFrame(int codec, int frameType, int64_t ts, int sequence, int width = 160, int height = 120,
                        const std::vector<uint8_t> *bytes = nullptr)
{
    AVData f;
    f.setPackType(1);
    f.setMediaType(1);
    f.setEncoderType(codec);
    f.setFrameType(frameType);
    f.setTimeStamp(ts);
    f.setSequenceId(sequence);
    f.setWidth(width);
    f.setHeight(height);
    f.setFrameRate(25);
    // Static, so the address stays valid after the return; all 16 bytes are passed, the last ten
    // being zero.
    static uint8_t filler[16] = {0, 0, 0, 1, 9, 0x10};
    // Only a null pointer selects the filler; an empty vector gives a frame of length 0.
    if (bytes)
        f.setDataPointer(const_cast<uint8_t *>(bytes->data()), int32_t(bytes->size()));
    else
        f.setDataPointer(filler, sizeof filler);
    return f;
}

// Collects the decode callback's pictures as md5 sums.
struct Pictures
{
    // Entry i here and in infos describe the same picture.
    std::vector<std::string> sums;
    std::vector<DecodeFrameInfo> infos;

    static void collect(uintptr_t user, const uint8_t *buffer, int32_t length, const DecodeFrameInfo *info, uintptr_t)
    {
        auto *self = reinterpret_cast<Pictures *>(user);
        self->sums.push_back(clips::md5(std::vector<uint8_t>(buffer, buffer + length)));
        self->infos.push_back(*info);
    }
    // Registers this object's address, so it must neither move nor die while the player can still
    // call back.
    void attach(H264VideoPlayer &p) { p.setDecodeCallBack(reinterpret_cast<uintptr_t>(this), collect, 0); }
};

#endif
