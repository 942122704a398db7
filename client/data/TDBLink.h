#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

class IniFile;

// The database link settings.
struct RDBConfig
{
    int DBType = 0; // 0 embedded data file (SQLite), 1 database server (PostgreSQL)
    QString AccessFile;
    QString SQLUserCode;
    QString SQLPassword; // deciphered
    QString SQLServerName;
    QString SQLDataBase;
    bool SQLindentify = false; // true: log in with user and password; false: no stored password
    bool operator==(const RDBConfig &) const = default;
};

// The link settings in "DataConfig.ini" beside the program, section "System". The server
// password is kept in the AES text form; the file is created readable by its owner only.
// Connections are made from separate values (host, database, user, password), never from a
// spliced connection string. Without the file (a new installation) it is made with the
// defaults; a file of no settings at all (no bytes, or blanks only) is damaged.
class TDBLink
{
public:
    // Reads "DataConfig.ini" in DataPath (the program folder when empty).
    explicit TDBLink(const QString &DataPath = QString());
    ~TDBLink();
    TDBLink(const TDBLink &) = delete;
    TDBLink &operator=(const TDBLink &) = delete;

    // Writes the seven link keys (the password enciphered) and takes AData as the current
    // settings. False when the file cannot be written.
    bool SaveConfig(const RDBConfig &AData);

    // The connection texts in the installation's traditional form. They are descriptions
    // only (and hold the password): never log or show them; connections are made by
    // ApplyConnection from separate values.
    QString MakeAccessConstr(const RDBConfig &AData) const;
    QString MakeSQLConstr(const RDBConfig &AData) const;
    QString GetConnectString() const { return ConnectString(); }
    QString ConnectString() const { return DBType() == 1 ? FSQLConStr : FAccessConStr; }
    QString SQLConStr() const { return FSQLConStr; }
    QString AccessConStr() const { return FAccessConStr; }

    // The data file of AData: AccessFile when a file of that name exists, else the name
    // below the program folder.
    QString AccessPath(const RDBConfig &AData) const;
    // Sets driver-independent connection values of AData on db (created with the matching
    // driver by AddDatabase): data file path, or server host, port, database, user, password.
    void ApplyConnection(QSqlDatabase &db, const RDBConfig &AData, int ConnectTimeout) const;
    // The driver options of a server connection: the connect time-out, and TCP keep-alive
    // probes and a user time-out, so that a server host that went silent fails the
    // connection's reads within seconds instead of the system's TCP time-out.
    static QString ServerOptions(int ConnectTimeout);
    // A new named connection for AData with its values set (not opened).
    QSqlDatabase AddDatabase(const RDBConfig &AData, const QString &ConnectionName, int ConnectTimeout) const;

    // Why DataConfig.ini is damaged (not text, cut off, empty, an unknown database type); empty
    // when it is sound or was missing (then it is made with the defaults). A damaged file is copied beside as "DataConfig.ini.bad" and no
    // database is opened on its values (nor on the defaults) until SaveConfig stores new ones.
    QString Damage() const { return FDamage; }
    // The operator's notice of the damage: which file, what was wrong, where the copy is and
    // what the program does.
    QString DamageNotice() const;
    // Why the data file of AData cannot be the database (an empty file would become a new
    // empty database when opened; a folder is none; the file that was opened before is gone);
    // empty when it exists as a file with content, or was never opened (a new one is made).
    QString DataFileProblem(const RDBConfig &AData) const;
    // Whether DataFileProblem finds none (without making the operator's text).
    bool DataFileUsable(const RDBConfig &AData) const;
    // The data file of AData was opened: from now on its absence is damage ("DataFileMade" 1;
    // SaveConfig resets it for a file that does not exist yet).
    void NoteDataFileOpened(const RDBConfig &AData) const;
    // The operator's text of a data file that another program holds locked: the file is
    // sound, only in use; what to do.
    QString InUseText(const RDBConfig &AData) const;
    // A database error for the operator, in the client's language: which database (the data
    // file, or the database on its server), what to do, then the driver's text.
    QString OpenErrorText(const RDBConfig &AData, const QString &ADriverText) const;

    int GetDBType() const { return DBType(); }
    int DBType() const { return FRDBConfig.DBType; }
    const RDBConfig &DBConif() const { return FRDBConfig; }
    QString DataPath() const { return FDataPath; }

    // Installation settings kept in the same section:
    // "PasswordHash" (default 1): operator passwords are stored hashed; 0 keeps plain values
    // for installations whose other programs read them.
    bool HashPasswords() const { return FHashPasswords; }
    // "AdminPassword" (default "admin"): first password of the administrator account of a
    // new database.
    QString AdminPassword() const { return FAdminPassword; }
    // "PasswordKey": key text of the stored server password.
    QString KeyText() const { return FKeyText; }
    // "DataFilePassword": password of the data file in the traditional connection text
    // (the embedded SQLite file has none).
    QString DataFilePassword() const { return FDataFilePassword; }

    static const QString DefaultKeyText;
    static const QString DefaultDataFilePassword;
    static const QString EmptyPasswordText;

private:
    void readConfig();
    void checkFile();
    void makeConStrs();

    QString FDamage;
    bool FNotText = false;
    QString FBadCopy;
    std::unique_ptr<IniFile> FINIFile;
    QString FDataPath;
    RDBConfig FRDBConfig;
    QString FSQLConStr;
    QString FAccessConStr;
    QString AccessProvider;
    QString SQLProvider;
    QString SQLWinProvider;
    bool FHashPasswords = true;
    QString FAdminPassword;
    QString FKeyText;
    QString FDataFilePassword;
    mutable bool FDataFileMade = false;
};

// The program-wide link settings, created on first use.
TDBLink *GetDBLink();
// Frees them (the next GetDBLink reads the file again).
void FreeDBLink();
