/*
 * Encrypts and decrypts blocks, streams, texts and frames with AES-128 in ECB mode through
 * OpenSSL. Every path ends in ecb, which takes whole blocks only: the encrypting callers fill up
 * with zero bytes, and the decrypting ones refuse other lengths. A text passes through code page
 * 936, the cipher, Base64 with line breaks and hex codes, and AESDecryptText goes the same way
 * back. Frames use one key shared by the process, to be set before the first frame; the other
 * functions are given theirs.
 */
#include "foundation/AES.h"

#include "platform/CodePage936.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>

#include <openssl/evp.h>

#include <memory>
#include <mutex>

namespace {

std::mutex g_frameKeyMutex;
TAESKey128 g_frameKey{};

TAESKey128 frameKey()
{
    // Hands out a copy, so the lock is not held during the cipher pass and a new key counts from
    // the next frame on.
    std::lock_guard<std::mutex> lock(g_frameKeyMutex);
    return g_frameKey;
}

struct CtxFree
{
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};

// One ECB pass over whole blocks.
QByteArray ecb(const QByteArray &in, const TAESKey128 &key, bool encrypt)
{
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("AES initialisation failed");
    // With padding on, 16 bytes would encrypt to 32, and decrypting would fail on data that ends
    // in zero fill instead of OpenSSL's own padding.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // EVP may need up to one block more than the input; the resize below cuts the result to what
    // was written.
    QByteArray out(in.size() + 16, Qt::Uninitialized);
    int n = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &n,
                         reinterpret_cast<const unsigned char *>(in.constData()), int(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + n, &tail) != 1)
        throw std::runtime_error("AES failed");
    out.resize(n + tail);
    return out;
}

qint64 amountOf(QIODevice &source, qint64 count)
{
    // Count 0 means the whole source from its start, wherever it stands. Any other count runs from
    // the current position and is clipped: size 100, position 90, count 32 gives 10.
    if (count == 0) {
        source.seek(0);
        return source.size();
    }
    return qMin(count, source.size() - source.pos());
}

QByteArray readExactly(QIODevice &source, qint64 n)
{
    QByteArray data = source.read(n);
    if (data.size() != n)
        throw EAESStreamError("Reader stream error!");
    return data;
}

void writeExactly(QIODevice &dest, const QByteArray &data)
{
    if (dest.write(data) != data.size())
        throw EAESStreamError("Write error!");
}

bool isTrimmed(QChar c)
{
    // Covers the blank and all control characters below it, including the zero bytes that fill up
    // the last block, so trimming a decrypted text removes the fill.
    return c.unicode() <= 32;
}

QString trimControls(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isTrimmed(s.at(b)))
        ++b;
    while (e > b && isTrimmed(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

}  // namespace

TAESKey128 AESKeyFromText(const QString &keyText)
{
    // A short text leaves the remaining bytes zero, and characters after the 16th are ignored.
    // Only the low byte counts: U+4E2D gives 2D.
    TAESKey128 key{};
    for (qsizetype i = 0; i < keyText.size() && i < 16; ++i)
        key[size_t(i)] = quint8(keyText.at(i).unicode() & 0xFF);
    return key;
}

TAESBlock AESEncryptBlock(const TAESBlock &block, const TAESKey128 &key)
{
    QByteArray out = ecb(QByteArray(reinterpret_cast<const char *>(block.data()), 16), key, true);
    TAESBlock r;
    std::copy(out.begin(), out.begin() + 16, r.begin());
    return r;
}

TAESBlock AESDecryptBlock(const TAESBlock &block, const TAESKey128 &key)
{
    QByteArray out = ecb(QByteArray(reinterpret_cast<const char *>(block.data()), 16), key, false);
    TAESBlock r;
    std::copy(out.begin(), out.begin() + 16, r.begin());
    return r;
}

void AESEncryptStream(QIODevice &source, qint64 count, const TAESKey128 &key, QIODevice &dest)
{
    const qint64 amount = amountOf(source, count);
    if (amount <= 0)
        return;
    QByteArray data = readExactly(source, amount);
    // 20 bytes get 12 zeros and become 32. The true length is not stored, so decrypting gives 32
    // bytes back; a multiple of 16 gets no fill.
    if (data.size() % 16 != 0)
        data.append(QByteArray(16 - data.size() % 16, '\0'));
    writeExactly(dest, ecb(data, key, true));
}

void AESDecryptStream(QIODevice &source, qint64 count, const TAESKey128 &key, QIODevice &dest)
{
    const qint64 amount = amountOf(source, count);
    if (amount <= 0)
        return;
    // Tested before reading, so a wrong size leaves dest untouched.
    if (amount % 16 != 0)
        throw EAESError("The size of stream is wrong!");
    writeExactly(dest, ecb(readExactly(source, amount), key, false));
}

QString TextToHexCodes(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text)
        out += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

QString HexCodesToText(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); i += 2) {
        // The last pair may be a single digit, which counts by itself: 41B gives "A" and U+000B. A
        // pair that is not hexadecimal ends the loop, and the text before it is kept.
        const QString pair = text.mid(i, 2);
        bool allHex = true;
        for (QChar c : pair)
            allHex = allHex && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'));
        if (!allHex)
            break;
        out += QChar(char16_t(pair.toUInt(nullptr, 16)));
    }
    return out;
}

QString AESEncryptText(const QString &plainText, const QString &keyText)
{
    const QString trimmed = trimControls(plainText);
    if (trimmed.isEmpty())
        return QString();
    QByteArray plain = CodePage936::encode(trimmed);
    QBuffer src(&plain);
    src.open(QIODevice::ReadOnly);
    QByteArray cipher;
    QBuffer dst(&cipher);
    dst.open(QIODevice::WriteOnly);
    AESEncryptStream(src, 0, AESKeyFromText(keyText), dst);
    const QByteArray b64 = cipher.toBase64();
    // A line break after every 76 characters, counted in groups of four.
    QByteArray lines;
    int sinceBreak = 0;
    for (qsizetype i = 0; i < b64.size(); i += 4) {
        lines += b64.mid(i, 4);
        sinceBreak += 4;
        // Reached at 76, after 19 groups: 64 cipher bytes make 88 characters, broken into 76 and
        // 12.
        if (sinceBreak > 75) {
            lines += "\r\n";
            sinceBreak = 0;
        }
    }
    return TextToHexCodes(QString::fromLatin1(lines));
}

QString AESDecryptText(const QString &storedText, const QString &keyText)
{
    try {
        const QString b64 = HexCodesToText(storedText);
        // fromBase64 skips characters outside its alphabet, which removes the line breaks put in
        // by AESEncryptText.
        QByteArray cipher = QByteArray::fromBase64(b64.toLatin1());
        QBuffer src(&cipher);
        src.open(QIODevice::ReadOnly);
        QByteArray plain;
        QBuffer dst(&plain);
        dst.open(QIODevice::WriteOnly);
        AESDecryptStream(src, 0, AESKeyFromText(keyText), dst);
        return trimControls(CodePage936::decode(plain));
    } catch (...) {
        // An empty result stands for a failure as well as for an empty text.
        return QString();
    }
}

void SetFrameKeyText(const QString &keyText)
{
    SetFrameKey(AESKeyFromText(keyText));
}

void SetFrameKey(const TAESKey128 &key)
{
    std::lock_guard<std::mutex> lock(g_frameKeyMutex);
    g_frameKey = key;
}

int AESEncryptFrame(quint8 *buffer, int length)
{
    if (buffer == nullptr || length <= 0)
        return 0;
    QByteArray data(reinterpret_cast<const char *>(buffer), length);
    if (data.size() % 16 != 0)
        data.append(QByteArray(16 - data.size() % 16, '\0'));
    const QByteArray out = ecb(data, frameKey(), true);
    // Written in place, so the buffer needs room for length rounded up to 16: a length of 20
    // writes 32 bytes and returns 32.
    std::copy(out.begin(), out.end(), buffer);
    return int(out.size());
}

bool AESDecryptFrame(quint8 *buffer, int length)
{
    if (buffer == nullptr || length <= 0 || length % 16 != 0)
        return false;
    try {
        const QByteArray out = ecb(QByteArray(reinterpret_cast<const char *>(buffer), length), frameKey(), false);
        // Reached only when the whole pass succeeded, so the buffer is unchanged when false is
        // returned. The zero fill stays in the data.
        std::copy(out.begin(), out.end(), buffer);
        return true;
    } catch (...) {
        return false;
    }
}
