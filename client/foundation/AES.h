#pragma once

// AES-128 (OpenSSL) in the client's three uses: the stored text form of a secret text, ECB
// encryption of byte streams with zero padding, and the in-place encryption of whole controller
// frames under the process-wide frame key.
//
// The stored text form is obfuscation, not protection: the key text ships with the program.

#include <QString>

#include <array>
#include <stdexcept>

class QIODevice;

using TAESKey128 = std::array<quint8, 16>;
using TAESBlock = std::array<quint8, 16>;

// Raised when a stream to decrypt is not a whole number of blocks.
class EAESError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Raised on a short read ("Reader stream error!") or a short write ("Write error!").
class EAESStreamError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The first 16 characters of the key text, the low byte of each; missing bytes are 0.
TAESKey128 AESKeyFromText(const QString &keyText);

// The stored form: the text trimmed of codes 32 and below, as code page 936 bytes, encrypted
// with zero padding, in Base64 with CR LF after every 76 characters, each Base64 character as
// two uppercase hexadecimal digits. An empty (or blank) text gives an empty stored text.
QString AESEncryptText(const QString &plainText, const QString &keyText);
// The inverse; an empty text on any failure (a wrong key cannot be told from a right one).
QString AESDecryptText(const QString &storedText, const QString &keyText);

QString TextToHexCodes(const QString &text);
// Pair by pair; the first pair that is not hexadecimal ends the conversion.
QString HexCodesToText(const QString &text);

// count 0: the whole source from its start; otherwise at most count bytes from the current
// position. The last partial block is padded with zero bytes.
void AESEncryptStream(QIODevice &source, qint64 count, const TAESKey128 &key, QIODevice &dest);
// The amount must be a multiple of 16 (EAESError otherwise); the padding is not removed.
void AESDecryptStream(QIODevice &source, qint64 count, const TAESKey128 &key, QIODevice &dest);

TAESBlock AESEncryptBlock(const TAESBlock &block, const TAESKey128 &key);
TAESBlock AESDecryptBlock(const TAESBlock &block, const TAESKey128 &key);

void SetFrameKeyText(const QString &keyText);
void SetFrameKey(const TAESKey128 &key);

// Encrypts the first length bytes in place with the frame key and gives the length rounded up to
// a multiple of 16; the buffer must hold that many bytes.
int AESEncryptFrame(quint8 *buffer, int length);
// Decrypts in place with the frame key. Returns false, leaving the buffer unchanged, when length
// is not a positive multiple of 16 or decryption fails; the caller then drops the frame.
bool AESDecryptFrame(quint8 *buffer, int length);
