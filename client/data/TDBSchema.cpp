/*
 * Splits a schema text into numbered blocks of statements and runs the blocks a database still
 * lacks, in ascending version order. Upgrade parses the text, compares the database's version with
 * the highest block, and for a block above it opens a transaction, reads the version again under a
 * lock, runs the statements, records the block's number and commits. Progress is kept in
 * TSchemaVersion, so an upgrade that stops half way goes on after the last committed block when it
 * is called again.
 */
#include "data/TDBSchema.h"
#include "data/TStatementWatch.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kAdminParam = QStringLiteral(":AdminPassword");

// error may be null. The rollbacks below pass nullptr so that the text of the failure that led to
// them stays in the caller's string.
bool run(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery q(db);
    if (TStatementWatch::Exec(q, sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

} // namespace

// The texts of schema/*.sql, built into the program.
extern const char *const VmSchemaSqlite;
extern const char *const VmSchemaPostgres;

QString TDBSchema::SchemaText(int DBType)
{
    return QString::fromUtf8(DBType == 1 ? VmSchemaPostgres : VmSchemaSqlite);
}

// Lines gather in current until one ends in ";" outside a $$ body: "create table T (" and "A
// int);" become one statement, and two statements on one line stay one entry.
TDBSchema::Steps TDBSchema::Parse(const QString &text)
{
    static const QRegularExpression versionLine(QStringLiteral("^--\\s*@version\\s+(\\d+)\\s*$"));
    Steps steps;
    int version = -1;
    QString current;
    bool inBody = false; // inside a $$ ... $$ body, where ";" does not end a statement
    const QStringList lines = text.split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        const auto m = versionLine.match(line);
        if (m.hasMatch()) {
            version = m.captured(1).toInt();
            // The bare look-up creates the entry, so a block without statements still counts as a
            // version and gets recorded.
            steps[version];
            current.clear();
            inBody = false;
            continue;
        }
        if (version < 0 || (!inBody && (line.isEmpty() || line.startsWith(QLatin1String("--")))))
            continue;
        current += raw + u'\n';
        // A line with one "$$" opens or closes a body; "$$ select 1 $$;" has two and changes
        // nothing. The toggle comes before the ";" test so that a closing "$$;" ends its
        // statement.
        if (line.count(QLatin1String("$$")) % 2 == 1)
            inBody = !inBody;
        if (!inBody && line.endsWith(u';')) {
            steps[version].append(current.trimmed());
            current.clear();
        }
    }
    return steps;
}

int TDBSchema::Version(QSqlDatabase &db, int DBType)
{
    QSqlQuery q(db);
    // On the server the catalog itself is read with the statement's snapshot: a name look-up
    // could answer from a cache that does not yet know a table another console has just made.
    const QString exists =
        DBType == 1
            ? QStringLiteral("select count(*) from pg_catalog.pg_class c join pg_catalog.pg_namespace n "
                             "on n.oid = c.relnamespace "
                             "where c.relname = 'tschemaversion' and n.nspname = current_schema()")
            : QStringLiteral(
                  "select count(*) from sqlite_master where type = 'table' and name = 'TSchemaVersion'");
    if (!TStatementWatch::Exec(q, exists) || !q.next())
        return -1;
    if (!q.value(0).toBool())
        return 0;
    if (!TStatementWatch::Exec(q, QStringLiteral("select max(Version) from TSchemaVersion")) || !q.next())
        return -1;
    // An empty table gives a null maximum, which reads as 0, the same as no table.
    return q.value(0).toInt();
}

bool TDBSchema::Upgrade(QSqlDatabase &db, int DBType, const QString &text,
                        const std::function<QString()> &AdminPassword, QString *Error)
{
    const Steps steps = Parse(text);
    if (steps.isEmpty()) {
        if (Error)
            *Error = QStringLiteral("the database schema is missing");
        return false;
    }
    // Cheap check first: a database at the newest version needs no lock.
    int version = Version(db, DBType);
    // An unreadable version (-1) passes this test and is reported after the second read, inside
    // the transaction.
    if (version >= steps.lastKey())
        return true;
    QString admin;
    bool haveAdmin = false;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        if (it.key() <= version)
            continue;
        // Another console may be upgrading the same database: take the write lock, then
        // read the version again.
        if (!run(db, DBType == 1 ? QStringLiteral("begin") : QStringLiteral("begin immediate"), Error))
            return false;
        // The advisory lock belongs to the transaction, so commit and rollback both release it.
        if (DBType == 1 && !run(db, QStringLiteral("select pg_advisory_xact_lock(7302418)"), Error)) {
            run(db, QStringLiteral("rollback"), nullptr);
            return false;
        }
        version = Version(db, DBType);
        // Say this console read 3 and another has since committed 5: block 4 ends here with
        // nothing written, and block 5 is then skipped at the top of the loop.
        if (version < 0 || version >= it.key()) {
            run(db, QStringLiteral("rollback"), nullptr);
            if (version < 0) {
                if (Error)
                    *Error = QStringLiteral("the schema version cannot be read");
                return false;
            }
            continue;
        }
        bool ok = true;
        for (const QString &sql : it.value()) {
            QSqlQuery q(db);
            if (sql.contains(kAdminParam)) {
                // Asked at most once per call, however many statements or blocks hold the
                // placeholder.
                if (!haveAdmin) {
                    admin = AdminPassword ? AdminPassword() : QString();
                    haveAdmin = true;
                }
                ok = q.prepare(sql);
                if (ok) {
                    q.bindValue(kAdminParam, admin);
                    ok = TStatementWatch::Exec(q);
                }
            } else {
                ok = TStatementWatch::Exec(q, sql);
            }
            if (!ok) {
                if (Error)
                    *Error = QStringLiteral("schema version %1: %2").arg(it.key()).arg(q.lastError().text());
                break;
            }
        }
        if (ok) {
            QSqlQuery q(db);
            // Delete and insert keep the table at one row, in the same transaction as the block,
            // so the number and the changes stand or fall together. The first block has to create
            // the table, or this fails.
            ok = TStatementWatch::Exec(q, QStringLiteral("delete from TSchemaVersion")) &&
                 TStatementWatch::Exec(q, QStringLiteral("insert into TSchemaVersion (Version) values (%1)").arg(it.key()));
            if (!ok && Error)
                *Error = q.lastError().text();
        }
        if (!ok || !run(db, QStringLiteral("commit"), Error)) {
            run(db, QStringLiteral("rollback"), nullptr);
            return false;
        }
        version = it.key();
    }
    return true;
}
