// Statement composing helpers and the row look-ups over an open result set.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "data/TDataSystemConfig.h"

namespace {

using C = TDataSystemConfig;

// Each row pairs a filter and an order with the texts the three helpers must build from one base.
// FormatQuryStr and FormatUpdateStr put in the keywords themselves and leave them out for an empty
// part. FormatQuryWhereStr adds none: the filter follows the base directly and the order comes
// after one blank, so the base has to bring its own keyword.
TEST(DataSystemConfig, StatementTexts)
{
    const QString sel = QStringLiteral("select * from T");
    struct Case
    {
        QString where, order, qury, quryWhere, update;
    } cases[] = {
        {{}, {}, sel, sel, sel},
        {{}, QStringLiteral("ID"), sel + QStringLiteral(" order by ID"), sel + QStringLiteral(" ID"), sel},
        {QStringLiteral("ID = 1"),
         {},
         sel + QStringLiteral(" where ID = 1"),
         sel + QStringLiteral("ID = 1"),
         sel + QStringLiteral(" where ID = 1")},
        {QStringLiteral("ID = 1"), QStringLiteral("ID desc"),
         sel + QStringLiteral(" where ID = 1 order by ID desc"), sel + QStringLiteral("ID = 1 ID desc"),
         sel + QStringLiteral(" where ID = 1")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(C::FormatQuryStr(sel, c.where, c.order), c.qury);
        EXPECT_EQ(C::FormatQuryWhereStr(sel, c.where, c.order), c.quryWhere);
        EXPECT_EQ(C::FormatUpdateStr(sel, c.where), c.update);
    }
}

TEST(DataSystemConfig, CardLengthAndNullValues)
{
    // Padding goes up to eleven characters: "12345" gets six zeros and "12" gets nine. A single
    // digit or a null string gives "0", and a longer number comes back uncut.
    EXPECT_EQ(C::FormatCardLength(QStringLiteral("12345")), QStringLiteral("00000012345"));
    EXPECT_EQ(C::FormatCardLength(QStringLiteral("7")), QStringLiteral("0"));
    EXPECT_EQ(C::FormatCardLength(QString()), QStringLiteral("0"));
    EXPECT_EQ(C::FormatCardLength(QStringLiteral("12")), QStringLiteral("00000000012"));
    EXPECT_EQ(C::FormatCardLength(QStringLiteral("123456789012")), QStringLiteral("123456789012"));

    // This variant has a type but no value. The second argument picks its substitute: 1 gives an
    // empty string, 0 the number zero.
    const QVariant null = QVariant(QMetaType::fromType<int>());
    ASSERT_TRUE(null.isNull());
    EXPECT_EQ(C::ValueIsNill(null, 1), QVariant(QString()));
    EXPECT_EQ(C::ValueIsNill(null, 0), QVariant(0));
    EXPECT_EQ(C::ValueIsNill(5, 0), QVariant(5));
    EXPECT_EQ(C::ValueIsNill(QStringLiteral("x"), 1), QVariant(QStringLiteral("x")));
    EXPECT_TRUE(GetDataSystemConfig()->UserHasPower(3, QStringLiteral("anything")));
    EXPECT_EQ(GetDataSystemConfig(), GetDataSystemConfig());
}

TEST(DataSystemConfig, LookTableIgnoresCaseLookDataExistDoesNot)
{
    {
        // The inner braces end the life of the handle and the queries before removeDatabase runs;
        // Qt would otherwise warn that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("create table T (UserID integer, UserCode text)")));
        ASSERT_TRUE(q.exec(QStringLiteral("insert into T values (4, 'alpha'), (9, 'beta'), (12, 'Beta')")));
        QSqlQuery t(db);
        ASSERT_TRUE(t.exec(QStringLiteral("select UserID, UserCode from T order by UserID")));

        // A hit leaves t on the found row, so its values can be read at once. "BETA" fits both 9
        // and 12, and the order by UserID makes 9 the first.
        EXPECT_TRUE(C::LookTable(QStringLiteral("UserCode"), QStringLiteral("ALPHA"), t));
        EXPECT_EQ(t.value(0).toInt(), 4);
        EXPECT_TRUE(C::LookTable(QStringLiteral("usercode"), QStringLiteral("BETA"), t)); // column name too
        EXPECT_EQ(t.value(0).toInt(), 9);
        EXPECT_TRUE(C::LookTable(QStringLiteral("UserID"), 12, t));
        EXPECT_EQ(t.value(1).toString(), QStringLiteral("Beta"));
        EXPECT_FALSE(C::LookTable(QStringLiteral("UserCode"), QStringLiteral("gamma"), t));
        EXPECT_FALSE(C::LookTable(QStringLiteral("NoColumn"), QStringLiteral("alpha"), t));

        // Here the comparison is exact: "Beta" passes over 'beta' of row 9 and returns 12, the
        // UserID of its row. No match returns 0.
        EXPECT_EQ(C::LookDataExist(QStringLiteral("UserCode"), QStringLiteral("UserID"),
                                   QStringLiteral("ALPHA"), t),
                  0);
        EXPECT_EQ(
            C::LookDataExist(QStringLiteral("UserCode"), QStringLiteral("UserID"), QStringLiteral("Beta"), t),
            12);
        EXPECT_EQ(
            C::LookDataExist(QStringLiteral("UserCode"), QStringLiteral("UserID"), QStringLiteral("bet"), t),
            0);

        // This query was never executed, so there is no row to search and the look-up has to
        // answer false.
        QSqlQuery idle(db);
        EXPECT_FALSE(C::LookTable(QStringLiteral("UserCode"), QStringLiteral("alpha"), idle));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
}

} // namespace
