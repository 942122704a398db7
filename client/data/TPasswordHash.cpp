#include "data/TPasswordHash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

const QString TPasswordHash::Prefix = QStringLiteral("$pbkdf2-sha256$");

namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr int kMaxIterations = 10000000;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray pw = password.toUtf8();
    QByteArray out(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char *>(out.data())) != 1)
        return {};
    return out;
}

} // namespace

QString TPasswordHash::Make(const QString &password, int iterations)
{
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltBytes) != 1)
        return {};
    const QByteArray hash = derive(password, salt, iterations);
    if (hash.isEmpty())
        return {};
    return Prefix + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$' +
           QString::fromLatin1(hash.toBase64());
}

bool TPasswordHash::IsHash(const QString &stored)
{
    return stored.startsWith(Prefix);
}

bool TPasswordHash::Verify(const QString &password, const QString &stored)
{
    if (!IsHash(stored))
        return password == stored;
    const QStringList parts = stored.mid(Prefix.size()).split(u'$');
    if (parts.size() != 3)
        return false;
    bool ok = false;
    const int iterations = parts[0].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    const auto decode = [](const QString &s, QByteArray &out) {
        auto r = QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        out = r.decoded;
        return r.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
    };
    QByteArray salt, expected;
    if (!decode(parts[1], salt) || !decode(parts[2], expected) || expected.size() != kHashBytes)
        return false;
    const QByteArray actual = derive(password, salt, iterations);
    return actual.size() == expected.size() &&
           CRYPTO_memcmp(actual.constData(), expected.constData(), kHashBytes) == 0;
}
