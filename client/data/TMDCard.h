#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

#include "data/TDataModule.h"
#include "foundation/UDataType.h"

class TDataSystem;

// The data module of the personnel side: employees with their cards, PINs, photos and state,
// their access rows, departments, jobs, holidays, houses and landlords, and the polls of new
// card events and alarms. It runs every statement over the system data module's main
// connection. Result codes: 0 done, 3 not found, 8 failure (logged through
// TDataSystem::LogSoftInfo as "TMDCard" and the operation's name). Changes of several rows
// run in one transaction.
//
// Not for use from two threads at once (one connection, shared by the modules).
class TMDCard : public QObject, public TDataModule
{
    Q_OBJECT
public:
    // Runs over DataSystem's connection (GetDataSystem when none is given).
    explicit TMDCard(QObject *AOwner = nullptr, TDataSystem *DataSystem = nullptr);
    ~TMDCard() override;

    // Employees. A new employee takes over the row of a deleted one when there is one (the
    // employee list relies on dense IDs); the row then starts without card, PIN, password,
    // photo, access rows or last event. AData.EmployeeID receives the row's ID, AData.CardNo
    // the row's card ("0": a card is set by SetEmployeeCard only).
    int AddEmployee(REmployee &AData);
    int EditEmployee(const REmployee &AData);
    // The same edit refused with 3 when the row is gone or its written columns no longer hold
    // ARead's (the row as read when the editor opened): another console's save is not undone.
    int EditEmployee(const REmployee &AData, const REmployee &ARead);
    // Deletes the employee's events and attendance rows, and blanks the row (name, codes,
    // card, PIN, password, photo, contact fields) together with the employee's access rows.
    int DelEmployee(const REmpData &AData);
    int SetEmployeeCard(qint32 EmployeeID, const QString &CardNo, const QString &PIN, TDateTime EndDate,
                        TDateTime TimeStamp);
    int SetEnableEmployee(qint32 EmployeeID, bool Enable, TDateTime TimeStamp);
    int SetEmployeeAccess(qint32 EmployeeID, qint32 AccessID, TDateTime TimeStamp);
    int SetEmpDept(qint32 EmployeeID, qint32 DeptID, TDateTime TimeStamp);
    int SetEmpJob(qint32 EmployeeID, qint32 JobID, TDateTime TimeStamp);
    int SetESDEmployee(qint32 EmployeeID, qint32 Value, TDateTime TimeStamp);
    int SetEmpKQ(qint32 EmployeeID, bool BeKQ);
    int EmpEndDate(qint32 EmployeeID, TDateTime EndDate);
    int EmpLeave(qint32 EmployeeID, bool Leave, TDateTime LeaveDate);
    int ResetCardstatus(qint32 EmployeeID, TDateTime TimeStamp);
    int EditEmployeePhoto(qint32 EmployeeID, const QByteArray &Photo);
    int GetEmpPhoto(qint32 EmployeeID, QByteArray &Photo);
    int SetEmpChangeClear(qint32 EmpID);

    // Uniqueness checks: true when another undeleted employee has the value. When the database
    // cannot answer they also give true (the value cannot be confirmed free; the caller refuses
    // the save) and log the failure.
    bool CheckCard(qint32 EmployeeID, const QString &CardNo);
    bool CheckCode(qint32 EmployeeID, const QString &Code);
    bool CheckNO(qint32 EmployeeID, const QString &PersonCode);
    bool CheckPIN(qint32 EmployeeID, const QString &PIN);
    // The last check gave true because the database could not answer.
    bool LastCheckFailed() const { return FCheckFailed; }

    // Every employee in EmployeeID order, photo column null, read forward only.
    std::optional<QSqlQuery> GetEmpDataSet(bool withPhoto);
    std::optional<QSqlQuery> GetEmployeeDataSetOne(const QString &CardNo);
    std::optional<QSqlQuery> GetEmployeeDataSetOne(qint32 EmployeeID);
    // Rows of VEmployee; Where and Order are built by the calling code from fixed column names
    // and integers, values typed by an operator go in as named placeholders bound from Binds.
    // Without an Order the rows come in EmployeeID order.
    std::optional<QSqlQuery> GetEmployeeDataSet(const QString &Where, const QString &Order,
                                                const QVariantMap &Binds = {});
    // Server database only: the five oldest pending changes, and the change feed table.
    std::optional<QSqlQuery> GetEmpChangeDataSet();
    std::optional<QSqlQuery> GetEmpChangeDataSet1();

    // Access rows
    std::optional<QSqlQuery> GetEmpAcs();
    std::optional<QSqlQuery> GetEmpAcs(qint32 EmployeeID);
    std::optional<QSqlQuery> GetOneEmpAcs(qint32 EmployeeID);
    // The rows of one employee; an EmployeeID of 0 or below is refused (8).
    int DelEmpAcsAll(qint32 EmpID, TDateTime TimeStamp);
    // Every access row of every employee.
    int DelAllEmpAcsAll();
    // Replaces the employee's rows by ADataList, all or nothing.
    int SetEmpAccSelf(const QList<RAcsItem> &ADataList, qint32 EmployeeID, TDateTime TimeStamp);
    bool DelEmpACS(qint32 EmployeeID, qint32 ControlID, qint32 DoorAddress, qint32 TZIndex);
    int AddEmpAcsOne(qint32 EmployeeID, const RAcsItem &AItem);

    // Reference tables
    int AddDept(RDeptData &AData);
    int EditDept(const RDeptData &AData);
    int DelDept(const RDeptData &AData);
    std::optional<QSqlQuery> GetDeptDataSet();
    int AddJob(RJobData &AData);
    int EditJob(const RJobData &AData);
    int DelJob(const RJobData &AData);
    std::optional<QSqlQuery> GetJobDataSet();
    int AddHolidy(RHoliday &AData);
    int EditHoliday(const RHoliday &AData);
    int DelHoliday(const RHoliday &AData);
    std::optional<QSqlQuery> GetHolidayDataSet();
    int AddHouse(RHouseData &AData);
    int EditHouse(const RHouseData &AData);
    int DelHouse(const RHouseData &AData);
    std::optional<QSqlQuery> GetHouseDataSet();
    int AddLandlord(RLandlordData &AData);
    int EditLandlord(const RLandlordData &AData);
    int DelLandlord(const RLandlordData &AData);
    std::optional<QSqlQuery> GetLandlordDataSet();

    // Event polls, on both engines (the server program writes either). Rows come in EventID
    // order; with EventID 0 only the newest row comes back. A failed card event read is
    // logged, a failed alarm read is not.
    std::optional<QSqlQuery> GetEmpLastEventP(const REventDsp &Event);
    std::optional<QSqlQuery> GetLastAlarmEvent(const REventDsp &Event);
    // The rows whose EventID is above EventID, 0 included (every row), in EventID order: the
    // poller's reads once it has taken its starting point.
    std::optional<QSqlQuery> GetCardEventsAfter(qint32 EventID);
    std::optional<QSqlQuery> GetAlarmsAfter(qint32 EventID);
    // Every employee's last card event, by event time then employee (both engines).
    std::optional<QSqlQuery> GetEmpLastEventDataSet();
    // Server database only (none on the data file).
    std::optional<QSqlQuery> GetEmpLastEvent(const REventDsp &Event);


private:
    std::optional<QSqlQuery> dataSet(const QString &sql, const QVariantMap &binds, const char *FunName,
                                     bool withStatement, bool logged = true, bool forwardOnly = false);
    // A statement without parameters (integers written into it), run at once: no prepared
    // statement to make and release on the server. Logged with FunName on failure.
    std::optional<QSqlQuery> directDataSet(const QString &sql, const char *FunName);
    bool checkEmpValue(const char *column, const QVariant &value, qint32 EmployeeID, const char *FunName);
    int claimDeletedRow(REmployee &AData);
    bool FCheckFailed = false;
};

TMDCard *GetMDCard();

// The server database's card event poll, one implementation for both engines: the card
// events after EventID in EventID order; with EventID 0 or below only the newest one.
// Throws TDataError on failure.
QSqlQuery RefreshEvent(const QSqlDatabase &db, qint32 EventID);
