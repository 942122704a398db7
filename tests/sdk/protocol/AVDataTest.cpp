// Media frame records: defaults, owned and attached buffers, copies.

#include "domain/records/AVData.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/StreamFormatRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(AVDataTest, Defaults)
{
    AVData a;
    EXPECT_EQ(a.getTypeId(), 39);
    EXPECT_EQ(a.getEncoderType(), 255);
    EXPECT_EQ(a.getAuxValue2(), 1);
    EXPECT_EQ(a.getAuxValue3(), 1);
    EXPECT_EQ(a.getData(), nullptr);
    EXPECT_EQ(a.getDataLength(), 0);
    EXPECT_EQ(a.getBufferSize(), 0);
    EXPECT_STREQ(a.getAuxText(), "");
    EXPECT_FALSE(a.getDiscontinuity());

    // The aux defaults match AVData, but the encoder type starts at 0 and not at 255. Ownership is
    // read from getOwnsData here, where the AVData tests read it from the buffer size.
    AVFrameData f;
    EXPECT_EQ(f.getTypeId(), 42);
    EXPECT_EQ(f.getEncoderType(), 0);
    EXPECT_EQ(f.getAuxValue2(), 1);
    EXPECT_EQ(f.getAuxValue3(), 1);
    EXPECT_FALSE(f.getOwnsData());

    EXPECT_EQ(PackFormat().getMode(), 1);
    EXPECT_EQ(Protocol().getType(), 1);
    EXPECT_EQ(VideoStreamParamReq().getTypeId(), 1104);
    EXPECT_EQ(AudioInfo().getTypeId(), 36);
    EXPECT_EQ(VideoInfo().getTypeId(), 378);
}

// setData copies into a buffer that allocData must have made before; the length may equal the
// capacity of 16 but not exceed it. A refused call leaves the stored length as it was, and
// freeData resets pointer, size and length together.
TEST(AVDataTest, OwnedBufferLimits)
{
    uint8_t bytes[16];
    std::memset(bytes, 0xAB, sizeof bytes);
    AVData a;
    EXPECT_FALSE(a.setData(bytes, 1)); // no buffer yet
    ASSERT_TRUE(a.allocData(16));
    EXPECT_FALSE(a.allocData(8)); // already set
    EXPECT_EQ(a.getBufferSize(), 16);
    EXPECT_TRUE(a.setData(bytes, 16));
    EXPECT_EQ(a.getDataLength(), 16);
    EXPECT_FALSE(a.setData(bytes, 17));
    EXPECT_FALSE(a.setData(bytes, -1));
    EXPECT_FALSE(a.setData(nullptr, 4));
    EXPECT_EQ(a.getDataLength(), 16);
    a.freeData();
    EXPECT_EQ(a.getData(), nullptr);
    EXPECT_EQ(a.getBufferSize(), 0);
    EXPECT_EQ(a.getDataLength(), 0);
}

// Owned bytes can go to a decoder as they lie: zeroed padding follows them, in a copy too.
TEST(AVDataTest, OwnedBuffersAreFollowedByZeroedPadding)
{
    AVData a;
    ASSERT_TRUE(a.allocData(5));
    const uint8_t bytes[5] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(a.setData(bytes, 5));
    const AVData copy(a);
    for (const AVData *f : {static_cast<const AVData *>(&a), &copy}) {
        EXPECT_EQ(f->getBufferSize(), 5);
        EXPECT_EQ(std::memcmp(f->getData(), bytes, 5), 0);
        // Reads kPaddingSize bytes beyond the 5 that getBufferSize reports, which is valid only
        // because the allocation is larger than the reported size.
        const std::vector<uint8_t> padding(f->getData() + 5, f->getData() + 5 + AVData::kPaddingSize);
        EXPECT_EQ(padding, std::vector<uint8_t>(size_t(AVData::kPaddingSize), 0));
    }
}

// A non-null pointer with a buffer size of 0 is the attached form. The frame neither frees nor
// replaces such bytes through freeData or allocData, so the caller's vector has to outlive every
// frame that points at it.
TEST(AVDataTest, AttachedBytesAreNeverFreedByTheFrame)
{
    std::vector<uint8_t> receive(64, 1);
    AVData a;
    EXPECT_FALSE(a.setDataPointer(nullptr, 4));
    ASSERT_TRUE(a.setDataPointer(receive.data(), 64));
    EXPECT_FALSE(a.allocData(8)); // keeps the attached pointer
    EXPECT_EQ(a.getData(), receive.data());
    a.freeData(); // attached: nothing happens
    EXPECT_EQ(a.getData(), receive.data());
    EXPECT_EQ(a.getDataLength(), 64);

    // Attaching to a frame that owns a buffer frees that buffer first (no leak, and the
    // destructor leaves the attached bytes alone).
    AVData owner;
    ASSERT_TRUE(owner.allocData(32));
    ASSERT_TRUE(owner.setDataPointer(receive.data(), 10));
    EXPECT_EQ(owner.getBufferSize(), 0);
    EXPECT_EQ(owner.getData(), receive.data());
}

TEST(AVDataTest, CopiesDuplicateOwnedBytesAndShareAttachedOnes)
{
    std::vector<uint8_t> receive(8, 7);
    AVData attached;
    attached.setDataPointer(receive.data(), 8);
    attached.setSequenceId(12);
    // This value needs more than 32 bits, so a copy that narrowed the time stamp would show.
    attached.setTimeStamp(int64_t(1) << 40);
    attached.setAuxText("cam");
    AVData copy(attached);
    EXPECT_EQ(copy.getData(), receive.data());
    EXPECT_EQ(copy.getBufferSize(), 0);
    EXPECT_EQ(copy.getSequenceId(), 12);
    EXPECT_EQ(copy.getTimeStamp(), int64_t(1) << 40);
    EXPECT_STREQ(copy.getAuxText(), "cam");

    const uint8_t bytes[4] = {1, 2, 3, 4};
    // On the heap so that it can be deleted while dup lives on; a copy that shared the block would
    // then read freed memory.
    auto *owner = new AVData();
    owner->allocData(4);
    owner->setData(bytes, 4);
    AVData dup(*owner);
    EXPECT_NE(dup.getData(), owner->getData());
    EXPECT_EQ(dup.getBufferSize(), 4);
    EXPECT_EQ(dup.getDataLength(), 4);
    EXPECT_EQ(std::memcmp(dup.getData(), bytes, 4), 0);
    delete owner; // the copy keeps valid bytes
    EXPECT_EQ(dup.getData()[3], 4);

    // Assignment frees the target's own buffer and takes the source's form.
    AVData target;
    target.allocData(100);
    target = attached;
    EXPECT_EQ(target.getData(), receive.data());
    EXPECT_EQ(target.getBufferSize(), 0);
    // target holds attached bytes at this point, so they must be left alone, while the 4 owned
    // bytes of dup need a new block.
    target = dup;
    EXPECT_NE(target.getData(), dup.getData());
    EXPECT_EQ(target.getBufferSize(), 4);
    // Assigning through a reference makes source and target the same object. Freeing the target's
    // buffer before copying from the source would lose the bytes, so self-assignment has to be
    // handled apart.
    AVData &same = target;
    target = same;
    EXPECT_EQ(target.getDataLength(), 4);
    EXPECT_EQ(target.getTypeId(), 39);
}

// copyFrameHeader carries fields such as the sequence id and the width in both directions but
// skips the aux text, so the receiving record keeps its own empty default.
TEST(AVDataTest, ConversionsBetweenTheFrameRecordsLeaveTheShortTextBehind)
{
    AVData data;
    data.setAuxText("head");
    data.setSequenceId(9);
    data.setWidth(704);
    AVFrameData frame;
    copyFrameHeader(data, frame);
    EXPECT_STREQ(frame.getAuxText(), "");
    EXPECT_EQ(frame.getSequenceId(), 9);
    EXPECT_EQ(frame.getWidth(), 704);

    frame.setAuxText("caller");
    AVData back;
    copyFrameHeader(frame, back);
    EXPECT_STREQ(back.getAuxText(), "");
    EXPECT_EQ(back.getSequenceId(), 9);
}

// The text holds up to 32 characters without the terminator. A text of 33 or a null pointer is
// refused whole, with no truncation, and the earlier text stays.
TEST(AVDataTest, AuxTextAndPrivateDataLimits)
{
    AVData a;
    const std::string max(32, 'x');
    EXPECT_TRUE(a.setAuxText(max.c_str()));
    EXPECT_EQ(std::string(a.getAuxText()), max);
    EXPECT_FALSE(a.setAuxText(std::string(33, 'y').c_str()));
    EXPECT_FALSE(a.setAuxText(nullptr));
    EXPECT_EQ(std::string(a.getAuxText()), max);

    uint8_t block[28] = {};
    EXPECT_TRUE(a.setPrivateData(block, 28));
    // The largest accepted length is 255. Private data is kept by pointer, as the address check
    // below shows, so the block must stay alive as long as the record is used; an unchecked cut of
    // 300 to one byte would give 300 - 256 = 44.
    EXPECT_TRUE(a.setPrivateData(block, 255));
    EXPECT_FALSE(a.setPrivateData(block, 300)); // refused, never cut to 44
    EXPECT_FALSE(a.setPrivateData(block, -1));
    EXPECT_EQ(a.getPrivateDataLength(), 255);
    EXPECT_EQ(a.getPrivateData(), block);
}

TEST(AVFrameDataTest, OwnedAttachedAndCopied)
{
    uint8_t bytes[6] = {9, 8, 7, 6, 5, 4};
    AVFrameData f;
    EXPECT_FALSE(f.setData(bytes, 1));
    ASSERT_TRUE(f.allocData(6));
    EXPECT_TRUE(f.getOwnsData());
    EXPECT_FALSE(f.allocData(6));
    EXPECT_TRUE(f.setData(bytes, 6));
    EXPECT_FALSE(f.setData(bytes, 7));

    AVFrameData dup(f);
    EXPECT_TRUE(dup.getOwnsData());
    EXPECT_NE(dup.getData(), f.getData());
    EXPECT_EQ(std::memcmp(dup.getData(), bytes, 6), 0);

    // Attaching to an owning frame frees its buffer and stops owning; null is refused.
    EXPECT_FALSE(f.setDataPointer(nullptr, 3));
    // Null has to be refused before the old buffer is released, so the frame still owns its 6
    // bytes here.
    EXPECT_TRUE(f.getOwnsData());
    ASSERT_TRUE(f.setDataPointer(bytes, 3));
    EXPECT_FALSE(f.getOwnsData());
    EXPECT_EQ(f.getData(), bytes);

    AVFrameData shared(f);
    EXPECT_EQ(shared.getData(), bytes);
    EXPECT_FALSE(shared.getOwnsData());
    // dup owns 6 bytes before this line; taking over an attached source releases them and turns
    // ownership off.
    dup = shared;
    EXPECT_EQ(dup.getData(), bytes);
    EXPECT_FALSE(dup.getOwnsData());
    EXPECT_FALSE(f.setAuxText(std::string(33, 'a').c_str()));
}

TEST(AVDataTest, VideoInfoKeepsBinaryParameterSets)
{
    // The explicit length 8 is needed because the first byte is zero: built or copied as a C
    // string, the set would have size 0.
    const std::string sets("\x00\x00\x00\x01\x67\x42\x00\x1e", 8);
    VideoInfo v;
    v.setSPS_PPSData(sets);
    v.setSPS_PPSDataLen(8);
    VideoInfo copy(v);
    EXPECT_EQ(copy.getSPS_PPSData().size(), 8u);
    EXPECT_EQ(copy.getSPS_PPSData(), sets);
}

TEST(DataBufferTest, OwnsItsBlockAndCopiesDeeply)
{
    DataBuffer b;
    EXPECT_EQ(b.getTypeId(), 416);
    EXPECT_EQ(b.getData(), nullptr);
    const uint8_t ten[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const uint8_t four[4] = {9, 9, 9, 9};
    // Neither null nor a zero length is accepted, so setData cannot empty the buffer; assigning an
    // empty DataBuffer, as at the end of this test, does.
    EXPECT_FALSE(b.setData(nullptr, 3));
    EXPECT_FALSE(b.setData(ten, 0));
    ASSERT_TRUE(b.setData(ten, 10));
    const uint8_t *block = b.getData();
    // 4 bytes fit into the block made for 10, so it is reused: the address stays and only the
    // length drops to 4.
    ASSERT_TRUE(b.setData(four, 4));
    EXPECT_EQ(b.getData(), block);
    EXPECT_EQ(b.getDataLength(), 4);
    EXPECT_EQ(b.getData()[0], 9);
    std::vector<uint8_t> twenty(20, 7);
    // 20 bytes do not fit the block made for 10, so the address saved in block may be stale from
    // here on.
    ASSERT_TRUE(b.setData(twenty.data(), 20));
    EXPECT_EQ(b.getDataLength(), 20);

    DataBuffer copy(b);
    EXPECT_NE(copy.getData(), b.getData());
    // Writing through the source shows that the copy has bytes of its own.
    b.getData()[0] = 1;
    EXPECT_EQ(copy.getData()[0], 7);

    copy = DataBuffer(); // an empty source empties the target
    EXPECT_EQ(copy.getDataLength(), 0);
    EXPECT_EQ(copy.getData(), nullptr);
}

} // namespace
