// The codec stream table and the codec names: first-row look-ups both ways, codes without a
// row, and the names.
#include "mpeg/CodecTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(CodecTablesTest, LooksCodesAndStreamTypesUp)
{
    struct Case
    {
        int codec;
        int idClass;
        int streamType;
        const char *name;
    } cases[] = {
        {0, 0xE0, 0x10, "Mpeg4"},   {1, 0xE0, 0x1B, "H.264"},  {2, 0xE0, 0xE0, "MJpeg"},
        {3, 0xE0, 0xE1, "Svc"},     {4, 0, 0, "H.264"},        {5, 0, 0, "H.264"},
        {6, 0, 0, "UNKNOWN"},       {7, 0xE0, 0x24, "H.265"},  {8, 0, 0, "H.265"},
        {9, 0, 0, "H.265"},         {101, 0xC0, 0xF0, "G7231"}, {102, 0xC0, 0xF1, "G711A"},
        {103, 0xC0, 0xF2, "G711U"}, {104, 0xC0, 0xF3, "G722"}, {105, 0xC0, 0xF4, "G726"},
        {106, 0xC0, 0xF5, "G729"},  {107, 0xC0, 0xF6, "AMR"},  {108, 0xC0, 0xF7, "RAW_PCM"},
        {109, 0, 0, "NONE"},        {110, 0xC0, 0x0F, "UNKNOWN"}, {204, 0xB0, 0xCC, "UNKNOWN"},
        {-1, 0, 0, "UNKNOWN"},      {1000, 0, 0, "UNKNOWN"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.idClass, idClassOfCodec(c.codec)) << c.codec;
        EXPECT_EQ(c.streamType, streamTypeOfCodec(c.codec)) << c.codec;
        EXPECT_EQ(std::string(c.name), codecName(c.codec)) << c.codec;
        if (c.streamType != 0) {
            EXPECT_EQ(c.codec, codecOfStreamType(uint8_t(c.streamType))) << "round trip of " << c.codec;
        }
    }
    // Stream types compare as stream types only: 0xE0 is MJPEG's, not the video id class.
    EXPECT_EQ(2, codecOfStreamType(0xE0));
    for (const int unknown : {0x00, 0x02, 0xC0, 0xB0, 0xFF})
        EXPECT_EQ(255, codecOfStreamType(uint8_t(unknown))) << unknown;
}
} // namespace
