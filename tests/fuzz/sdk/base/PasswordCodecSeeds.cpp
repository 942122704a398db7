// Writes the seeds of PasswordCodecFuzz: the wire forms the library's own encoder gives for
// typical user names and passwords (so the decoder's RC4 and text checks are reached), and
// plain base64 of a few lengths around the padding cases.
// Usage: seeds_PasswordCodec <corpus folder> <dictionary file>

#include "../../SeedFiles.h"
#include "base/Base64.h"
#include "base/PasswordCodec.h"

#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <dictionary file>\n", argv[0]);
        return 2;
    }
    fuzzseeds::Seeds seeds;
    for (const char *text : {"admin", "12345", "a", "operator 1", "\xE7\xAE\xA1\xE7\x90\x86\xE5\x91\x98",
                             "p@ss:w/o=rd+", "0123456789abcdef0123456789abcdef"}) {
        std::string code;
        if (!encodePassword(text, code)) {
            std::fprintf(stderr, "encoding '%s' failed\n", text);
            return 1;
        }
        seeds.add(code);
    }
    for (int length : {1, 2, 3, 4, 16}) {
        std::vector<unsigned char> bytes(length);
        for (int i = 0; i < length; ++i)
            bytes[i] = static_cast<unsigned char>(0x41 + 37 * i);
        std::vector<char> out(length * 2 + 8);
        int size = static_cast<int>(out.size());
        if (base64EncodeChecked(bytes.data(), length, out.data(), size) == 0)
            seeds.add(std::string(out.data(), static_cast<std::size_t>(size)));
    }
    for (const char *w : {"=", "==", "+", "/", "A", "QQ==", "\\", "\n"})
        seeds.word(w);
    if (!seeds.write(argv[1], argv[2], "# Written by seeds_PasswordCodec: base64's own characters.\n"))
        return 1;
    std::printf("%zu seeds\n", seeds.size());
    return 0;
}
