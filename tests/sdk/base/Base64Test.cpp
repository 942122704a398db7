// The base64 contract (answers, needed sizes, skipped line breaks, whole groups) as one table run
// against both roads: the plain forms over mbed TLS and the checked forms over OpenSSL. A seeded
// sweep of odd texts then holds the two roads to the same answers, sizes and bytes.
#include "base/Base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Encoder = int (*)(const unsigned char *, int, char *, int &);
using Decoder = int (*)(const char *, int, unsigned char *, int &);

struct Road
{
    const char *name;
    Encoder encode;
    Decoder decode;
};
const Road kRoads[] = {{"MbedTls", &base64Encode, &base64Decode},
                       {"OpenSsl", &base64EncodeChecked, &base64DecodeChecked}};

void PrintTo(const Road &road, std::ostream *out)
{
    *out << road.name;
}

constexpr unsigned char kGuard = 0xA5;
constexpr int kGuardBytes = 16;

struct Outcome
{
    int code;
    int size;
    std::string region; // the capacity's bytes after the call
    std::string bytes;  // the region without the guard bytes left at its end
    bool guardsKept;
};

// Runs a coder over a buffer of `capacity` bytes between guard bytes.
template <typename In, typename Out>
Outcome run(int (*coder)(const In *, int, Out *, int &), const std::string &in, int capacity)
{
    std::vector<unsigned char> buffer(static_cast<size_t>(std::max(capacity, 0)) + 2 * kGuardBytes, kGuard);
    int size = capacity;
    Outcome o{};
    o.code = coder(reinterpret_cast<const In *>(in.data()), static_cast<int>(in.size()),
                   reinterpret_cast<Out *>(buffer.data() + kGuardBytes), size);
    o.size = size;
    const size_t end = buffer.size() - kGuardBytes;
    o.guardsKept = true;
    for (size_t i = 0; i < buffer.size(); ++i)
        if ((i < kGuardBytes || i >= end) && buffer[i] != kGuard)
            o.guardsKept = false;
    o.region.assign(buffer.begin() + kGuardBytes, buffer.begin() + static_cast<std::ptrdiff_t>(end));
    o.bytes = o.region.substr(0, o.region.find_last_not_of(static_cast<char>(kGuard)) + 1);
    return o;
}

// One row of a contract table: input, capacity, then the answer, the size and the bytes written
// (for the encoder the characters and the terminating zero).
struct Case
{
    std::string in;
    int capacity;
    int code;
    int size;
    std::string out;
};

template <typename In, typename Out, size_t N>
void expectCases(int (*coder)(const In *, int, Out *, int &), const Case (&cases)[N])
{
    for (const Case &c : cases) {
        const Outcome o = run(coder, c.in, c.capacity);
        SCOPED_TRACE(c.in + " in " + std::to_string(c.capacity));
        EXPECT_EQ(c.code, o.code);
        EXPECT_EQ(c.size, o.size);
        EXPECT_EQ(c.out, o.bytes);
        EXPECT_TRUE(o.guardsKept);
    }
}

class Base64RoadTest : public testing::TestWithParam<Road>
{
};

TEST_P(Base64RoadTest, EncodesWithTheNeededSize)
{
    const Case cases[] = {
        {"hello", 16, 0, 8, std::string("aGVsbG8=\0", 9)},
        {"hello", 9, 0, 8, std::string("aGVsbG8=\0", 9)}, // exactly the need
        {"hello", 8, -16, 9, ""},                         // one short of the terminating zero
        {"hello", -1, -16, 9, ""},
        {std::string("\0\xff\xfe", 3), 5, 0, 4, std::string("AP/+\0", 5)},
        {"ab", 5, 0, 4, std::string("YWI=\0", 5)},
        {"", 4, 0, 4, ""}, // nothing written, the size left as it was
    };
    expectCases(GetParam().encode, cases);
}

TEST_P(Base64RoadTest, DecodesWholeGroupsSkippingLineBreaksAndRefusesBadText)
{
    const Case cases[] = {
        {"aGVs\r\nbG8=\n", 32, 0, 5, "hello"},
        {"aGVsbG8=", 5, 0, 5, "hello"}, // exactly the need
        {"aGVsbG8=", 4, -16, 5, ""},
        {"aGVsbG8=", 2, -16, 5, ""},
        {"aGVs  \nbG8=  ", 8, 0, 5, "hello"}, // blanks before a line break and at the end
        {"QQ==", 1, 0, 1, "A"},               // the pads shorten the last group
        {"QUI=", 2, 0, 2, "AB"},
        {"QUJDRA", 8, 0, 3, "ABC"}, // an incomplete last group yields nothing
        {"QUJ==", 2, 0, 2, "AB"},
        {"Q", 8, 0, 0, ""},
        {"=", 8, 0, 0, ""},
        {"\r\n", 7, 0, 7, ""}, // no significant character: nothing written, the size kept
        {"   ", 7, 0, 7, ""},
        {"", 7, 0, 7, ""},
        {"aGV*", 8, -18, 8, ""},
        {"a===", 8, -18, 8, ""}, // three pads
        {"aG=s", 8, -18, 8, ""}, // data after a pad
        {"aGVs\rbG8=", 8, -18, 8, ""}, // CR without LF
        {"aG Vs", 8, -18, 8, ""},      // a blank inside a line
        {"aGV\xc3", 8, -18, 8, ""},
        {std::string("aG\0s", 4), 8, -18, 8, ""},
    };
    expectCases(GetParam().decode, cases);
}

TEST_P(Base64RoadTest, RoundTripsACellBitmap)
{
    std::string cells(20480, '\0');
    std::mt19937 random(7);
    for (char &c : cells)
        c = static_cast<char>(random() % 3 == 0 ? 0 : random());
    const Outcome text = run(GetParam().encode, cells, 4 * 20480 / 3 + 8);
    ASSERT_EQ(0, text.code);
    ASSERT_EQ(27308, text.size);
    EXPECT_EQ('\0', text.region[27308]);
    const Outcome back = run(GetParam().decode, text.region.substr(0, 27308), 20480);
    ASSERT_EQ(0, back.code);
    EXPECT_EQ(20480, back.size);
    EXPECT_TRUE(back.guardsKept);
    EXPECT_TRUE(cells == back.region);
}

INSTANTIATE_TEST_SUITE_P(Roads, Base64RoadTest, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road> &info) { return std::string(info.param.name); });

// The checked forms refuse a null pointer before anything else.
TEST(Base64CheckedTest, NullPointersAnswerMinusFour)
{
    unsigned char bytes[8] = {1, 2, 3};
    char text[16];
    int size = sizeof text;
    EXPECT_EQ(-4, base64EncodeChecked(nullptr, 3, text, size));
    EXPECT_EQ(-4, base64EncodeChecked(bytes, 3, nullptr, size));
    EXPECT_EQ(-4, base64DecodeChecked(nullptr, 4, bytes, size));
    EXPECT_EQ(-4, base64DecodeChecked("aGVs", 4, nullptr, size));
    EXPECT_EQ(static_cast<int>(sizeof text), size);
}

// Odd texts from the characters that steer the checks: both roads give the same answer, size
// and bytes.
TEST(Base64CheckedTest, BothRoadsAgreeOnOddTexts)
{
    static const char kPieces[] = "QUJDaGVs+/09==\r\n \r*";
    std::mt19937 random(31);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k)
            text += kPieces[random() % (sizeof kPieces - 1)];
        const int capacity = static_cast<int>(random() % 20) - 2;
        const Outcome mbed = run(&base64Decode, text, capacity);
        const Outcome ssl = run(&base64DecodeChecked, text, capacity);
        ASSERT_EQ(mbed.code, ssl.code) << text << " in " << capacity;
        ASSERT_EQ(mbed.size, ssl.size) << text << " in " << capacity;
        ASSERT_EQ(mbed.region, ssl.region) << text << " in " << capacity;
        ASSERT_TRUE(ssl.guardsKept) << text << " in " << capacity;

        std::string bytes(random() % 12, '\0');
        for (char &b : bytes)
            b = static_cast<char>(random());
        const Outcome mbedText = run(&base64Encode, bytes, capacity);
        const Outcome sslText = run(&base64EncodeChecked, bytes, capacity);
        ASSERT_EQ(mbedText.code, sslText.code) << capacity;
        ASSERT_EQ(mbedText.size, sslText.size) << capacity;
        ASSERT_EQ(mbedText.region, sslText.region) << capacity;
    }
}

} // namespace
