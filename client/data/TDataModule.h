#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>

#include "data/TDataSystem.h"

// The data system a module runs over: the one it was given while that lives, or else the
// program-wide one of the moment, so that a module made before the program-wide data system
// was replaced runs over the new one instead of a freed one.
class TDataSystemRef
{
public:
    explicit TDataSystemRef(TDataSystem *Given) : FFollow(!Given), FGiven(Given) {}
    // Throws TDataError when the given data system was freed.
    TDataSystem *get() const;
    TDataSystem *operator->() const { return get(); }
    operator TDataSystem *() const { return get(); }

private:
    bool FFollow;
    QPointer<TDataSystem> FGiven;
};

// What the card and hardware data modules share: they run over the system data
// module's main connection, write its "System" log entries under their own class
// name, and turn a failed operation into result code 8.
class TDataModule
{
public:
    // The database type of the link settings: 0 data file, 1 server.
    int GetDBType() const;
    // The data system it runs over now.
    TDataSystem *DataSystem() const { return FDS.get(); }

protected:
    // Runs over DataSystem's connection (GetDataSystem when none is given).
    TDataModule(TDataSystem *DataSystem, const QString &ClassName);

    // The connected main connection; throws TDataError when it cannot connect.
    QSqlDatabase db();
    void log(const QString &msg, const QString &FunName) const;
    // Runs op; an exception is logged under the failing step (or FunName) and gives 8.
    int code(const char *FunName, const std::function<int()> &op);

    // Column name and value of a row; a quoted name ("Group") is bound without its quotes.
    using TColumns = QList<QPair<QString, QVariant>>;
    // The plain add, edit and delete by key of one table row, each an operation of its own
    // run through code() under FunName. Table and column names are fixed names from the
    // calling code; every value is bound.
    // Inserts cols and writes the key column's new value into newID: 0, or 8.
    int insertRow(const char *FunName, const char *table, const char *keyColumn, const TColumns &cols,
                  qint32 &newID);
    // Sets cols on the row whose keyColumn is key: 0, 3 when no row changed, or 8.
    int updateRow(const char *FunName, const char *table, const char *keyColumn, qint32 key,
                  const TColumns &cols);
    // updateRow only while the row still holds what the caller read: asNow turns the row as it
    // is now (all its columns, locked for the transaction on the server) into the columns read,
    // compared with read. 3 when the row is gone or was changed since; the statement is the same
    // update, so the table stays as other programs read it.
    int updateRowIf(const char *FunName, const char *table, const char *keyColumn, qint32 key,
                    const TColumns &cols, const TColumns &read,
                    const std::function<TColumns(const QSqlQuery &)> &asNow);
    // Deletes the row whose keyColumn is key: 0, 3 when no row was deleted, or 8.
    int deleteRow(const char *FunName, const char *table, const char *keyColumn, qint32 key);

    TDataSystemRef FDS;

private:
    QString FClassName;
};
