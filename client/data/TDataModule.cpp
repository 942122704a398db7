/*
 * Gives data modules their connection, their logging and the basic changes of one table row. The
 * row methods build a statement from column names and bound values, run it through TDataOp inside
 * code(), and return a result code instead of letting a standard exception out. db() asks the data
 * system to connect at each operation, so a connection closed in between is opened again or the
 * operation fails with a logged reason.
 */
#include "data/TDataModule.h"

#include <QStringList>

#include "data/TDataOp.h"
#include "data/TDataSystem.h"

TDataSystem *TDataSystemRef::get() const
{
    // FFollow is fixed at construction because a null FGiven alone cannot tell "none was given"
    // from "the given one was freed": QPointer clears itself when its object is destroyed.
    if (FFollow)
        return GetDataSystem();
    if (!FGiven)
        throw TDataError(QStringLiteral("the data module's data system was freed"));
    return FGiven;
}

TDataModule::TDataModule(TDataSystem *DataSystem, const QString &ClassName) : FDS(DataSystem), FClassName(ClassName)
{
}

int TDataModule::GetDBType() const
{
    return FDS->GetDBType();
}

QSqlDatabase TDataModule::db()
{
    QString err;
    if (!FDS->Connect(&err))
        throw TDataError(err);
    return FDS->ADOConnection();
}

void TDataModule::log(const QString &msg, const QString &FunName) const
{
    FDS->LogSoftInfo(msg, FClassName, FunName);
}

// op's locals are destroyed before a handler runs, so a transaction opened inside op is already
// rolled back when the log entry is written, and the entry is not lost with it.
int TDataModule::code(const char *FunName, const std::function<int()> &op)
{
    try {
        // TDataStepError also derives from std::exception, so its handler has to come first or the
        // step name would be lost.
        return op();
    } catch (const TDataStepError &e) {
        log(TDataOp::Message(e), e.Step);
        return 8;
    } catch (const std::exception &e) {
        log(TDataOp::Message(e), QString::fromLatin1(FunName));
        return 8;
    }
}

namespace {

// Turns "Group" in quotes into :Group, since the quotes belong to the SQL identifier and not to a
// placeholder. insertRow, updateRow and bindColumns all use it, which keeps the names in the text
// and in the binding equal.
QString paramName(const QString &column)
{
    QString p = column;
    p.remove(u'"');
    return u':' + p;
}

void bindColumns(QSqlQuery &q, const QList<QPair<QString, QVariant>> &cols)
{
    for (const auto &c : cols)
        q.bindValue(paramName(c.first), c.second);
}

} // namespace

int TDataModule::insertRow(const char *FunName, const char *table, const char *keyColumn,
                           const TColumns &cols, qint32 &newID)
{
    return code(FunName, [&] {
        QStringList names, params;
        for (const auto &c : cols) {
            names << c.first;
            params << paramName(c.first);
        }
        // For table T, key ID and the columns Name and "Group" this gives: insert into T (Name,
        // "Group") values (:Name, :Group) returning ID.
        QSqlQuery q =
            TDataOp::Prepare(db(), QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                                       .arg(QLatin1String(table), names.join(QStringLiteral(", ")),
                                            params.join(QStringLiteral(", ")), QLatin1String(keyColumn)));
        bindColumns(q, cols);
        TDataOp::Exec(q);
        const qint32 id = q.next() ? q.value(0).toInt() : 0;
        q.finish();
        // newID is written only after this check, so the caller's variable keeps its old value on
        // failure.
        if (id <= 0)
            throw TDataError(QStringLiteral("the database gave no ") + QLatin1String(keyColumn));
        newID = id;
        return 0;
    });
}

int TDataModule::updateRow(const char *FunName, const char *table, const char *keyColumn, qint32 key,
                           const TColumns &cols)
{
    return code(FunName, [&] {
        QStringList sets;
        for (const auto &c : cols)
            sets << c.first + QStringLiteral(" = ") + paramName(c.first);
        // The placeholder :key is taken by the row's key, so cols must not hold a column named
        // key.
        QSqlQuery q = TDataOp::Prepare(
            db(), QStringLiteral("update %1 set %2 where %3 = :key")
                      .arg(QLatin1String(table), sets.join(QStringLiteral(", ")), QLatin1String(keyColumn)));
        bindColumns(q, cols);
        q.bindValue(QStringLiteral(":key"), key);
        TDataOp::Exec(q);
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

int TDataModule::updateRowIf(const char *FunName, const char *table, const char *keyColumn, qint32 key,
                             const TColumns &cols, const TColumns &read,
                             const std::function<TColumns(const QSqlQuery &)> &asNow)
{
    return code(FunName, [&] {
        QSqlDatabase conn = db();
        // The row is read and written in one transaction: on the server the row stays locked from
        // the read to the write; on the data file a writer between them fails this write.
        TDataTransaction t(conn);
        // The blank before "for update" keeps it apart from the placeholder: the server gets ":key
        // for update", the data file plain ":key".
        QSqlQuery now = TDataOp::Prepare(conn, QStringLiteral("select * from %1 where %2 = :key%3")
                                                   .arg(QLatin1String(table), QLatin1String(keyColumn),
                                                        GetDBType() == 1 ? QStringLiteral(" for update")
                                                                         : QString()));
        now.bindValue(QStringLiteral(":key"), key);
        TDataOp::Exec(now);
        // The lists are compared pair by pair in order, so asNow must give the same columns in the
        // same sequence as read. Leaving here without Commit lets t roll back, which also frees
        // the row lock.
        if (!now.next() || asNow(now) != read)
            return 3;
        // The read statement is reset before the same connection writes and commits.
        now.finish();
        QStringList sets;
        for (const auto &c : cols)
            sets << c.first + QStringLiteral(" = ") + paramName(c.first);
        QSqlQuery q = TDataOp::Prepare(
            conn, QStringLiteral("update %1 set %2 where %3 = :key")
                      .arg(QLatin1String(table), sets.join(QStringLiteral(", ")), QLatin1String(keyColumn)));
        bindColumns(q, cols);
        q.bindValue(QStringLiteral(":key"), key);
        TDataOp::Exec(q);
        if (q.numRowsAffected() < 1)
            return 3;
        t.Commit();
        return 0;
    });
}

int TDataModule::deleteRow(const char *FunName, const char *table, const char *keyColumn, qint32 key)
{
    return code(FunName, [&] {
        QSqlQuery q = TDataOp::Run(db(),
                                   QStringLiteral("delete from %1 where %2 = :key")
                                       .arg(QLatin1String(table), QLatin1String(keyColumn)),
                                   {{"key", key}});
        // A key that matches no row is no SQL error; the row count alone tells it, as 3.
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}
