/*
 * Fills small buffers to the byte and checks that an append either goes in whole or returns false
 * and changes nothing. The tests then follow the storage through its life: a repeated alloc, a
 * clamped length, free and release. Capacity, length and data pointer are checked separately,
 * because free and release leave them in different states.
 */
#include "base/ByteBuffer.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(ByteBufferTest, AppendsUpToCapacityAndNoFurther)
{
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.alloc(24));
    const int32_t word = 0x01020304;
    // Six words of 4 bytes fill the 24 exactly, so the seventh has no room.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(buffer.appendInt32(&word)) << i;
    EXPECT_FALSE(buffer.appendInt32(&word));
    EXPECT_EQ(24u, buffer.getLength());
    EXPECT_EQ(0x04, buffer.getData()[0]); // host (little-endian) order
    // Byte 23 is the last byte of the sixth word, which in little-endian order is the high byte
    // 0x01.
    EXPECT_EQ(0x01, buffer.getData()[23]);

    const int16_t half = 7;
    EXPECT_FALSE(buffer.appendInt16(&half));
    // An empty append succeeds even on a full buffer.
    EXPECT_TRUE(buffer.append("", 0));
    EXPECT_FALSE(buffer.append("x", 1));
    EXPECT_EQ(24u, buffer.getLength());
}

TEST(ByteBufferTest, RefusesWhatDoesNotFitAndChangesNothing)
{
    ByteBuffer buffer;
    EXPECT_FALSE(buffer.append("abc", 3)) << "no storage";
    EXPECT_FALSE(buffer.alloc(0));
    EXPECT_FALSE(buffer.alloc(-1));
    ASSERT_TRUE(buffer.alloc(5));
    EXPECT_TRUE(buffer.append("abc", 3));
    EXPECT_FALSE(buffer.append("def", 3));
    EXPECT_FALSE(buffer.append(nullptr, 1));
    EXPECT_FALSE(buffer.appendInt32(nullptr));
    // Stored low byte first, 0x4142 becomes 0x42 0x41, "BA". It fills the two bytes left after the
    // refused "def".
    const int16_t half = 0x4142;
    EXPECT_TRUE(buffer.appendInt16(&half));
    EXPECT_EQ(0, memcmp(buffer.getData(), "abcBA", 5));
}

TEST(ByteBufferTest, AllocOfSameCapacityClearsInPlace)
{
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.alloc(8));
    buffer.append("12345678", 8);
    unsigned char *storage = buffer.getData();
    ASSERT_TRUE(buffer.alloc(8));
    EXPECT_EQ(storage, buffer.getData());
    EXPECT_EQ(storage, buffer.getReadPtr());
    EXPECT_EQ(0u, buffer.getLength());
    EXPECT_EQ(0, buffer.getData()[3]);

    ASSERT_TRUE(buffer.alloc(16));
    EXPECT_EQ(16u, buffer.getCapacity());
    EXPECT_EQ(0u, buffer.getLength());
}

TEST(ByteBufferTest, AppendBufferSetLengthFreeAndRelease)
{
    ByteBuffer source;
    ByteBuffer target;
    ASSERT_TRUE(source.alloc(4));
    source.append("wxyz", 4);
    // The target has no storage until its alloc.
    EXPECT_FALSE(target.appendBuffer(source));
    ASSERT_TRUE(target.alloc(6));
    EXPECT_TRUE(target.appendBuffer(source));
    // Four of six bytes are used, so another four do not fit.
    EXPECT_FALSE(target.appendBuffer(source));
    EXPECT_EQ(0, memcmp(target.getData(), "wxyz", 4));

    // A length above the capacity is cut to the capacity: 100 becomes 6.
    target.setLength(100);
    EXPECT_EQ(6u, target.getLength());
    target.setLength(2);
    EXPECT_EQ(2u, target.getLength());

    // After free only the data pointer is gone: capacity 6 and length 2 still read back, so
    // neither tells whether storage exists.
    target.free();
    EXPECT_EQ(nullptr, target.getData());
    EXPECT_EQ(6u, target.getCapacity());
    EXPECT_EQ(2u, target.getLength());
    EXPECT_FALSE(target.append("a", 1));

    source.release();
    EXPECT_EQ(nullptr, source.getData());
    EXPECT_EQ(0u, source.getCapacity());
    EXPECT_EQ(0u, source.getLength());
}

} // namespace
