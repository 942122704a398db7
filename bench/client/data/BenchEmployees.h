#pragma once
// The employee rows of the load benchmarks: Count employees with code, name, card, PIN,
// department, job, dates and a note, in one transaction; with levels, every third has his own
// items (access level -1), the others level 1.
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtGlobal>

inline void FillBenchEmployees(QSqlDatabase db, int Count, bool WithLevels)
{
    db.transaction();
    QSqlQuery e(db);
    e.prepare(QStringLiteral("insert into TEmployee (EmployeeCode, EmployeeName, CardNo, pin, DeptID, JobID, "
                             "RegDate, EndDate, Note1, ACCESSID) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QDateTime reg = QDateTime::currentDateTime();
    for (int i = 1; i <= Count; ++i) {
        e.bindValue(0, QStringLiteral("E%1").arg(i, 6, 10, QLatin1Char('0')));
        e.bindValue(1, QStringLiteral("Employee %1").arg(i));
        e.bindValue(2, QString::number(1000000 + i));
        e.bindValue(3, QString::number(i % 10000));
        e.bindValue(4, i % 40);
        e.bindValue(5, i % 12);
        e.bindValue(6, reg);
        e.bindValue(7, reg.addYears(5));
        e.bindValue(8, QStringLiteral("note"));
        e.bindValue(9, WithLevels ? (i % 3 ? 1 : -1) : 0);
        if (!e.exec())
            qFatal("employee insert failed");
    }
    db.commit();
}
