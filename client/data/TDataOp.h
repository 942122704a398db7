#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <stdexcept>
#include <utility>

#include "foundation/UDataType.h"

// A statement of a data module that failed; caught by the operation that ran it and turned
// into its result (8, false or no result set).
class TDataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit TDataError(const QString &msg) : std::runtime_error(msg.toStdString()) {}
};

// A failed step of an operation that is logged under its own name; thrown so that the
// operation's transaction is rolled back before the log entry is written.
class TDataStepError : public TDataError
{
public:
    TDataStepError(const QString &step, const QString &msg) : TDataError(msg), Step(step) {}
    QString Step;
};

// Statement helpers the data modules share. Every value reaches the database as a bound
// parameter; statement texts hold only fixed names and integers written in decimal.
namespace TDataOp {

using Binds = std::initializer_list<std::pair<const char *, QVariant>>;

// Prepares sql on db; throws TDataError when the statement is refused.
QSqlQuery Prepare(const QSqlDatabase &db, const QString &sql);
// Runs a prepared statement; throws TDataError on failure.
void Exec(QSqlQuery &q);
// Prepares, binds by name (":Name") and runs.
QSqlQuery Run(const QSqlDatabase &db, const QString &sql, Binds binds = {});
// Runs an insert that ends in "returning <key>" and answers the new key; throws when the
// database gives no key above 0.
qint32 InsertReturning(const QSqlDatabase &db, const QString &sql, Binds binds);

// Date-time value for a statement parameter, and back from a result column (null gives 0).
QVariant Time(TDateTime value);
TDateTime TimeOf(const QVariant &value);
// A column of the current row by name (case-insensitive); an invalid value when absent.
QVariant Field(const QSqlQuery &q, const QString &name);
// The message of an exception caught by an operation.
QString Message(const std::exception &e);

} // namespace TDataOp

// One database transaction; rolled back on destruction unless committed.
class TDataTransaction
{
public:
    explicit TDataTransaction(QSqlDatabase db);
    ~TDataTransaction();
    TDataTransaction(const TDataTransaction &) = delete;
    TDataTransaction &operator=(const TDataTransaction &) = delete;
    // Throws TDataError when the commit fails (the transaction is then rolled back).
    void Commit();

private:
    QSqlDatabase FDB;
    bool FOpen = false;
};
