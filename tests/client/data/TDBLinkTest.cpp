// The link settings in DataConfig.ini: defaults, the stored password form (checked against
// openssl), the empty-password marker, the file's mode and the connection values.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "data/TDBLink.h"
#include "platform/IniFile.h"

namespace {

// The stored form computed by openssl: AES-128-ECB with zero padding under the first 16
// characters of the key text, Base64 (CR LF every 76 characters), each character as two
// uppercase hexadecimal digits.
QString opensslStoredForm(const QByteArray &plain, const QByteArray &keyText)
{
    QByteArray padded = plain;
    // The outer remainder keeps a full block from growing: 12 bytes get 4 zeros, while 32 bytes
    // get none instead of 16.
    padded.append(QByteArray((16 - padded.size() % 16) % 16, '\0'));
    QProcess enc;
    // The padding is already done, so -nopad keeps openssl from adding its own. -K takes
    // hexadecimal, so the 16 key characters are passed as 32 digits; the rest of a longer key text
    // plays no part.
    enc.start(QStringLiteral("openssl"),
              {QStringLiteral("enc"), QStringLiteral("-aes-128-ecb"), QStringLiteral("-nopad"),
               QStringLiteral("-K"), QString::fromLatin1(keyText.left(16).toHex())});
    enc.write(padded);
    // End of input: without it openssl would go on waiting for more data and the wait below would
    // time out.
    enc.closeWriteChannel();
    // The text returned here holds characters no stored form can have, so a missing or failing
    // openssl shows up as a failed comparison.
    if (!enc.waitForFinished(10000) || enc.exitCode() != 0)
        return QStringLiteral("openssl failed");
    const QByteArray b64 = enc.readAllStandardOutput().toBase64();
    QByteArray lines;
    // The break goes between lines only, never after the last. 64 padded bytes make 88 Base64
    // characters, so lines of 76 and 12; up to 48 bytes fit on one line.
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        lines += b64.mid(i, 76);
        if (i + 76 < b64.size())
            lines += "\r\n";
    }
    return QString::fromLatin1(lines.toHex().toUpper());
}

// Gives each test an empty temporary folder to serve as the program folder. stored() reads the
// password entry straight from the file, past TDBLink, so tests can compare the ciphered text
// itself.
class DBLinkTest : public ::testing::Test
{
protected:
    QString ini() const { return dir.filePath(QStringLiteral("DataConfig.ini")); }
    QString stored() const
    {
        // The default tells a missing key from one stored empty.
        return IniFile(ini()).ReadString(QStringLiteral("System"), QStringLiteral("password"),
                                         QStringLiteral("<none>"));
    }
    QTemporaryDir dir;
};

TEST_F(DBLinkTest, DefaultsWithoutFile)
{
    // Making the link is enough to write the settings file when there is none; the checks on the
    // file further down rely on it.
    TDBLink link(dir.path());
    const RDBConfig &c = link.DBConif();
    EXPECT_EQ(c.DBType, 0);
    EXPECT_EQ(c.AccessFile, QStringLiteral("VQData.mdb"));
    EXPECT_EQ(c.SQLUserCode, QStringLiteral("sa"));
    EXPECT_TRUE(c.SQLPassword.isEmpty());
    EXPECT_EQ(c.SQLServerName, QStringLiteral("LocalHost"));
    EXPECT_EQ(c.SQLDataBase, QStringLiteral("VQData"));
    EXPECT_FALSE(c.SQLindentify);
    EXPECT_TRUE(link.HashPasswords());
    EXPECT_EQ(link.AdminPassword(), QStringLiteral("admin"));
    EXPECT_EQ(link.KeyText(), QStringLiteral("7A1C9F3E60B2D48E5C17"));
    // No VQData.mdb in the current folder: the data file lies in the program folder.
    EXPECT_EQ(link.ConnectString(),
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;"
                             "Data Source=") +
                  dir.path() + QStringLiteral("/VQData.mdb; Jet OLEDB:Database Password=QZ_mtrvp947;"));
    // A new installation: the file is made with the defaults, for the operator to edit.
    IniFile made(ini());
    EXPECT_EQ(made.ReadString(QStringLiteral("System"), QStringLiteral("DBtype"), QString()), QStringLiteral("0"));
    EXPECT_EQ(made.ReadString(QStringLiteral("System"), QStringLiteral("DataFile"), QString()),
              QStringLiteral("VQData.mdb"));
    EXPECT_EQ(made.ReadString(QStringLiteral("System"), QStringLiteral("SQLServerName"), QString()),
              QStringLiteral("LocalHost"));
    // A second link reads the file the first one made and must find nothing wrong with it.
    EXPECT_TRUE(TDBLink(dir.path()).Damage().isEmpty());
}

TEST_F(DBLinkTest, SaveWritesTheKeysWithTheCipheredPasswordAndOwnerOnlyMode)
{
    RDBConfig c;
    c.DBType = 1;
    c.AccessFile = QStringLiteral("other.db");
    // The quotes and semicolons in these values would break a connection text or a statement put
    // together without escaping.
    c.SQLUserCode = QStringLiteral("op;er'ator");
    c.SQLPassword = QStringLiteral("p@ss;word'\"x");
    // Port and host share one setting, separated by a comma.
    c.SQLServerName = QStringLiteral("db.example,6543");
    c.SQLDataBase = QStringLiteral("VQ Data");
    c.SQLindentify = true;
    {
        TDBLink link(dir.path());
        ASSERT_TRUE(link.SaveConfig(c));
        // Saving also updates the link's own settings; no reload is needed.
        EXPECT_EQ(link.DBType(), 1);
        EXPECT_EQ(link.DBConif().SQLPassword, c.SQLPassword);
    }
    struct stat st
    {
    };
    ASSERT_EQ(stat(QFile::encodeName(ini()).constData(), &st), 0);
    // The mask strips the file type bits; what remains is read and write for the owner and nothing
    // for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The password is 12 characters long, so this also covers a block filled up with zeros.
    EXPECT_EQ(stored(), opensslStoredForm("p@ss;word'\"x", "7A1C9F3E60B2D48E5C17"));
    const QString text = [&] {
        QFile f(ini());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }();
    EXPECT_FALSE(text.contains(QStringLiteral("p@ss")));
    // Compares the exact set of keys and their order. DataFileMade is there too, although no field
    // set above carries it.
    EXPECT_EQ(IniFile(ini()).ReadSection(QStringLiteral("System")),
              (QStringList{QStringLiteral("DBtype"), QStringLiteral("DataFile"), QStringLiteral("user"),
                           QStringLiteral("password"), QStringLiteral("SQLServerName"),
                           QStringLiteral("SQLDataBase"), QStringLiteral("SQLindentify"),
                           QStringLiteral("DataFileMade")}));

    // A fresh link has only the file to go by, so every value below has been through saving,
    // ciphering and reading.
    TDBLink again(dir.path());
    const RDBConfig &r = again.DBConif();
    EXPECT_EQ(r.DBType, 1);
    EXPECT_EQ(r.AccessFile, c.AccessFile);
    EXPECT_EQ(r.SQLUserCode, c.SQLUserCode);
    EXPECT_EQ(r.SQLPassword, c.SQLPassword);
    EXPECT_EQ(r.SQLServerName, c.SQLServerName);
    EXPECT_EQ(r.SQLDataBase, c.SQLDataBase);
    EXPECT_TRUE(r.SQLindentify);

    // Each value reaches the driver as its own parameter, whatever it holds.
    QSqlDatabase db = again.AddDatabase(r, QStringLiteral("linktest"), 7);
    EXPECT_EQ(db.driverName(), QStringLiteral("QPSQL"));
    // The server name is split at the comma: db.example is the host and 6543 the port.
    EXPECT_EQ(db.hostName(), QStringLiteral("db.example"));
    EXPECT_EQ(db.port(), 6543);
    EXPECT_EQ(db.databaseName(), QStringLiteral("VQ Data"));
    EXPECT_EQ(db.userName(), c.SQLUserCode);
    EXPECT_EQ(db.password(), c.SQLPassword);
    // The connect time-out, and keep-alive probes with a user time-out for a host gone silent.
    const QStringList options = db.connectOptions().split(u';');
    EXPECT_TRUE(options.contains(QStringLiteral("connect_timeout=7"))) << db.connectOptions().toStdString();
    EXPECT_TRUE(options.contains(QStringLiteral("keepalives=1")));
    // This option counts in milliseconds, whereas connect_timeout counts in seconds.
    EXPECT_TRUE(options.contains(QStringLiteral("tcp_user_timeout=9000")));
    // The handle must let go of the connection before its name is removed, or Qt warns that it is
    // still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("linktest"));
}

TEST_F(DBLinkTest, EmptyPasswordIsStoredAsTheMarkerAndReadsBackEmpty)
{
    RDBConfig c;
    c.SQLindentify = true;
    {
        TDBLink link(dir.path());
        ASSERT_TRUE(link.SaveConfig(c));
    }
    EXPECT_FALSE(stored().isEmpty());
    // An empty password is stored as the ciphered form of a fixed text. Its 36 characters are
    // padded to 48 bytes, which still give a single Base64 line.
    EXPECT_EQ(stored(), opensslStoredForm("E3C71F52-94A0-4D6B-8F1E-27C90B5D3A86", "7A1C9F3E60B2D48E5C17"));
    EXPECT_TRUE(TDBLink(dir.path()).DBConif().SQLPassword.isEmpty());
    // A stored text that cannot be deciphered reads as empty.
    IniFile(ini()).WriteString(QStringLiteral("System"), QStringLiteral("password"), QStringLiteral("ZZ"));
    // Z is no hexadecimal digit, so this text cannot be a stored form. The link still loads, only
    // without a password.
    EXPECT_TRUE(TDBLink(dir.path()).DBConif().SQLPassword.isEmpty());
}

TEST_F(DBLinkTest, KeyTextIsASetting)
{
    // The key has to be in the file before the password is saved. Saving and reading back use
    // separate links, so the key must also survive the save; otherwise the second link would
    // decipher with the default one.
    IniFile(ini()).WriteString(QStringLiteral("System"), QStringLiteral("PasswordKey"),
                               QStringLiteral("0123456789ABCDEF"));
    RDBConfig c;
    c.SQLPassword = QStringLiteral("secret");
    TDBLink(dir.path()).SaveConfig(c);
    EXPECT_EQ(stored(), opensslStoredForm("secret", "0123456789ABCDEF"));
    EXPECT_EQ(TDBLink(dir.path()).DBConif().SQLPassword, QStringLiteral("secret"));
}

TEST_F(DBLinkTest, ServerConnectionTexts)
{
    TDBLink link(dir.path());
    RDBConfig c;
    c.DBType = 1;
    c.SQLUserCode = QStringLiteral("sa");
    c.SQLDataBase = QStringLiteral("VQData");
    c.SQLServerName = QStringLiteral("srv");
    c.SQLPassword = QStringLiteral("pw");
    // SQLindentify is still off, so the text asks for integrated security and leaves out user and
    // password although both are set.
    EXPECT_EQ(link.MakeSQLConstr(c),
              QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security "
                             "Info=False; Initial Catalog =VQData;Data Source=srv"));
    c.SQLindentify = true;
    EXPECT_EQ(link.MakeSQLConstr(c),
              QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=true;User ID=sa;"
                             "Password=pw; Initial Catalog =VQData;Data Source=srv"));
    // A password of blanks only counts as none: the Password part disappears and the user stays.
    c.SQLPassword = QStringLiteral("   ");
    EXPECT_EQ(link.MakeSQLConstr(c),
              QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=true;User ID=sa; "
                             "Initial Catalog =VQData;Data Source=srv"));

    // Without a server login no user and no password are passed (peer or password file).
    c.SQLindentify = false;
    c.SQLPassword = QStringLiteral("pw");
    QSqlDatabase db = link.AddDatabase(c, QStringLiteral("linktest2"), 30);
    EXPECT_TRUE(db.userName().isEmpty());
    EXPECT_TRUE(db.password().isEmpty());
    EXPECT_EQ(db.hostName(), QStringLiteral("srv"));
    // -1 is Qt's value for a port not set; a server name without a comma leaves the choice to the
    // driver.
    EXPECT_EQ(db.port(), -1);
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("linktest2"));
}

TEST_F(DBLinkTest, DataFileFoundAsGivenOrBelowTheProgramFolder)
{
    TDBLink link(dir.path());
    RDBConfig c;
    const QString elsewhere = dir.filePath(QStringLiteral("sub/data.db"));
    c.AccessFile = elsewhere;
    // A path is used as given only if the file exists. Otherwise the program folder is put in
    // front, even of an absolute path like this one.
    EXPECT_EQ(link.AccessPath(c), dir.path() + u'/' + elsewhere); // no such file yet
    QDir().mkpath(dir.filePath(QStringLiteral("sub")));
    QFile f(elsewhere);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Same settings, other answer: the path depends on what is on disk at the moment of the call.
    EXPECT_EQ(link.AccessPath(c), elsewhere);
    // DBType is left at its default here, which selects the embedded engine; the database name is
    // the resolved path.
    QSqlDatabase db = link.AddDatabase(c, QStringLiteral("linktest3"), 30);
    EXPECT_EQ(db.driverName(), QStringLiteral("QSQLITE"));
    EXPECT_EQ(db.databaseName(), elsewhere);
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("linktest3"));
}

} // namespace
