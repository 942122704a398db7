/*
 * Pins down number, boolean and little-endian conversions, then the text conversions between GBK,
 * UTF-8 and wide strings. The text tests use byte escapes, so that the expected bytes do not
 * depend on the encoding of this source. Malformed text has to come out with replacement
 * characters, and the last test chains two conversions as a path needs them.
 */
#include "base/DataConverter.h"
#include "base/TextConversion.h"

#include <gtest/gtest.h>

namespace {

TEST(DataConverterTest, TextsAndNumbers)
{
    int value = 0;
    // Leading blanks are skipped and reading stops at the first non-digit. Text without digits
    // still returns true, with the value 0.
    EXPECT_TRUE(DataConverter::toInt("  -42abc", value));
    EXPECT_EQ(-42, value);
    EXPECT_TRUE(DataConverter::toInt("junk", value));
    EXPECT_EQ(0, value);

    std::string text;
    EXPECT_TRUE(DataConverter::toString(-2147483647 - 1, text));
    EXPECT_EQ("-2147483648", text);
}

TEST(DataConverterTest, ToBoolAcceptsOnlyTrueAndFalse)
{
    struct Case
    {
        const char *text;
        bool ok;
        bool value;
    };
    const Case cases[] = {
        {"TRUE", true, true}, {"true", true, true}, {"fAlSe", true, false},
        {"1", false, true},   {"", false, true},    {"true ", false, true},
    };
    for (const Case &c : cases) {
        // Starting at true shows whether a refused text left the output alone: only "fAlSe" may
        // change it.
        bool out = true;
        EXPECT_EQ(c.ok, DataConverter::toBool(c.text, out)) << c.text;
        EXPECT_EQ(c.value, out) << c.text;
    }
}

TEST(DataConverterTest, LittleEndianBytes)
{
    const unsigned char bytes[] = {0x34, 0x12, 0xFF, 0x80, 0x01, 0x02, 0x03, 0x84, 0x99};
    EXPECT_EQ(0x1234, DataConverter::toInt(bytes, 2));
    EXPECT_EQ(0x34, DataConverter::toInt(bytes, 1));
    // The fourth byte, 0x80, sets the sign bit, so the result is negative.
    EXPECT_EQ(static_cast<int>(0x80FF1234u), DataConverter::toInt(bytes, 4));
    EXPECT_EQ(0, DataConverter::toInt(bytes, 0));
    EXPECT_EQ(0, DataConverter::toInt(bytes, -3));
    EXPECT_EQ(static_cast<int64_t>(0x84030201'80FF1234ull), DataConverter::toInt64(bytes, 8));
    // The fifth byte lands above the low 32 bits: 0x01 in front of 0x80FF1234.
    EXPECT_EQ(0x0180FF1234, DataConverter::toInt64(bytes, 5));
    EXPECT_EQ(0, DataConverter::toInt64(bytes, 0));
}

TEST(TextConversionTest, GbkToWide)
{
    // The count is in wide characters: two double-byte characters and one letter make 3. The
    // literal is split because the "A" would otherwise be read as part of the hex escape.
    std::wstring out;
    // "中文A" in code page 936.
    EXPECT_EQ(3, gbkToWide(std::string("\xD6\xD0\xCE\xC4"
                                       "A"),
                           out));
    EXPECT_EQ(L"\u4E2D\u6587A", out);

    // A lone lead byte at the end cannot be decoded.
    EXPECT_GT(gbkToWide(std::string("ab\xD6"), out), 0);
    EXPECT_EQ(L"ab\uFFFD", out);

    EXPECT_EQ(0, gbkToWide("", out));
    EXPECT_TRUE(out.empty());
}

TEST(TextConversionTest, Utf8AndWide)
{
    std::wstring wide;
    // Four characters take 3, 4, 1 and 2 bytes, which gives the 10 expected on the way back.
    // Counting the second one as a single element needs a 32-bit wchar_t.
    EXPECT_EQ(4, utf8ToWide("\xE4\xB8\xAD\xF0\x9F\x98\x80x\xC3\xA9", wide));
    EXPECT_EQ(L"\u4E2D\U0001F600x\u00E9", wide);

    std::string utf8;
    EXPECT_EQ(10, wideToUtf8(wide, utf8));
    EXPECT_EQ("\xE4\xB8\xAD\xF0\x9F\x98\x80x\xC3\xA9", utf8);

    // Invalid UTF-8 becomes replacement characters, not lost text.
    EXPECT_GT(utf8ToWide("a\xFF"
                         "b\xC3",
                         wide),
              0);
    EXPECT_EQ(L"a\uFFFDb\uFFFD", wide);

    // The result ends at its first null character.
    utf8ToWide(std::string("ab\0cd", 5), wide);
    // The explicit length 5 carries the bytes after the zero into the call, so the cut happens in
    // the conversion.
    EXPECT_EQ(L"ab", wide);

    EXPECT_EQ(0, wideToUtf8(L"", utf8));
    EXPECT_TRUE(utf8.empty());
}

TEST(TextConversionTest, GbkPathToUtf8)
{
    // How the snapshot path travels: GBK to wide to UTF-8.
    std::wstring wide;
    std::string utf8;
    gbkToWide("/tmp/\xB2\xE2\xCA\xD4.jpg", wide);
    wideToUtf8(wide, utf8);
    EXPECT_EQ("/tmp/\xE6\xB5\x8B\xE8\xAF\x95.jpg", utf8);
}

} // namespace
