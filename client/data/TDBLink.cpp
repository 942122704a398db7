/*
 * Keeps the database link settings of DataConfig.ini and turns them into Qt SQL connections.
 * Construction checks the file, reads it, builds the connection texts and, if there was no file,
 * writes one with the defaults. Damage found in the file stays recorded in FDamage until
 * SaveConfig succeeds. AddDatabase tests neither Damage nor DataFileProblem, so a caller has to
 * ask them before opening. FDataFileMade, also stored in the file, tells a data file that went
 * missing from one that was not made yet. GetDBLink hands out one shared instance.
 */
#include "data/TDBLink.h"

#include <QFile>
#include <QFileInfo>

#include "foundation/AES.h"
#include "foundation/DamagedFile.h"
#include "foundation/TFormLang.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

// Key for the stored server password where the file has no PasswordKey. Changing it would leave
// such installations unable to decipher the password they have saved.
const QString TDBLink::DefaultKeyText = QStringLiteral("7A1C9F3E60B2D48E5C17");
const QString TDBLink::DefaultDataFilePassword = QStringLiteral("QZ_mtrvp947");
// Stands for "no password" in the enciphered entry: SaveConfig writes it in place of an empty
// password and readConfig turns it back into an empty one. Files already saved depend on this
// exact text.
const QString TDBLink::EmptyPasswordText = QStringLiteral("E3C71F52-94A0-4D6B-8F1E-27C90B5D3A86");

namespace {

const QString kSection = QStringLiteral("System");

QString Text(const char *AKey, const char *ADefault)
{
    return GetAppLanguage()->LanguageStr(QString::fromLatin1(AKey), QString::fromUtf8(ADefault));
}

// The text of a settings file, without its byte order mark.
QString IniText(const QByteArray &ABytes)
{
    // UTF-16 little endian: the two mark bytes are skipped and the rest counted in 16-bit units,
    // so 10 bytes give (10 - 2) / 2 = 4 characters. An odd last byte is dropped.
    if (ABytes.startsWith("\xFF\xFE"))
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(ABytes.constData() + 2),
                                  (ABytes.size() - 2) / 2);
    // Code page 936 bytes only make values unreadable, not lines.
    return QString::fromUtf8(ABytes.startsWith("\xEF\xBB\xBF") ? ABytes.mid(3) : ABytes);
}

// A line that is neither blank, a comment, a whole section header nor a pair: what a file cut
// off in the middle of a line, or one that is no settings file, holds.
bool IniFormDamaged(const QByteArray &ABytes)
{
    for (QString line : IniText(ABytes).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') || line == QChar(0x1A))
            continue;
        // A header needs its closing bracket, and a pair needs at least one character before "=".
        // So "[Syst", "DBty" and "=1" count as damage, while "password=" with no value passes. A
        // cut inside a value, such as "SQLServerName=Loc", cannot be noticed here.
        if (line.startsWith(u'[') ? !line.contains(u']') : line.indexOf(u'=') <= 0)
            return true;
    }
    return false;
}

// "host,port" names a server port the way server names traditionally do.
void splitServer(const QString &server, QString &host, int &port)
{
    host = server.trimmed();
    // -1 is Qt's value for "no port given", which leaves the choice to the driver.
    port = -1;
    const int comma = host.lastIndexOf(u',');
    if (comma < 0)
        return;
    bool ok = false;
    const int p = host.mid(comma + 1).trimmed().toInt(&ok);
    // Host and port are split only when the number is a valid port: "db1,5433" gives host "db1"
    // and port 5433, while "db1,abc" or "db1,70000" stays whole as the host with port -1.
    if (ok && p > 0 && p < 65536) {
        port = p;
        host = host.left(comma).trimmed();
    }
}

} // namespace

TDBLink::TDBLink(const QString &DataPath)
{
    FDataPath = DataPath.isEmpty() ? ProgramPath::Folder() : DataPath;
    // AccessPath and the settings file name are appended directly to this path, so it must end in
    // a slash.
    if (!FDataPath.endsWith(u'/'))
        FDataPath += u'/';
    FINIFile = std::make_unique<IniFile>(FDataPath + QStringLiteral("DataConfig.ini"));
    // The file holds the server password: readable by its owner only.
    FINIFile->SetNewFileMode(0600);
    // Has to be asked before anything writes the file. A damaged file does exist, so it is not
    // taken for a new installation and the defaults do not overwrite it.
    const bool newInstallation = !QFileInfo::exists(FINIFile->DiskFileName());
    checkFile();
    readConfig();
    makeConStrs();
    // A new installation gets its settings file with the defaults, for the operator to edit.
    if (newInstallation)
        SaveConfig(FRDBConfig);
}

TDBLink::~TDBLink() = default;

void TDBLink::readConfig()
{
    IniFile &ini = *FINIFile;
    // Read ahead of the server password, which is deciphered with this key further down.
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
    // No entry, or an empty one, means no password and is not passed to the deciphering.
    if (!stored.isEmpty()) {
        c.SQLPassword = AESDecryptText(stored, FKeyText);
        if (c.SQLPassword == EmptyPasswordText)
            c.SQLPassword.clear();
    }
    c.SQLServerName = ini.ReadString(kSection, QStringLiteral("SQLServerName"), QStringLiteral("LocalHost"));
    c.SQLDataBase = ini.ReadString(kSection, QStringLiteral("SQLDataBase"), QStringLiteral("VQData"));
    c.SQLindentify = ini.ReadBool(kSection, QStringLiteral("SQLindentify"), false);
    FDataFileMade = ini.ReadBool(kSection, QStringLiteral("DataFileMade"), false);

    // The three provider texts are joined to what follows without a separator, so a value set in
    // the file must bring its own closing semicolon.
    AccessProvider =
        ini.ReadString(kSection, QStringLiteral("ConnentionStr"),
                       QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;"));
    SQLProvider = ini.ReadString(kSection, QStringLiteral("SQLConnention"),
                                 QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=true;"));
    SQLWinProvider = ini.ReadString(
        kSection, QStringLiteral("WinConnention"),
        QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"));
}

void TDBLink::checkFile()
{
    FDamage.clear();
    FBadCopy.clear();
    FNotText = false;
    const QString path = FINIFile->DiskFileName();
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    f.close();
    FDamage = DamagedFile::TextDamage(bytes);
    // Set by this first test only. The later ones leave it false, which lets SaveConfig rescue the
    // pairs that can still be read. Each later test runs only while no damage is found, so the
    // first finding is the one reported.
    FNotText = !FDamage.isEmpty();
    // No settings at all (what a failed write or a full disk leaves): not the defaults, which
    // would open a new local database in place of the installation's.
    if (FDamage.isEmpty() && IniText(bytes).trimmed().isEmpty())
        FDamage = Text("DataConfigEmpty", "是空文件，没有任何设置");
    if (FDamage.isEmpty() && IniFormDamaged(bytes))
        FDamage = Text("DataConfigCut", "内容不完整或不是设置文件的格式");
    // A missing DBtype is accepted and reads as 0. A present one is read as text, so that a value
    // such as "2" or "x" is caught and can be quoted in the message.
    if (FDamage.isEmpty() && FINIFile->ValueExists(kSection, QStringLiteral("DBtype"))) {
        const QString type = FINIFile->ReadString(kSection, QStringLiteral("DBtype"), QString()).trimmed();
        if (type != QLatin1String("0") && type != QLatin1String("1"))
            FDamage = Text("DataConfigDBType", "数据库类型 DBtype=%1 不是 0（数据文件）或 1（数据库服务器）")
                          .arg(type);
    }
    // The copy is taken now, while the damaged file is still in place; SaveConfig later removes
    // the original.
    if (!FDamage.isEmpty())
        FBadCopy = DamagedFile::KeepAside(path, false);
}

QString TDBLink::DamageNotice() const
{
    if (FDamage.isEmpty())
        return QString();
    return DamagedFile::Notice(
        FINIFile->DiskFileName(), FDamage, FBadCopy,
        Text("DataConfigDamagedDone", "程序没有打开任何数据库（也不使用默认的本地数据文件）；请在“数据库配置”"
                                      "中选择要使用的数据库并保存。"));
}

bool TDBLink::DataFileUsable(const RDBConfig &AData) const
{
    if (AData.DBType == 1)
        return true;
    const QFileInfo file(AccessPath(AData));
    // An existing path must be a file with content. A missing one is usable only if no data file
    // was opened before, because opening it would make a new database.
    return file.exists() ? file.isFile() && file.size() > 0 : !FDataFileMade;
}

QString TDBLink::DataFileProblem(const RDBConfig &AData) const
{
    if (AData.DBType == 1)
        return QString();
    // These cases mirror DataFileUsable; a change to one must be made in the other, or a refused
    // file would have no explanation.
    const QFileInfo file(AccessPath(AData));
    if (!file.exists())
        return FDataFileMade ? Text("DataFileMissing", "数据库文件 %1 不存在了（它曾经被打开过）")
                                   .arg(file.absoluteFilePath())
                             : QString();
    if (!file.isFile())
        return Text("DataFileNotFile", "数据库文件 %1 不是文件").arg(file.absoluteFilePath());
    if (file.size() == 0)
        return Text("DataFileEmpty", "数据库文件 %1 是空文件（0 字节），不是数据库")
            .arg(file.absoluteFilePath());
    return QString();
}

void TDBLink::NoteDataFileOpened(const RDBConfig &AData) const
{
    // Written once, and only for the data file of the current settings: opening some other file,
    // for instance to try it out, does not mark this one as made.
    if (FDataFileMade || AData.DBType != 0 || AccessPath(AData) != AccessPath(FRDBConfig))
        return;
    FDataFileMade = true;
    FINIFile->WriteBool(kSection, QStringLiteral("DataFileMade"), true);
}

QString TDBLink::InUseText(const RDBConfig &AData) const
{
    return Text("DataFileInUse", "数据库文件 %1 正被另一个程序使用（已锁定），现在无法打开。文件本身没有问题，"
                                 "不需要选择别的数据库文件：请关闭使用它的程序（或等它完成）后再试。")
        .arg(QFileInfo(AccessPath(AData)).absoluteFilePath());
}

QString TDBLink::OpenErrorText(const RDBConfig &AData, const QString &ADriverText) const
{
    QString which, todo;
    if (AData.DBType == 1) {
        // Both values are filled in by one arg call, so a "%2" inside the server name is not
        // mistaken for the place of the database name.
        which = Text("DBServerOpenErr", "无法连接数据库服务器 %1 上的数据库 %2。")
                    .arg(AData.SQLServerName.trimmed(), AData.SQLDataBase.trimmed());
        todo = Text("DBServerOpenTodo",
                    "请确认数据库服务器正在运行，并在“数据库配置”中检查服务器名称、数据库名称、用户和密码。");
    } else {
        which = Text("DBFileOpenErr", "无法打开数据库文件：\n%1")
                    .arg(QFileInfo(AccessPath(AData)).absoluteFilePath());
        todo = Text("DBFileOpenTodo", "请在“数据库配置”中选择正确的数据库文件。");
    }
    QString out = which + u'\n' + todo;
    if (!ADriverText.trimmed().isEmpty())
        out += QStringLiteral("\n\n") + Text("DBDriverSays", "（数据库驱动：%1）").arg(ADriverText.trimmed());
    return out;
}

void TDBLink::makeConStrs()
{
    // ConnectString and its relatives return these stored texts, so this must run after each
    // change of FRDBConfig.
    FAccessConStr = MakeAccessConstr(FRDBConfig);
    FSQLConStr = MakeSQLConstr(FRDBConfig);
}

bool TDBLink::SaveConfig(const RDBConfig &AData)
{
    IniFile &ini = *FINIFile;
    // The readable pairs are fetched before the file is removed; afterwards there would be nothing
    // left to read.
    if (!FDamage.isEmpty()) {
        // A damaged file (kept beside) is written anew: of a file that is not text nothing is
        // kept, of a cut one the pairs of its section that could be read.
        const QList<IniFile::Pair> keep = FNotText ? QList<IniFile::Pair>() : ini.ReadSectionValues(kSection);
        QFile::remove(ini.DiskFileName());
        ini.BeginUpdate();
        // Written back first, so that the new link settings below replace the old ones while other
        // entries, such as PasswordKey or PasswordHash, survive.
        for (const IniFile::Pair &p : keep)
            ini.WriteString(kSection, p.first, p.second);
    } else {
        ini.BeginUpdate();
    }
    {
        ini.WriteInteger(kSection, QStringLiteral("DBtype"), AData.DBType);
        ini.WriteString(kSection, QStringLiteral("DataFile"), AData.AccessFile);
        ini.WriteString(kSection, QStringLiteral("user"), AData.SQLUserCode);
        // An empty password goes out as the marker text, enciphered like a real one. Reading it
        // back yields the marker, which readConfig turns into an empty password again.
        const QString plain = AData.SQLPassword.isEmpty() ? EmptyPasswordText : AData.SQLPassword;
        ini.WriteString(kSection, QStringLiteral("password"), AESEncryptText(plain, FKeyText));
        ini.WriteString(kSection, QStringLiteral("SQLServerName"), AData.SQLServerName);
        ini.WriteString(kSection, QStringLiteral("SQLDataBase"), AData.SQLDataBase);
        ini.WriteBool(kSection, QStringLiteral("SQLindentify"), AData.SQLindentify);
        // A data file that does not exist yet may be made by the next open.
        FDataFileMade = AData.DBType == 0 && QFileInfo(AccessPath(AData)).isFile();
        ini.WriteBool(kSection, QStringLiteral("DataFileMade"), FDataFileMade);
    }
    const bool ok = ini.EndUpdate();
    // After a failed write the damage stays recorded, so Damage goes on reporting it.
    if (ok) {
        FDamage.clear();
        FNotText = false;
    }
    // The new settings hold for this run even if the write failed. The constructor passes
    // FRDBConfig itself as AData, which makes this a harmless self-assignment.
    FRDBConfig = AData;
    makeConStrs();
    return ok;
}

QString TDBLink::AccessPath(const RDBConfig &AData) const
{
    // A name that already leads to a file is used as it is, with a relative one looked up from the
    // working directory. Otherwise it is taken below FDataPath: "VQData.mdb" with path "/opt/app/"
    // gives "/opt/app/VQData.mdb". An empty name gives the folder itself, which DataFileProblem
    // reports as not a file.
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
    // With SQLindentify set, the text carries user and password; without it, the Windows login
    // provider text takes their place and s goes unused.
    const QString head = AData.SQLindentify ? s : SQLWinProvider;
    return head + QStringLiteral(" Initial Catalog =") + AData.SQLDataBase + QStringLiteral(";Data Source=") +
           AData.SQLServerName;
}

void TDBLink::ApplyConnection(QSqlDatabase &db, const RDBConfig &AData, int ConnectTimeout) const
{
    if (AData.DBType == 1) {
        QString host;
        int port = -1;
        // The driver takes host and port as separate values, so a "host,port" server name has to
        // be taken apart first.
        splitServer(AData.SQLServerName, host, port);
        db.setHostName(host);
        db.setPort(port);
        db.setDatabaseName(AData.SQLDataBase);
        // Without a server login the connection uses the operating system account (peer
        // authentication) or the user's password file.
        db.setUserName(AData.SQLindentify ? AData.SQLUserCode : QString());
        db.setPassword(AData.SQLindentify && !AData.SQLPassword.trimmed().isEmpty() ? AData.SQLPassword
                                                                                    : QString());
        db.setConnectOptions(ServerOptions(ConnectTimeout));
    } else {
        db.setDatabaseName(AccessPath(AData));
        // The window's thread waits at most this long for another program's lock.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1500"));
    }
}

QString TDBLink::ServerOptions(int ConnectTimeout)
{
    // After 5 seconds of silence the system probes every 2 seconds and gives up after 2 unanswered
    // probes, about 5 + 2 * 2 = 9 seconds. tcp_user_timeout sets the same limit, in milliseconds,
    // for sent data that is not acknowledged; connect_timeout is in seconds.
    return QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=5;keepalives_interval=2;"
                          "keepalives_count=2;tcp_user_timeout=9000")
        .arg(ConnectTimeout);
}

QSqlDatabase TDBLink::AddDatabase(const RDBConfig &AData, const QString &ConnectionName,
                                  int ConnectTimeout) const
{
    // The driver is chosen by the same DBType test as in ApplyConnection; the two must agree,
    // since each driver understands only its own options. Qt replaces an existing connection of
    // the same name, so names in use must differ.
    QSqlDatabase db = QSqlDatabase::addDatabase(
        AData.DBType == 1 ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), ConnectionName);
    ApplyConnection(db, AData, ConnectTimeout);
    return db;
}

namespace {
std::unique_ptr<TDBLink> &linkInstance()
{
    // Created empty on the first call; GetDBLink fills it and FreeDBLink empties it.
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
    // Pointers handed out earlier by GetDBLink are invalid after this, so callers should fetch the
    // link anew instead of keeping it.
    linkInstance().reset();
}
