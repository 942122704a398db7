#include "data/TDBLink.h"

#include <QFileInfo>

#include "foundation/AES.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

const QString TDBLink::DefaultKeyText = QStringLiteral("7A1C9F3E60B2D48E5C17");
const QString TDBLink::DefaultDataFilePassword = QStringLiteral("QZ_mtrvp947");
const QString TDBLink::EmptyPasswordText = QStringLiteral("E3C71F52-94A0-4D6B-8F1E-27C90B5D3A86");

namespace {

const QString kSection = QStringLiteral("System");

// "host,port" names a server port the way server names traditionally do.
void splitServer(const QString &server, QString &host, int &port)
{
    host = server.trimmed();
    port = -1;
    const int comma = host.lastIndexOf(u',');
    if (comma < 0)
        return;
    bool ok = false;
    const int p = host.mid(comma + 1).trimmed().toInt(&ok);
    if (ok && p > 0 && p < 65536) {
        port = p;
        host = host.left(comma).trimmed();
    }
}

} // namespace

TDBLink::TDBLink(const QString &DataPath)
{
    FDataPath = DataPath.isEmpty() ? ProgramPath::Folder() : DataPath;
    if (!FDataPath.endsWith(u'/'))
        FDataPath += u'/';
    FINIFile = std::make_unique<IniFile>(FDataPath + QStringLiteral("DataConfig.ini"));
    // The file holds the server password: readable by its owner only.
    FINIFile->SetNewFileMode(0600);
    readConfig();
    makeConStrs();
}

TDBLink::~TDBLink() = default;

void TDBLink::readConfig()
{
    IniFile &ini = *FINIFile;
    FKeyText = ini.ReadString(kSection, QStringLiteral("PasswordKey"), DefaultKeyText);
    FDataFilePassword = ini.ReadString(kSection, QStringLiteral("DataFilePassword"), DefaultDataFilePassword);
    FHashPasswords = ini.ReadBool(kSection, QStringLiteral("PasswordHash"), true);
    FAdminPassword = ini.ReadString(kSection, QStringLiteral("AdminPassword"), QStringLiteral("admin"));

    RDBConfig &c = FRDBConfig;
    c.DBType = ini.ReadInteger(kSection, QStringLiteral("DBtype"), 0);
    c.AccessFile = ini.ReadString(kSection, QStringLiteral("DataFile"), QStringLiteral("VQData.mdb"));
    c.SQLUserCode = ini.ReadString(kSection, QStringLiteral("user"), QStringLiteral("sa"));
    const QString stored = ini.ReadString(kSection, QStringLiteral("password"), QString());
    c.SQLPassword.clear();
    if (!stored.isEmpty()) {
        c.SQLPassword = AESDecryptText(stored, FKeyText);
        if (c.SQLPassword == EmptyPasswordText)
            c.SQLPassword.clear();
    }
    c.SQLServerName = ini.ReadString(kSection, QStringLiteral("SQLServerName"), QStringLiteral("LocalHost"));
    c.SQLDataBase = ini.ReadString(kSection, QStringLiteral("SQLDataBase"), QStringLiteral("VQData"));
    c.SQLindentify = ini.ReadBool(kSection, QStringLiteral("SQLindentify"), false);

    AccessProvider =
        ini.ReadString(kSection, QStringLiteral("ConnentionStr"),
                       QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;"));
    SQLProvider = ini.ReadString(kSection, QStringLiteral("SQLConnention"),
                                 QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=true;"));
    SQLWinProvider = ini.ReadString(
        kSection, QStringLiteral("WinConnention"),
        QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"));
}

void TDBLink::makeConStrs()
{
    FAccessConStr = MakeAccessConstr(FRDBConfig);
    FSQLConStr = MakeSQLConstr(FRDBConfig);
}

bool TDBLink::SaveConfig(const RDBConfig &AData)
{
    IniFile &ini = *FINIFile;
    ini.BeginUpdate();
    {
        ini.WriteInteger(kSection, QStringLiteral("DBtype"), AData.DBType);
        ini.WriteString(kSection, QStringLiteral("DataFile"), AData.AccessFile);
        ini.WriteString(kSection, QStringLiteral("user"), AData.SQLUserCode);
        const QString plain = AData.SQLPassword.isEmpty() ? EmptyPasswordText : AData.SQLPassword;
        ini.WriteString(kSection, QStringLiteral("password"), AESEncryptText(plain, FKeyText));
        ini.WriteString(kSection, QStringLiteral("SQLServerName"), AData.SQLServerName);
        ini.WriteString(kSection, QStringLiteral("SQLDataBase"), AData.SQLDataBase);
        ini.WriteBool(kSection, QStringLiteral("SQLindentify"), AData.SQLindentify);
    }
    const bool ok = ini.EndUpdate();
    FRDBConfig = AData;
    makeConStrs();
    return ok;
}

QString TDBLink::AccessPath(const RDBConfig &AData) const
{
    if (!AData.AccessFile.isEmpty() && QFileInfo(AData.AccessFile).isFile())
        return AData.AccessFile;
    return FDataPath + AData.AccessFile;
}

QString TDBLink::MakeAccessConstr(const RDBConfig &AData) const
{
    return AccessProvider + QStringLiteral("Data Source=") + AccessPath(AData) + u';' +
           QStringLiteral(" Jet OLEDB:Database Password=") + FDataFilePassword + u';';
}

QString TDBLink::MakeSQLConstr(const RDBConfig &AData) const
{
    QString s = SQLProvider + QStringLiteral("User ID=") + AData.SQLUserCode + u';';
    if (!AData.SQLPassword.trimmed().isEmpty())
        s += QStringLiteral("Password=") + AData.SQLPassword + u';';
    const QString head = AData.SQLindentify ? s : SQLWinProvider;
    return head + QStringLiteral(" Initial Catalog =") + AData.SQLDataBase + QStringLiteral(";Data Source=") +
           AData.SQLServerName;
}

void TDBLink::ApplyConnection(QSqlDatabase &db, const RDBConfig &AData, int ConnectTimeout) const
{
    if (AData.DBType == 1) {
        QString host;
        int port = -1;
        splitServer(AData.SQLServerName, host, port);
        db.setHostName(host);
        db.setPort(port);
        db.setDatabaseName(AData.SQLDataBase);
        // Without a server login the connection uses the operating system account (peer
        // authentication) or the user's password file.
        db.setUserName(AData.SQLindentify ? AData.SQLUserCode : QString());
        db.setPassword(AData.SQLindentify && !AData.SQLPassword.trimmed().isEmpty() ? AData.SQLPassword
                                                                                    : QString());
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(ConnectTimeout));
    } else {
        db.setDatabaseName(AccessPath(AData));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=60000"));
    }
}

QSqlDatabase TDBLink::AddDatabase(const RDBConfig &AData, const QString &ConnectionName,
                                  int ConnectTimeout) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(
        AData.DBType == 1 ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), ConnectionName);
    ApplyConnection(db, AData, ConnectTimeout);
    return db;
}

namespace {
std::unique_ptr<TDBLink> &linkInstance()
{
    static std::unique_ptr<TDBLink> instance;
    return instance;
}
} // namespace

TDBLink *GetDBLink()
{
    auto &p = linkInstance();
    if (!p)
        p = std::make_unique<TDBLink>();
    return p.get();
}

void FreeDBLink()
{
    linkInstance().reset();
}
