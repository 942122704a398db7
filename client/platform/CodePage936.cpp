/*
 * Converts between QString and Chinese byte encodings by feeding UTF-16 in the machine's byte
 * order through iconv. encode and encodeLossless share encodeWith, which either replaces a
 * character it cannot convert or gives up; that failure sends encodeLossless on to its second
 * encoding. decode has its own loop, which collects the text piece by piece and steps over bad
 * bytes. Each conversion opens its own converter, so calls share no state.
 */
#include "platform/CodePage936.h"

#include <QtEndian>

#include <cerrno>
#include <iconv.h>

namespace {

// Naming the byte order lets iconv read QString's memory directly, with no byte order mark
// expected or written.
const char *utf16Name()
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return "UTF-16LE";
#else
    return "UTF-16BE";
#endif
}

class Iconv
{
public:
    Iconv(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (ok())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    // iconv_open reports failure as (iconv_t)-1, not null; such a handle must not reach iconv or
    // iconv_close.
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Converts the text to the named encoding. With replace set, a character that cannot be
// converted becomes '?'; otherwise the conversion fails (returns false).
bool encodeWith(const char *encoding, const QString &text, bool replace, QByteArray &out)
{
    out.clear();
    if (text.isEmpty())
        return true;
    Iconv conv(encoding, utf16Name());
    if (!conv.ok())
        return false;
    const char *inBase = reinterpret_cast<const char *>(text.utf16());
    char *in = const_cast<char *>(inBase);
    size_t inLeft = size_t(text.size()) * 2;
    // Four output bytes per UTF-16 unit plus 16: three units take 6 bytes in and get 28 bytes out.
    QByteArray buf(int(inLeft * 2 + 16), Qt::Uninitialized);
    char *outPtr = buf.data();
    size_t outLeft = size_t(buf.size());
    while (inLeft > 0) {
        size_t r = iconv(conv.cd(), &in, &inLeft, &outPtr, &outLeft);
        if (r != size_t(-1))
            break;
        if (errno == E2BIG) {
            // resize may move the buffer, so the write position is kept as an offset and the
            // pointer rebuilt from it.
            qsizetype used = outPtr - buf.data();
            buf.resize(buf.size() * 2);
            outPtr = buf.data() + used;
            outLeft = size_t(buf.size() - used);
            continue;
        }
        if (!replace)
            return false;
        // Skip one character (a surrogate pair counts as one) and put '?' in its place.
        qsizetype pos = (in - inBase) / 2;
        qsizetype skip = (pos + 1 < text.size() && text.at(pos).isHighSurrogate() &&
                          text.at(pos + 1).isLowSurrogate())
                             ? 2
                             : 1;
        in += skip * 2;
        inLeft -= size_t(skip) * 2;
        if (outLeft < 1) {
            qsizetype used = outPtr - buf.data();
            buf.resize(buf.size() * 2);
            outPtr = buf.data() + used;
            outLeft = size_t(buf.size() - used);
        }
        *outPtr++ = '?';
        --outLeft;
        // Puts the converter back in its initial state before it goes on after the skipped
        // character.
        iconv(conv.cd(), nullptr, nullptr, nullptr, nullptr);
    }
    // Flush any shift state.
    iconv(conv.cd(), nullptr, nullptr, &outPtr, &outLeft);
    buf.resize(outPtr - buf.data());
    out = buf;
    return true;
}

}  // namespace

namespace CodePage936 {

QByteArray encode(const QString &text)
{
    QByteArray out;
    encodeWith("CP936", text, true, out);
    return out;
}

QByteArray encodeLossless(const QString &text)
{
    QByteArray out;
    if (encodeWith("CP936", text, false, out))
        return out;
    // encodeWith clears out first, so nothing of the failed first attempt remains.
    encodeWith("GB18030", text, true, out);
    return out;
}

QString decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    Iconv conv(utf16Name(), "CP936");
    if (!conv.ok())
        return QString::fromLatin1(bytes);
    QString result;
    result.reserve(bytes.size());
    const char *base = bytes.constData();
    char *in = const_cast<char *>(base);
    size_t inLeft = size_t(bytes.size());
    QByteArray buf(int(inLeft * 2 + 16), Qt::Uninitialized);
    while (inLeft > 0) {
        char *outPtr = buf.data();
        size_t outLeft = size_t(buf.size());
        size_t r = iconv(conv.cd(), &in, &inLeft, &outPtr, &outLeft);
        // Appended before the result is checked, because iconv also delivers what it converted
        // ahead of an error.
        result.append(reinterpret_cast<const QChar *>(buf.constData()), (outPtr - buf.data()) / 2);
        if (r != size_t(-1))
            break;
        // The full buffer has just been emptied into result, so the next round reuses it from its
        // start.
        if (errno == E2BIG)
            continue;
        // Invalid or truncated sequence: one byte becomes the replacement character.
        result.append(QChar(0xFFFD));
        // Only one byte is skipped, so decoding can pick up again at the next one. For the bytes
        // 41 D6 the result is "A" and then U+FFFD for the cut-off pair.
        ++in;
        --inLeft;
        iconv(conv.cd(), nullptr, nullptr, nullptr, nullptr);
    }
    return result;
}

}  // namespace CodePage936
