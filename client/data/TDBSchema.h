#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// Creates and upgrades the installation database. The schema of each engine is a text of
// version blocks ("-- @version N"); a database records the version it has reached in the one
// row of TSchemaVersion, and opening it runs every block above that version, each in its
// own transaction.
class TDBSchema
{
public:
    // The statements of each version block, by version.
    using Steps = QMap<int, QStringList>;

    // The built-in schema text of a database type (0 SQLite, 1 PostgreSQL).
    static QString SchemaText(int DBType);
    // Splits a schema text into its version blocks and statements.
    static Steps Parse(const QString &text);
    // The version the database has reached (0 for a database without the version table);
    // -1 when it cannot be read.
    static int Version(QSqlDatabase &db, int DBType);

    // Brings the database up to the newest version of the text. AdminPassword gives the
    // stored form of the administrator's first password; it is asked only when a statement
    // needs it. False with Error set when a step fails (that step is rolled back).
    static bool Upgrade(QSqlDatabase &db, int DBType, const QString &text,
                        const std::function<QString()> &AdminPassword, QString *Error);
    static bool Upgrade(QSqlDatabase &db, int DBType, const std::function<QString()> &AdminPassword,
                        QString *Error)
    {
        return Upgrade(db, DBType, SchemaText(DBType), AdminPassword, Error);
    }
};
