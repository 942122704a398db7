#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

class TDataSystem;

// What the card and hardware data modules share: they run over the system data
// module's main connection, write its "System" log entries under their own class
// name, and turn a failed operation into result code 8.
class TDataModule
{
public:
    // The database type of the link settings: 0 data file, 1 server.
    int GetDBType() const;

protected:
    // Runs over DataSystem's connection (GetDataSystem when none is given).
    TDataModule(TDataSystem *DataSystem, const QString &ClassName);

    // The connected main connection; throws TDataError when it cannot connect.
    QSqlDatabase db();
    void log(const QString &msg, const QString &FunName) const;
    // Runs op; an exception is logged under the failing step (or FunName) and gives 8.
    int code(const char *FunName, const std::function<int()> &op);

    TDataSystem *FDS = nullptr;

private:
    QString FClassName;
};
