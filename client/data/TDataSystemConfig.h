#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Small routines the data modules share for composing statements and finding rows in
// open result sets. A text handed in as Where, Select or order is a condition or name list
// that the calling code builds; values typed by an operator go through statement parameters.
class TDataSystemConfig
{
public:
    static QString FormatQuryStr(const QString &Select, const QString &Where, const QString &order);
    static QString FormatQuryWhereStr(const QString &Select, const QString &Where, const QString &order);
    static QString FormatUpdateStr(const QString &Select, const QString &Where);
    static QString FormatCardLength(const QString &ACard);

    // Moves ADOT to the first row whose column vFiledName equals vData (texts compared
    // without regard to case); true when found. ADOT must hold an executed select that
    // can move back (not forward-only).
    static bool LookTable(const QString &vFiledName, const QVariant &vData, QSqlQuery &ADOT);
    // Moves ADOT to the first row whose column vFiledName equals vData exactly and answers
    // that row's column vIDFiledName as an integer; 0 when there is none.
    static int LookDataExist(const QString &vFiledName, const QString &vIDFiledName, const QVariant &vData,
                             QSqlQuery &ADOT);
    // A null Value becomes an empty text when ValueType is not 0, else the integer 0.
    static QVariant ValueIsNill(const QVariant &Value, quint8 ValueType);

    // The data module's right test answers with this.
    bool UserHasPower(int ActID, const QString &Power) const;
};

TDataSystemConfig *GetDataSystemConfig();
