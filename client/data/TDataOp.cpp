/*
 * Wraps Qt's SQL calls so that a failed prepare, execution, begin or commit becomes a TDataError
 * with the driver's text. Run chains Prepare, binding and Exec, and InsertReturning builds on Run;
 * TDataTransaction ties a transaction to a scope, so an exception from these helpers undoes the
 * work on its way out.
 */
#include "data/TDataOp.h"

#include <QSqlError>
#include <QSqlRecord>

#include "data/TStatementWatch.h"
#include "foundation/DateTimeValue.h"

namespace TDataOp {

QSqlQuery Prepare(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    TStatementWatch::TGuard watch(db);
    if (!q.prepare(sql))
        throw TDataError(q.lastError().text());
    return q;
}

void Exec(QSqlQuery &q)
{
    TStatementWatch::TGuard watch(q.driver());
    if (!q.exec())
        throw TDataError(q.lastError().text());
}

QSqlQuery Run(const QSqlDatabase &db, const QString &sql, Binds binds)
{
    QSqlQuery q = Prepare(db, sql);
    // Names come without the colon: {"key", 7} binds 7 to :key.
    for (const auto &b : binds)
        q.bindValue(QLatin1Char(':') + QLatin1String(b.first), b.second);
    Exec(q);
    return q;
}

qint32 InsertReturning(const QSqlDatabase &db, const QString &sql, Binds binds)
{
    QSqlQuery q = Run(db, sql, binds);
    const qint32 id = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    if (id <= 0)
        throw TDataError(QStringLiteral("the database gave no key for the new row"));
    return id;
}

QVariant Time(TDateTime value)
{
    return DateTimeValue::ToQt(value);
}

TDateTime TimeOf(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return 0;
    const QDateTime dt = value.toDateTime();
    return dt.isValid() ? DateTimeValue::FromQt(dt) : 0;
}

QVariant Field(const QSqlQuery &q, const QString &name)
{
    const int i = q.record().indexOf(name);
    // An absent column has index -1 and gives an invalid QVariant, without asking the query for
    // it.
    return i < 0 ? QVariant() : q.value(i);
}

QString Message(const std::exception &e)
{
    return QString::fromStdString(e.what());
}

} // namespace TDataOp

TDataTransaction::TDataTransaction(QSqlDatabase db) : FDB(std::move(db))
{
    if (!FDB.transaction())
        throw TDataError(FDB.lastError().text());
    // Set only once the transaction has begun.
    FOpen = true;
}

TDataTransaction::~TDataTransaction()
{
    if (FOpen && !FDB.rollback())
        qWarning("rollback failed: %s", qPrintable(FDB.lastError().text()));
}

void TDataTransaction::Commit()
{
    if (!FDB.commit()) {
        // The text is read before the rollback, which may replace the connection's last error.
        // Clearing FOpen then keeps the destructor from rolling back a second time.
        const QString err = FDB.lastError().text();
        FDB.rollback();
        FOpen = false;
        throw TDataError(err);
    }
    FOpen = false;
}
