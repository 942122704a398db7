// The password wire form against an independent Python implementation (the
// base64 coders under it: Base64Test.cpp).
#include "base/PasswordCodec.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string hex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Runs data/password_codec.py with a mode and arguments; one output line each.
std::vector<std::string> reference(const std::string &mode, const std::vector<std::string> &args)
{
    const auto script = std::filesystem::path(::vmtest::sourcePath("tests/sdk/base/data/password_codec.py"));
    std::string cmd = "python3 '" + script.string() + "' " + mode;
    for (const auto &a : args)
        cmd += " '" + a + "'";
    std::vector<std::string> lines;
    FILE *p = popen(cmd.c_str(), "r");
    if (!p)
        return lines;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) {
        std::string line(buf);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(line);
    }
    EXPECT_EQ(pclose(p), 0) << cmd;
    return lines;
}

const std::vector<std::string> kTexts = {
    "a",
    "ab",
    "abc",
    "admin",
    "12345",
    "pass word with blanks",
    "\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c", // UTF-8 bytes
    std::string(200, 'x') + "!%~+[={}?",
};

} // namespace

TEST(PasswordCodec, EncodesLikeTheReferenceAndDecodesBack)
{
    std::vector<std::string> hexTexts;
    for (const auto &t : kTexts)
        hexTexts.push_back(hex(t));
    const auto expected = reference("encode", hexTexts);
    ASSERT_EQ(expected.size(), kTexts.size());
    for (size_t i = 0; i < kTexts.size(); ++i) {
        std::string code;
        ASSERT_TRUE(encodePassword(kTexts[i], code)) << kTexts[i];
        EXPECT_EQ(code, expected[i]) << kTexts[i];
        // Base64 of the text and its terminating zero.
        EXPECT_EQ(code.size(), 4 * ((kTexts[i].size() + 1 + 2) / 3));
        std::string clear;
        ASSERT_TRUE(decodePassword(code, clear));
        EXPECT_EQ(clear, kTexts[i]);
    }
}

TEST(PasswordCodec, PaddingFollowsTheLength)
{
    struct Case
    {
        std::string text;
        size_t length;
        size_t pads;
    };
    for (const Case &c : {Case{"1", 4, 1}, Case{"12", 4, 0}, Case{"123", 8, 2}}) {
        std::string code;
        ASSERT_TRUE(encodePassword(c.text, code));
        EXPECT_EQ(code.size(), c.length) << c.text;
        EXPECT_EQ(code.size() - code.find_last_not_of('=') - 1, c.pads) << c.text;
    }
}

TEST(PasswordCodec, EmptyTextIsLeftAsIs)
{
    std::string result = "unchanged";
    EXPECT_TRUE(encodePassword("", result));
    EXPECT_EQ(result, "unchanged");
    EXPECT_TRUE(decodePassword("", result));
    EXPECT_EQ(result, "unchanged");
}

TEST(PasswordCodec, DecodesForeignCodesUpToTheFirstZero)
{
    const std::vector<std::string> codes = {"qOA=", "QUJDRA==", "AAAA", "////", "SGVsbG8gd29ybGQ="};
    const auto expected = reference("decode", codes);
    ASSERT_EQ(expected.size(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        std::string clear;
        ASSERT_TRUE(decodePassword(codes[i], clear)) << codes[i];
        EXPECT_EQ(hex(clear), expected[i]) << codes[i];
        EXPECT_LE(clear.size(), codes[i].size());
    }
}

TEST(PasswordCodec, RefusesMalformedCodesAndKeepsTheResult)
{
    for (const char *bad : {"qO*=", "q===", "qO=A", "\xc3\xa9\x41\x41"}) {
        std::string result = "kept";
        EXPECT_FALSE(decodePassword(bad, result)) << bad;
        EXPECT_EQ(result, "kept");
    }
}

TEST(PasswordCodec, EnciphersOnlyWithValidBuffers)
{
    const unsigned char in[] = {'a', 0};
    char out[16];
    unsigned char back[16];
    int len = -1;
    EXPECT_FALSE(encipherToBase64(nullptr, 2, out, sizeof out, len));
    EXPECT_FALSE(encipherToBase64(in, 2, nullptr, sizeof out, len));
    EXPECT_FALSE(decipherFromBase64(nullptr, 4, back, 4, len));
    EXPECT_TRUE(encipherToBase64(in, 0, out, sizeof out, len));
    EXPECT_EQ(len, 0);
    // 2 bytes need 4 characters and a terminating zero.
    EXPECT_FALSE(encipherToBase64(in, 2, out, 4, len));
    ASSERT_TRUE(encipherToBase64(in, 2, out, 5, len));
    EXPECT_EQ(len, 4);
    EXPECT_STREQ(out, "qOA=");
    ASSERT_TRUE(decipherFromBase64(out, 4, back, 4, len));
    EXPECT_EQ(len, 4);
    EXPECT_EQ(back[0], 'a');
    EXPECT_EQ(back[1], 0);
}
