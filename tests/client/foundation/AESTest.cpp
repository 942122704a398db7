#include "foundation/AES.h"

#include "platform/CodePage936.h"

#include <QBuffer>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The installation's key text for stored database passwords (its first 16 characters count).
const QString kDbKeyText = QStringLiteral("7A1C9F3E60B2D48E5C17");

// Encrypts with the openssl command-line tool (AES-128-ECB, no padding of its own), as an
// independent reference for the cipher bytes.
QByteArray opensslEcb(const QByteArray &zeroPadded, const TAESKey128 &key)
{
    QProcess p;
    const QByteArray hexKey = QByteArray(reinterpret_cast<const char *>(key.data()), 16).toHex();
    p.start("openssl", {"enc", "-aes-128-ecb", "-nopad", "-K", QString::fromLatin1(hexKey)});
    EXPECT_TRUE(p.waitForStarted());
    p.write(zeroPadded);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 0);
    return p.readAllStandardOutput();
}

QByteArray zeroPad(QByteArray b)
{
    if (b.size() % 16 != 0)
        b.append(QByteArray(16 - b.size() % 16, '\0'));
    return b;
}

// The stored form undone by hand: hexadecimal pairs to Base64 text, line breaks dropped.
QByteArray storedToCipher(const QString &stored)
{
    QByteArray b64 = QByteArray::fromHex(stored.toLatin1());
    b64.replace("\r\n", "");
    return QByteArray::fromBase64(b64, QByteArray::AbortOnBase64DecodingErrors);
}

TEST(AESTest, BlockMatchesTheStandardVector)
{
    TAESKey128 key;
    for (int i = 0; i < 16; ++i)
        key[i] = quint8(i);
    TAESBlock plain;
    const QByteArray p = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");
    std::copy(p.begin(), p.end(), plain.begin());
    TAESBlock c = AESEncryptBlock(plain, key);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(c.data()), 16).toHex().toUpper(),
              QByteArray("69C4E0D86A7B0430D8CDB78070B4C55A"));
    EXPECT_EQ(AESDecryptBlock(c, key), plain);
}

TEST(AESTest, KeyTextTakesLowBytesOfFirstSixteenCharacters)
{
    TAESKey128 shortKey = AESKeyFromText("abc");
    EXPECT_EQ(shortKey[0], 'a');
    EXPECT_EQ(shortKey[2], 'c');
    EXPECT_EQ(shortKey[3], 0);
    EXPECT_EQ(shortKey[15], 0);
    EXPECT_EQ(AESKeyFromText(kDbKeyText), AESKeyFromText("7A1C9F3E60B2D48E"));
    EXPECT_EQ(AESKeyFromText(QString(QChar(0x4E2D)))[0], 0x2D);
}

TEST(AESTest, StoredFormOfKnownTexts)
{
    // Expected values made with: printf 'abc' + 13 zero bytes | openssl enc -aes-128-ecb -nopad
    // -K <hex of "7A1C9F3E60B2D48E"> | base64, then each character as two hex digits.
    const QString abc = QStringLiteral("703453586875693031334761396A57364E30707759513D3D");
    EXPECT_EQ(AESEncryptText("abc", kDbKeyText), abc);
    EXPECT_EQ(AESEncryptText(" abc ", kDbKeyText), abc);
    EXPECT_EQ(AESEncryptText("\t\r\nabc\x01", kDbKeyText), abc);
    EXPECT_EQ(AESDecryptText(abc, kDbKeyText), "abc");
    // Chinese text goes through code page 936 (D6D0 CEC4); base64 made the same way.
    const QString zh = QStringLiteral("中文");
    EXPECT_EQ(AESEncryptText(zh, kDbKeyText), TextToHexCodes("/LzBuQ4F4c88iARcaOUSBw=="));
    EXPECT_EQ(AESDecryptText(AESEncryptText(zh, kDbKeyText), kDbKeyText), zh);
    EXPECT_EQ(AESEncryptText("", kDbKeyText), "");
    EXPECT_EQ(AESEncryptText(" \t ", kDbKeyText), "");
}

TEST(AESTest, StoredFormLengthsLineBreaksAndCipherBytesAgreeWithOpenssl)
{
    struct Case
    {
        int plainBytes;
        int base64Chars;  // without line breaks
        int digits;
        int breakAfterDigit;  // -1: no line break
    } cases[] = {
        {1, 24, 48, -1},  {16, 24, 48, -1},  {17, 44, 88, -1},    {48, 64, 128, -1},
        {49, 88, 180, 152}, {64, 88, 180, 152}, {912, 1216, 2496, 152},
    };
    const QString keys[] = {kDbKeyText, QStringLiteral("k"), QStringLiteral("0123456789abcdefXYZ")};
    for (const Case &c : cases) {
        for (const QString &keyText : keys) {
            QString plain;
            for (int i = 0; i < c.plainBytes; ++i)
                plain += QChar('A' + (i * 7) % 26);
            const QString stored = AESEncryptText(plain, keyText);
            ASSERT_EQ(stored.size(), c.digits) << c.plainBytes;
            const QByteArray cipher = storedToCipher(stored);
            EXPECT_EQ(cipher.toBase64().size(), c.base64Chars);
            EXPECT_EQ(cipher, opensslEcb(zeroPad(plain.toLatin1()), AESKeyFromText(keyText))) << c.plainBytes;
            if (c.breakAfterDigit > 0)
                EXPECT_EQ(stored.mid(c.breakAfterDigit, 4), "0D0A");
            else
                EXPECT_FALSE(stored.contains("0D0A"));
            EXPECT_EQ(AESDecryptText(stored, keyText), plain);
        }
    }
}

TEST(AESTest, LongTextsBreakEverySeventySixCharactersIncludingTheLast)
{
    // 912 cipher bytes are 1216 Base64 characters: 16 full lines, each followed by CR LF.
    const QString stored = AESEncryptText(QString(912, 'x'), kDbKeyText);
    const QByteArray b64 = QByteArray::fromHex(stored.toLatin1());
    EXPECT_EQ(b64.count("\r\n"), 16);
    EXPECT_TRUE(b64.endsWith("\r\n"));
    for (const QByteArray &line : b64.split('\n'))
        EXPECT_TRUE(line.isEmpty() || line.size() == 77);  // 76 characters and the CR
}

TEST(AESTest, DecryptingBadStoredTextsGivesEmptyOrTheValidPrefix)
{
    const QString abc = AESEncryptText("abc", kDbKeyText);
    struct Case
    {
        QString stored;
        QString expected;
    } cases[] = {
        {"", ""},
        {abc + "G1" + "41424344", "abc"},   // conversion stops at the bad pair
        {abc.left(20), ""},                 // too short for one block
        {"ZZ" + abc, ""},                   // nothing before the bad pair
        {abc.toLower(), "abc"},             // lower-case digits are read too
    };
    for (const Case &c : cases)
        EXPECT_EQ(AESDecryptText(c.stored, kDbKeyText), c.expected) << c.stored.toStdString();
    EXPECT_NE(AESDecryptText(abc, "another key"), "abc");
}

TEST(AESTest, HexCodes)
{
    EXPECT_EQ(TextToHexCodes("A\r\n="), "410D0A3D");
    EXPECT_EQ(HexCodesToText("410D0A3D"), "A\r\n=");
    EXPECT_EQ(HexCodesToText("4142X4"), "AB");
    EXPECT_EQ(HexCodesToText("414"), QString("A") + QChar(4));  // odd length: last single digit
}

TEST(AESTest, Streams)
{
    const TAESKey128 key = AESKeyFromText("stream key");
    QByteArray data("0123456789abcdefXYZ");
    QBuffer src(&data);
    src.open(QIODevice::ReadOnly);
    src.seek(16);
    QByteArray out;
    QBuffer dst(&out);
    dst.open(QIODevice::WriteOnly);
    AESEncryptStream(src, 100, key, dst);  // from the current position: "XYZ" and padding
    EXPECT_EQ(out, opensslEcb(zeroPad("XYZ"), key));
    out.clear();
    dst.seek(0);
    AESEncryptStream(src, 0, key, dst);  // count 0: the whole stream from its start
    EXPECT_EQ(out, opensslEcb(zeroPad(data), key));

    QByteArray odd(20, 'x');
    QBuffer oddSrc(&odd);
    oddSrc.open(QIODevice::ReadOnly);
    QByteArray sink;
    QBuffer sinkDev(&sink);
    sinkDev.open(QIODevice::WriteOnly);
    try {
        AESDecryptStream(oddSrc, 0, key, sinkDev);
        ADD_FAILURE() << "no error raised";
    } catch (const EAESError &e) {
        EXPECT_STREQ(e.what(), "The size of stream is wrong!");
    }
    EXPECT_TRUE(sink.isEmpty());
}

TEST(AESTest, FramesUnderTheFrameKey)
{
    SetFrameKeyText("0123456789ABCDEF");
    quint8 buf[64] = {};
    for (int i = 0; i < 17; ++i)
        buf[i] = quint8(i + 1);
    const QByteArray plain17(reinterpret_cast<const char *>(buf), 17);
    EXPECT_EQ(AESEncryptFrame(buf, 17), 32);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(buf), 32),
              opensslEcb(zeroPad(plain17), AESKeyFromText("0123456789ABCDEF")));
    EXPECT_TRUE(AESDecryptFrame(buf, 32));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(buf), 32), zeroPad(plain17));
    EXPECT_EQ(AESEncryptFrame(buf, 32), 32);

    quint8 copy[64];
    std::copy(buf, buf + 64, copy);
    EXPECT_FALSE(AESDecryptFrame(buf, 17));  // not whole blocks: refused, unchanged
    EXPECT_TRUE(std::equal(buf, buf + 64, copy));

    // With the all-zero key the frames are still enciphered, under that key.
    SetFrameKey(TAESKey128{});
    quint8 z[16] = {1, 2, 3};
    EXPECT_EQ(AESEncryptFrame(z, 3), 16);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(z), 16),
              opensslEcb(zeroPad(QByteArray("\x01\x02\x03", 3)), TAESKey128{}));
}

}  // namespace
