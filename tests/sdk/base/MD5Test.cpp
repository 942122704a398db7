// MD5 against the system's md5sum.
#include "base/MD5.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string digestHex(const std::string &data, size_t piece)
{
    MD5Context ctx;
    md5Init(ctx);
    for (size_t at = 0; at < data.size(); at += piece) {
        const size_t n = std::min(piece, data.size() - at);
        md5Update(ctx, reinterpret_cast<const unsigned char *>(data.data() + at), (unsigned)n);
    }
    unsigned char digest[16];
    md5Final(digest, ctx);
    char text[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", digest[i]);
    return text;
}

std::string md5sum(const std::string &data)
{
    char path[] = "/tmp/md5testXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return "mkstemp failed";
    EXPECT_EQ(write(fd, data.data(), data.size()), (ssize_t)data.size());
    close(fd);
    std::string cmd = std::string("md5sum ") + path;
    std::string out;
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char buf[128] = {0};
        if (fgets(buf, sizeof buf, p))
            out.assign(buf, 32);
        pclose(p);
    }
    unlink(path);
    return out;
}

} // namespace

TEST(MD5, MatchesMd5sum)
{
    std::string binary;
    for (int i = 0; i < 1000; ++i)
        binary += (char)(i * 7 + 3);
    const std::string inputs[] = {
        "",
        "a",
        "abc",
        std::string(55, 'x'), // padding fits the last block
        std::string(56, 'x'), // padding needs another block
        std::string(64, 'y'),
        std::string(129, 'z'),
        binary,
    };
    for (const auto &in : inputs) {
        const std::string expected = md5sum(in);
        ASSERT_EQ(expected.size(), 32u);
        // Whole, byte by byte and in odd pieces across block borders.
        for (size_t piece : {in.size() + 1, (size_t)1, (size_t)63})
            EXPECT_EQ(digestHex(in, piece), expected) << "size " << in.size() << " piece " << piece;
    }
}

TEST(MD5, KnownDigestsAndWipedContext)
{
    EXPECT_EQ(digestHex("", 1), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(digestHex("abc", 3), "900150983cd24fb0d6963f7d28e17f72");

    MD5Context ctx;
    md5Init(ctx);
    md5Update(ctx, reinterpret_cast<const unsigned char *>("abc"), 3);
    unsigned char digest[16];
    md5Final(digest, ctx);
    const unsigned char *raw = reinterpret_cast<const unsigned char *>(&ctx);
    for (size_t i = 0; i < sizeof ctx; ++i)
        ASSERT_EQ(raw[i], 0) << "byte " << i;
}
