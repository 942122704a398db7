#pragma once

// Reading the columns of a result set by name, each name looked up in the record once: the
// loads of thousands of rows then cost what reading them raw costs.

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <stdexcept>
#include <string>
#include <unordered_map>

class TColumns
{
public:
    explicit TColumns(const QSqlQuery &q) : FQuery(&q), FRecord(q.record()) {}
    // Over one row read before (the record's values).
    explicit TColumns(const QSqlRecord &Row) : FRecord(Row) {}

    // The value of the named column in the current row; throws when the result set has no
    // such column (a load stops there).
    QVariant operator()(const char *name)
    {
        auto it = FPos.find(name);
        if (it == FPos.end())
            it = FPos.emplace(name, FRecord.indexOf(QLatin1String(name))).first;
        if (it->second < 0)
            throw std::runtime_error(std::string("no column ") + name);
        return FQuery ? FQuery->value(it->second) : FRecord.value(it->second);
    }

private:
    const QSqlQuery *FQuery = nullptr;
    QSqlRecord FRecord;
    std::unordered_map<const char *, int> FPos;
};
