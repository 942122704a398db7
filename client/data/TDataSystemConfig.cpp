/*
 * Puts select and update texts together from ready-made pieces, pads card numbers and searches
 * open result sets for a row. Nothing here keeps state between calls: the two lookups share one
 * routine that walks the caller's query and leaves it standing on the match, so the caller can
 * read the other columns of that row from the same query.
 */
#include "data/TDataSystemConfig.h"

#include <QSqlRecord>

QString TDataSystemConfig::FormatQuryStr(const QString &Select, const QString &Where, const QString &order)
{
    QString s = Select;
    if (!Where.isEmpty())
        s += QStringLiteral(" where ") + Where;
    if (!order.isEmpty())
        s += QStringLiteral(" order by ") + order;
    return s;
}

QString TDataSystemConfig::FormatQuryWhereStr(const QString &Select, const QString &Where,
                                              const QString &order)
{
    QString s = Select + Where;
    if (!order.isEmpty())
        s += u' ' + order;
    return s;
}

QString TDataSystemConfig::FormatUpdateStr(const QString &Select, const QString &Where)
{
    return Where.isEmpty() ? Select : Select + QStringLiteral(" where ") + Where;
}

QString TDataSystemConfig::FormatCardLength(const QString &ACard)
{
    // Fewer than two characters give "0"; "12345" becomes "00000012345", and a text longer than 11
    // characters stays whole.
    if (ACard.size() < 2)
        return QStringLiteral("0");
    return ACard.rightJustified(11, u'0');
}

namespace {

bool sameValue(const QVariant &a, const QVariant &b, Qt::CaseSensitivity cs)
{
    // A null matches only another null. Once either side is a text both are compared as texts, so
    // the number 5 matches "5".
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    const auto isText = [](const QVariant &v) { return v.typeId() == QMetaType::QString; };
    if (isText(a) || isText(b))
        return a.toString().compare(b.toString(), cs) == 0;
    return a == b;
}

// Seeks the first row where column name matches; leaves the query on it.
bool seek(const QString &name, const QVariant &value, QSqlQuery &q, Qt::CaseSensitivity cs)
{
    if (!q.isActive() || !q.isSelect())
        return false;
    const int col = q.record().indexOf(name);
    if (col < 0)
        return false;
    // first() restarts the walk wherever the query stood before; without a match the query ends up
    // past its last row.
    for (bool ok = q.first(); ok; ok = q.next()) {
        if (sameValue(q.value(col), value, cs))
            return true;
    }
    return false;
}

} // namespace

bool TDataSystemConfig::LookTable(const QString &vFiledName, const QVariant &vData, QSqlQuery &ADOT)
{
    return seek(vFiledName, vData, ADOT, Qt::CaseInsensitive);
}

int TDataSystemConfig::LookDataExist(const QString &vFiledName, const QString &vIDFiledName,
                                     const QVariant &vData, QSqlQuery &ADOT)
{
    if (!seek(vFiledName, vData, ADOT, Qt::CaseSensitive))
        return 0;
    // 0 also comes back for a row that was found but whose ID is null, 0 or not a number.
    return ADOT.value(ADOT.record().indexOf(vIDFiledName)).toInt();
}

QVariant TDataSystemConfig::ValueIsNill(const QVariant &Value, quint8 ValueType)
{
    if (!Value.isNull())
        return Value;
    return ValueType != 0 ? QVariant(QString()) : QVariant(0);
}

bool TDataSystemConfig::UserHasPower(int, const QString &) const
{
    return true;
}

TDataSystemConfig *GetDataSystemConfig()
{
    static TDataSystemConfig instance;
    return &instance;
}
