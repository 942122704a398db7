// The stored password form, checked against openssl's own PBKDF2.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include "data/TPasswordHash.h"

namespace {

TEST(PasswordHash, FormAndVerify)
{
    const QString h = TPasswordHash::Make(QStringLiteral("Geheim;'1"), 1000);
    // Verify takes only a password and this text, so the iteration count has to travel inside it.
    // The 1001 case further down fails because the count is read back from here.
    ASSERT_TRUE(h.startsWith(QStringLiteral("$pbkdf2-sha256$1000$")));
    EXPECT_TRUE(TPasswordHash::IsHash(h));
    EXPECT_TRUE(TPasswordHash::Verify(QStringLiteral("Geheim;'1"), h));
    EXPECT_FALSE(TPasswordHash::Verify(QStringLiteral("geheim;'1"), h));
    EXPECT_FALSE(TPasswordHash::Verify(QString(), h));
    // Salted: the same password never gives the same text.
    EXPECT_NE(TPasswordHash::Make(QStringLiteral("x"), 1000), TPasswordHash::Make(QStringLiteral("x"), 1000));
    // With no count given, Make uses 100000 iterations.
    EXPECT_TRUE(
        TPasswordHash::Make(QStringLiteral("x")).startsWith(QStringLiteral("$pbkdf2-sha256$100000$")));
    // Non-ASCII passwords go in as UTF-8.
    EXPECT_TRUE(
        TPasswordHash::Verify(QStringLiteral("密码"), TPasswordHash::Make(QStringLiteral("密码"), 1000)));
}

TEST(PasswordHash, LegacyAndDamagedValues)
{
    EXPECT_FALSE(TPasswordHash::IsHash(QStringLiteral("plain")));
    // A stored value without the hash form is compared as plain text, case included, and an empty
    // stored value accepts an empty password.
    EXPECT_TRUE(TPasswordHash::Verify(QStringLiteral("plain"), QStringLiteral("plain")));
    EXPECT_FALSE(TPasswordHash::Verify(QStringLiteral("Plain"), QStringLiteral("plain")));
    EXPECT_TRUE(TPasswordHash::Verify(QString(), QString()));

    const QString good = TPasswordHash::Make(QStringLiteral("pw"), 1000);
    // The text starts with '$', so the split yields an empty first part and the salt and hash land
    // at indexes 3 and 4.
    const QStringList parts = good.split(u'$'); // "", kind, count, salt, hash
    ASSERT_EQ(parts.size(), 5);
    const QString prefix = QStringLiteral("$pbkdf2-sha256$");
    // In order: no fields, no hash, count zero, count not a number, count beyond 32 bits, hash not
    // base64, hash cut to 20 characters (15 bytes instead of 32), and a count one too high.
    for (const QString &bad : {prefix, prefix + QStringLiteral("1000$") + parts[3],
                               prefix + QStringLiteral("0$") + parts[3] + u'$' + parts[4],
                               prefix + QStringLiteral("x$") + parts[3] + u'$' + parts[4],
                               prefix + QStringLiteral("99999999999$") + parts[3] + u'$' + parts[4],
                               prefix + QStringLiteral("1000$") + parts[3] + QStringLiteral("$!!!"),
                               prefix + QStringLiteral("1000$") + parts[3] + u'$' + parts[4].left(20),
                               prefix + QStringLiteral("1001$") + parts[3] + u'$' + parts[4]}) {
        // The password is the right one each time, so only the damage can cause the refusal.
        EXPECT_FALSE(TPasswordHash::Verify(QStringLiteral("pw"), bad)) << bad.toStdString();
    }
}

TEST(PasswordHash, MatchesOpensslPbkdf2)
{
    const QString h = TPasswordHash::Make(QStringLiteral("s3cr3t pass"), 2000);
    const QStringList parts = h.split(u'$');
    ASSERT_EQ(parts.size(), 5);
    const QByteArray salt = QByteArray::fromBase64(parts[3].toLatin1());
    EXPECT_EQ(salt.size(), 16);
    QProcess p;
    // The arguments go as a list without a shell, so the space in the password needs no quoting.
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("kdf"), QStringLiteral("-keylen"), QStringLiteral("32"),
             QStringLiteral("-kdfopt"), QStringLiteral("digest:SHA256"), QStringLiteral("-kdfopt"),
             QStringLiteral("pass:s3cr3t pass"), QStringLiteral("-kdfopt"),
             QStringLiteral("hexsalt:") + QString::fromLatin1(salt.toHex()), QStringLiteral("-kdfopt"),
             QStringLiteral("iter:2000"), QStringLiteral("PBKDF2")});
    ASSERT_TRUE(p.waitForFinished(10000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // openssl prints colon-separated hex pairs and a line end; both are stripped before decoding.
    const QByteArray expected = QByteArray::fromHex(p.readAllStandardOutput().trimmed().replace(':', ""));
    EXPECT_EQ(QByteArray::fromBase64(parts[4].toLatin1()).toHex(), expected.toHex());
}

} // namespace
