// Card data module: employees and cards.
#include "data/TMDCard.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlError>

#include "data/TDataOp.h"
#include "data/TStatementWatch.h"
#include "data/TDataSystem.h"
#include "data/TDataSystemConfig.h"
#include "data/TRowRecords.h"
#include "foundation/TConfig.h"
#include "platform/ProgramPath.h"

#include <QFile>

namespace {

const QString kClassName = QStringLiteral("TMDCard");

const QString kEmpColumns = QStringLiteral(
    "EmployeeID, EmployeeCode, EmployeeName, EnglishName, CardNo, pin, EmpEnable, Sex, Birthday, PersonCode, "
    "Home, Phone, Email, Car, JobID, DeptID, %1, RegDate, EndDate, ACCESSID, Deleted, Leave, LeaveDate, "
    "BeKQ, "
    "Password, MapID, XPoint, YPoint, MapVisible, OwnerDoor, LastEventID, Event2EmpID, Status, ShowCardNo, "
    "Note1, Note2, Note3, Note4, Note5, \"TimeStamp\"");

// The columns that both the insert and the update of an employee write.
const char *const kEmpWritten[] = {"EmpEnable", "EmployeeCode", "EmployeeName", "EnglishName", "ACCESSID",
                                   "Sex",       "JobID",        "DeptID",       "Event2EmpID", "OwnerDoor",
                                   "Home",      "Phone",        "Email",        "Car",         "PersonCode",
                                   "Note1",     "Note2",        "Note3",        "Note4",       "Birthday",
                                   "RegDate",   "EndDate",      "Deleted"};

void bindEmployee(QSqlQuery &q, const REmployee &e)
{
    q.bindValue(QStringLiteral(":EmpEnable"), e.EmpEnable);
    q.bindValue(QStringLiteral(":EmployeeCode"), e.EmployeeCode);
    q.bindValue(QStringLiteral(":EmployeeName"), e.EmployeeName);
    q.bindValue(QStringLiteral(":EnglishName"), e.EnglishName);
    q.bindValue(QStringLiteral(":ACCESSID"), e.AccessID);
    q.bindValue(QStringLiteral(":Sex"), e.Sex);
    q.bindValue(QStringLiteral(":JobID"), e.JobID);
    q.bindValue(QStringLiteral(":DeptID"), e.DeptID);
    q.bindValue(QStringLiteral(":Event2EmpID"), e.Event2EmpID);
    q.bindValue(QStringLiteral(":OwnerDoor"), e.OwnerDoor);
    q.bindValue(QStringLiteral(":Home"), e.Home);
    q.bindValue(QStringLiteral(":Phone"), e.Phone);
    q.bindValue(QStringLiteral(":Email"), e.Email);
    q.bindValue(QStringLiteral(":Car"), e.Car);
    q.bindValue(QStringLiteral(":PersonCode"), e.PersonCode);
    q.bindValue(QStringLiteral(":Note1"), e.Note1);
    q.bindValue(QStringLiteral(":Note2"), e.note2);
    q.bindValue(QStringLiteral(":Note3"), e.note3);
    q.bindValue(QStringLiteral(":Note4"), e.note4);
    q.bindValue(QStringLiteral(":Birthday"), TDataOp::Time(e.Birthday));
    q.bindValue(QStringLiteral(":RegDate"), TDataOp::Time(e.RegDate));
    q.bindValue(QStringLiteral(":EndDate"), TDataOp::Time(e.EndDate));
    q.bindValue(QStringLiteral(":Deleted"), e.Deleted);
}

// The columns the edit writes, as bound (the change time apart).
QList<QPair<QString, QVariant>> empColumns(const REmployee &e)
{
    return {{QStringLiteral("EmpEnable"), e.EmpEnable},
            {QStringLiteral("EmployeeCode"), e.EmployeeCode},
            {QStringLiteral("EmployeeName"), e.EmployeeName},
            {QStringLiteral("EnglishName"), e.EnglishName},
            {QStringLiteral("ACCESSID"), e.AccessID},
            {QStringLiteral("Sex"), e.Sex},
            {QStringLiteral("JobID"), e.JobID},
            {QStringLiteral("DeptID"), e.DeptID},
            {QStringLiteral("Event2EmpID"), e.Event2EmpID},
            {QStringLiteral("OwnerDoor"), e.OwnerDoor},
            {QStringLiteral("Home"), e.Home},
            {QStringLiteral("Phone"), e.Phone},
            {QStringLiteral("Email"), e.Email},
            {QStringLiteral("Car"), e.Car},
            {QStringLiteral("PersonCode"), e.PersonCode},
            {QStringLiteral("Note1"), e.Note1},
            {QStringLiteral("Note2"), e.note2},
            {QStringLiteral("Note3"), e.note3},
            {QStringLiteral("Note4"), e.note4},
            {QStringLiteral("Birthday"), TDataOp::Time(e.Birthday)},
            {QStringLiteral("RegDate"), TDataOp::Time(e.RegDate)},
            {QStringLiteral("EndDate"), TDataOp::Time(e.EndDate)},
            {QStringLiteral("Deleted"), e.Deleted}};
}

// Photo files named by the employee ID belong to the row's former holder; a new employee taking
// over the row must not show them.
void removeIdPhotoFiles(qint32 id)
{
    const REmpPhotoDir dir = GetConfig()->EmpPhotoDir();
    if (dir.FileNameType != 0 || dir.FileDir.isEmpty())
        return;
    const QString name = QString::number(id) + QStringLiteral(".jpg");
    QFile::remove(ProgramPath::Resolve(dir.FileDir + u'/' + name));
    QFile::remove(ProgramPath::Resolve(dir.FileDir + QStringLiteral("/ID/") + name));
}

QString empAssignments()
{
    QStringList out;
    for (const char *c : kEmpWritten)
        out << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    return out.join(QStringLiteral(", "));
}

QString empInsertColumns(bool params)
{
    QStringList out;
    for (const char *c : kEmpWritten)
        out << (params ? u':' + QLatin1String(c) : QString(QLatin1String(c)));
    return out.join(QStringLiteral(", "));
}

} // namespace

TMDCard::TMDCard(QObject *AOwner, TDataSystem *DataSystem)
    : QObject(AOwner), TDataModule(DataSystem, kClassName)
{
}

TMDCard::~TMDCard() = default;

std::optional<QSqlQuery> TMDCard::dataSet(const QString &sql, const QVariantMap &binds, const char *FunName,
                                          bool withStatement, bool logged, bool forwardOnly)
{
    try {
        QSqlQuery q(db());
        q.setForwardOnly(forwardOnly);
        TStatementWatch::TGuard watch(q.driver());
        if (!q.prepare(sql))
            throw TDataError(q.lastError().text());
        for (auto it = binds.cbegin(); it != binds.cend(); ++it)
            q.bindValue(it.key().startsWith(u':') ? it.key() : u':' + it.key(), it.value());
        TDataOp::Exec(q);
        return q;
    } catch (const std::exception &e) {
        if (logged)
            log(withStatement ? TDataOp::Message(e) + u' ' + sql : TDataOp::Message(e),
                QString::fromLatin1(FunName));
        return std::nullopt;
    }
}

std::optional<QSqlQuery> TMDCard::directDataSet(const QString &sql, const char *FunName)
{
    try {
        QSqlQuery q(db());
        TStatementWatch::TGuard watch(q.driver());
        if (!q.exec(sql))
            throw TDataError(q.lastError().text());
        return q;
    } catch (const std::exception &e) {
        log(TDataOp::Message(e) + u' ' + sql, QString::fromLatin1(FunName));
        return std::nullopt;
    }
}

// Employee rows

int TMDCard::claimDeletedRow(REmployee &AData)
{
    // Another console may claim the same deleted row: the update only takes a row that is
    // still deleted, and a lost race moves on to the next one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QSqlDatabase c = db();
        qint32 id = 0;
        const QString pick = QStringLiteral(
            "select EmployeeID from TEmployee where Deleted = true order by EmployeeID limit 1");
        try {
            QSqlQuery q = TDataOp::Run(c, pick);
            id = q.next() ? q.value(0).toInt() : 0;
        } catch (const std::exception &e) {
            throw TDataStepError(QStringLiteral("AddEmp"), TDataOp::Message(e) + u' ' + pick);
        }
        if (id <= 0)
            return 0;
        TDataTransaction t(c);
        QSqlQuery q = TDataOp::Prepare(
            c, QStringLiteral("update TEmployee set ") + empAssignments() +
                   QStringLiteral(
                       ", CardNo = '0', pin = '', Password = '', Photo = null, LastEventID = 0, "
                       "\"TimeStamp\" = :TimeStamp where EmployeeID = :EmployeeID and Deleted = true"));
        bindEmployee(q, AData);
        q.bindValue(QStringLiteral(":TimeStamp"), TDataOp::Time(AData.TimeStamp));
        q.bindValue(QStringLiteral(":EmployeeID"), id);
        TDataOp::Exec(q);
        if (q.numRowsAffected() != 1)
            continue;
        TDataOp::Run(c, QStringLiteral("delete from TEmpAccess where EmployeeID = :id"), {{"id", id}});
        t.Commit();
        return id;
    }
    return 0;
}

int TMDCard::AddEmployee(REmployee &AData)
{
    return code("AddEmpX", [&] {
        const qint32 reused = claimDeletedRow(AData);
        if (reused > 0) {
            removeIdPhotoFiles(reused);
            AData.EmployeeID = reused;
            AData.CardNo = QStringLiteral("0"); // the row's stored form, as written above
            AData.PIN.clear();
            AData.PassWord.clear();
            AData.LastEventID = 0;
            return 0;
        }
        QSqlQuery q =
            TDataOp::Prepare(db(), QStringLiteral("insert into TEmployee (") + empInsertColumns(false) +
                                       QStringLiteral(") values (") + empInsertColumns(true) +
                                       QStringLiteral(") returning EmployeeID"));
        bindEmployee(q, AData);
        TDataOp::Exec(q);
        const qint32 id = q.next() ? q.value(0).toInt() : 0;
        q.finish();
        if (id <= 0)
            throw TDataError(QStringLiteral("the database gave no EmployeeID"));
        AData.EmployeeID = id;
        AData.CardNo = QStringLiteral("0"); // the card is not part of the insert: the column's "0"
        return 0;
    });
}

int TMDCard::EditEmployee(const REmployee &AData, const REmployee &ARead)
{
    // The change time is written but not compared: the server program clears it when it takes
    // the change over.
    QList<QPair<QString, QVariant>> cols = empColumns(AData);
    cols.append({QStringLiteral("\"TimeStamp\""), TDataOp::Time(AData.TimeStamp)});
    return updateRowIf("EditEmpX", "TEmployee", "EmployeeID", AData.EmployeeID, cols, empColumns(ARead),
                       [](const QSqlQuery &q) { return empColumns(EmployeeFromRow(q)); });
}

int TMDCard::EditEmployee(const REmployee &AData)
{
    return code("EditEmpX", [&] {
        QSqlQuery q =
            TDataOp::Prepare(db(), QStringLiteral("update TEmployee set ") + empAssignments() +
                                       QStringLiteral(", \"TimeStamp\" = :TimeStamp where EmployeeID = "
                                                      ":EmployeeID"));
        bindEmployee(q, AData);
        q.bindValue(QStringLiteral(":TimeStamp"), TDataOp::Time(AData.TimeStamp));
        q.bindValue(QStringLiteral(":EmployeeID"), AData.EmployeeID);
        TDataOp::Exec(q);
        return 0;
    });
}

int TMDCard::DelEmployee(const REmpData &AData)
{
    const qint32 id = AData.Emp.EmployeeID;
    // The employee's events and attendance rows; each statement runs even when one before failed.
    for (const QString &sql : {QStringLiteral("delete from TEvent  WHERE   EmployeeID   =  :EmployeeID "),
                               QStringLiteral("delete from TKQInfo WHERE   EmployeeID   =  :EmployeeID "),
                               QStringLiteral("delete from TKQRecess WHERE   EmployeeID =  :EmployeeID ")}) {
        try {
            TDataOp::Run(db(), sql, {{"EmployeeID", id}});
        } catch (const std::exception &e) {
            log(TDataOp::Message(e), sql);
        }
    }
    return code("DelEmployee ", [&] {
        if (id <= 0)
            throw TDataError(QStringLiteral("no employee"));
        QSqlDatabase c = db();
        TDataTransaction t(c);
        TDataOp::Run(
            c,
            QStringLiteral("update TEmployee set EmployeeName = :EmployeeName, EmployeeCode = :EmployeeCode, "
                           "Deleted = :Deleted, CardNo = :cardno, Home = '', Phone = '', Car = '', "
                           "Email = '', Note1 = '', Note2 = '', Note3 = '', Note4 = '', Photo = null, "
                           "pin = '', Password = '', Personcode = :Personcode, \"TimeStamp\" = :vTimeStamp "
                           "WHERE  EmployeeID= :EmployeeID"),
            {{"EmployeeName", QString()},
             {"EmployeeCode", QString()},
             {"Deleted", true},
             {"cardno", QStringLiteral("0")},
             {"Personcode", QString()},
             {"vTimeStamp", TDataOp::Time(AData.Emp.TimeStamp)},
             {"EmployeeID", id}});
        TDataOp::Run(c, QStringLiteral("delete from TEmpAccess where EmployeeID = :EmployeeID"),
                     {{"EmployeeID", id}});
        t.Commit();
        return 0;
    });
}

int TMDCard::SetEmployeeCard(qint32 EmployeeID, const QString &CardNo, const QString &PIN, TDateTime EndDate,
                             TDateTime TimeStamp)
{
    return code("SetEmployeeCard", [&] {
        const QString pin = (GetDBType() != 1 && PIN.isEmpty()) ? QStringLiteral("0") : PIN;
        TDataOp::Run(
            db(),
            QStringLiteral("update TEmployee set CardNo = :CardNo,PIN=:PIN, \"TimeStamp\"=:TimeStamp,"
                           "EndDate=:EndDate  WHERE   EmployeeID =  :EmployeeID"),
            {{"CardNo", CardNo},
             {"PIN", pin},
             {"TimeStamp", TDataOp::Time(TimeStamp)},
             {"EndDate", TDataOp::Time(EndDate)},
             {"EmployeeID", EmployeeID}});
        return 0;
    });
}

int TMDCard::SetEnableEmployee(qint32 EmployeeID, bool Enable, TDateTime TimeStamp)
{
    return code("SetEnableEmployee", [&] {
        const bool reset = Enable && GetConfig()->OEMConfig().EmpEventCheck;
        TDataOp::Run(
            db(),
            reset ? QStringLiteral("update TEmployee set EmpEnable = :EmpEnable,\"TimeStamp\"=:TimeStamp,"
                                   "LastEventID=0 WHERE EmployeeID= :EmployeeID")
                  : QStringLiteral("update TEmployee set EmpEnable = :EmpEnable,\"TimeStamp\"=:TimeStamp   "
                                   "WHERE   EmployeeID =  :EmployeeID"),
            {{"EmpEnable", Enable}, {"TimeStamp", TDataOp::Time(TimeStamp)}, {"EmployeeID", EmployeeID}});
        return 0;
    });
}

int TMDCard::SetEmployeeAccess(qint32 EmployeeID, qint32 AccessID, TDateTime TimeStamp)
{
    return code("ADOQEditAccess", [&] {
        TDataOp::Run(
            db(),
            QStringLiteral("update TEmployee set AccessID = :AccessID,\"TimeStamp\"=:TimeStamp WHERE   "
                           "EmployeeID =  :EmployeeID"),
            {{"AccessID", AccessID}, {"TimeStamp", TDataOp::Time(TimeStamp)}, {"EmployeeID", EmployeeID}});
        return 0;
    });
}

int TMDCard::SetEmpDept(qint32 EmployeeID, qint32 DeptID, TDateTime)
{
    return code("SetEmpDept", [&] {
        TDataOp::Run(
            db(),
            QStringLiteral("update TEmployee set DeptID=%1 WHERE EmployeeID=%2").arg(DeptID).arg(EmployeeID));
        return 0;
    });
}

int TMDCard::SetEmpJob(qint32 EmployeeID, qint32 JobID, TDateTime)
{
    return code("SetEmpJob", [&] {
        TDataOp::Run(
            db(),
            QStringLiteral("update TEmployee set JobID=%1 WHERE EmployeeID=%2").arg(JobID).arg(EmployeeID));
        return 0;
    });
}

int TMDCard::SetESDEmployee(qint32 EmployeeID, qint32 Value, TDateTime)
{
    return code("SetESDEmployee", [&] {
        // Note3 is a text column; the value is an integer written in decimal.
        TDataOp::Run(
            db(),
            QStringLiteral("update TEmployee set note3='%1' WHERE EmployeeID=%2").arg(Value).arg(EmployeeID));
        return 0;
    });
}

int TMDCard::SetEmpKQ(qint32 EmployeeID, bool BeKQ)
{
    return code("SetEmpKQ", [&] {
        TDataOp::Run(db(),
                     QStringLiteral("update TEmployee set BeKQ=  :BeKQ WHERE   EmployeeID =  :EmployeeID"),
                     {{"BeKQ", BeKQ}, {"EmployeeID", EmployeeID}});
        return 0;
    });
}

int TMDCard::EmpEndDate(qint32 EmployeeID, TDateTime EndDate)
{
    return code("EmpEndDate ", [&] {
        TDataOp::Run(
            db(), QStringLiteral("update TEmployee set EndDate = :Enddate WHERE   EmployeeID =  :EmployeeID"),
            {{"Enddate", TDataOp::Time(EndDate)}, {"EmployeeID", EmployeeID}});
        return 0;
    });
}

int TMDCard::EmpLeave(qint32 EmployeeID, bool Leave, TDateTime LeaveDate)
{
    return code("EmpLeave ", [&] {
        TDataOp::Run(db(),
                     QStringLiteral("update TEmployee set LeaveDate = :LeaveDate ,Leave = :Leave WHERE   "
                                    "EmployeeID =  :EmployeeID"),
                     {{"LeaveDate", TDataOp::Time(LeaveDate)}, {"Leave", Leave}, {"EmployeeID", EmployeeID}});
        return 0;
    });
}

int TMDCard::ResetCardstatus(qint32 EmployeeID, TDateTime TimeStamp)
{
    return code("ResetCardstatus", [&] {
        TDataOp::Run(db(),
                     QStringLiteral("update TEmployee set LastEventID=0,\"TimeStamp\"=:TimeStamp  WHERE   "
                                    "EmployeeID =  :EmployeeID"),
                     {{"TimeStamp", TDataOp::Time(TimeStamp)}, {"EmployeeID", EmployeeID}});
        return 0;
    });
}

int TMDCard::EditEmployeePhoto(qint32 EmployeeID, const QByteArray &Photo)
{
    return code("EditEmployeePhoto", [&] {
        TDataOp::Run(
            db(), QStringLiteral("update TEmployee Set Photo = :Photo where EmployeeID=:EmployeeID"),
            {{"Photo", Photo.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(Photo)},
             {"EmployeeID", EmployeeID}});
        return 0;
    });
}

int TMDCard::GetEmpPhoto(qint32 EmployeeID, QByteArray &Photo)
{
    Photo.clear();
    return code("GetEmployeePhoto", [&] {
        QSqlQuery q = TDataOp::Run(db(), QStringLiteral("select Photo from TEmployee where EmployeeID = :id"),
                                   {{"id", EmployeeID}});
        if (q.next() && !q.value(0).isNull())
            Photo = q.value(0).toByteArray();
        return 0;
    });
}

int TMDCard::SetEmpChangeClear(qint32 EmpID)
{
    return code("SetEmpChangeClear", [&] {
        TDataOp::Run(
            db(), QStringLiteral("update TEmployee set \"TimeStamp\"=null WHERE EmployeeID=%1").arg(EmpID));
        return 0;
    });
}

// Uniqueness checks

bool TMDCard::checkEmpValue(const char *column, const QVariant &value, qint32 EmployeeID, const char *FunName)
{
    FCheckFailed = false;
    try {
        QSqlQuery q = TDataOp::Run(
            db(),
            QStringLiteral("select count(*) from TEmployee where Deleted = false and ") +
                QLatin1String(column) + QStringLiteral(" = :Value and EmployeeID <> :EmployeeID"),
            {{"Value", value}, {"EmployeeID", EmployeeID}});
        if (!q.next())
            throw TDataError(QStringLiteral("no count"));
        return q.value(0).toInt() > 0;
    } catch (const std::exception &e) {
        // Never "free" when the database could not be asked; LastCheckFailed tells the caller
        // that the reason is the database, not another employee.
        log(TDataOp::Message(e), QString::fromLatin1(FunName));
        FCheckFailed = true;
        return true;
    }
}

bool TMDCard::CheckCard(qint32 EmployeeID, const QString &CardNo)
{
    // A card text that is no number cannot be any employee's card: no other employee has it.
    const std::optional<QString> stored = GetConfig()->SaveInputCard(CardNo);
    FCheckFailed = false;
    if (!stored)
        return false;
    return checkEmpValue("CardNo", *stored, EmployeeID, "CheckCard");
}

bool TMDCard::CheckCode(qint32 EmployeeID, const QString &Code)
{
    return checkEmpValue("EmployeeCode", Code, EmployeeID, "CheckCode");
}

bool TMDCard::CheckNO(qint32 EmployeeID, const QString &PersonCode)
{
    return checkEmpValue("PersonCode", PersonCode, EmployeeID, "CheckNO");
}

bool TMDCard::CheckPIN(qint32 EmployeeID, const QString &PIN)
{
    FCheckFailed = false;
    if (PIN.size() < GetConfig()->RunConfig().MinPinLen)
        return false;
    return checkEmpValue("pin", PIN, EmployeeID, "CheckPIN");
}

// Reading

std::optional<QSqlQuery> TMDCard::GetEmpDataSet(bool)
{
    const QString sql = QStringLiteral("SELECT ") + kEmpColumns.arg(QStringLiteral("null as Photo")) +
                        QStringLiteral(" FROM TEmployee order by EmployeeID");
    try {
        QSqlQuery q(db());
        q.setForwardOnly(true);
        TStatementWatch::TGuard watch(q.driver());
        if (!q.prepare(sql))
            throw TDataError(q.lastError().text());
        TDataOp::Exec(q);
        return q;
    } catch (const std::exception &e) {
        log(TDataOp::Message(e) + u' ' + sql, QStringLiteral("GetEmpDataSet"));
        return std::nullopt;
    }
}

std::optional<QSqlQuery> TMDCard::GetEmployeeDataSetOne(const QString &CardNo)
{
    return dataSet(QStringLiteral("select ") + kEmpColumns.arg(QStringLiteral("Photo")) +
                       QStringLiteral(" from TEmployee where CardNo  =:CardNo order by EmployeeID"),
                   {{QStringLiteral(":CardNo"), CardNo}}, "GetEmployeeDataSetOne", false);
}

std::optional<QSqlQuery> TMDCard::GetEmployeeDataSetOne(qint32 EmployeeID)
{
    // Run at every event of the employee (the event road reloads him with his photo): the ID
    // goes in as a decimal integer, one round trip instead of prepare, run and release.
    return directDataSet(QStringLiteral("select ") + kEmpColumns.arg(QStringLiteral("Photo")) +
                             QStringLiteral(" from TEmployee where EmployeeID = %1").arg(EmployeeID),
                         "GetEmployeeDataSetOne");
}

std::optional<QSqlQuery> TMDCard::GetEmployeeDataSet(const QString &Where, const QString &Order,
                                                     const QVariantMap &Binds)
{
    const QString where = Where.trimmed().isEmpty() ? QString() : u'(' + Where + u')';
    const QString order = Order.trimmed().isEmpty() ? QStringLiteral("EmployeeID") : Order;
    return dataSet(
        TDataSystemConfig::FormatQuryStr(QStringLiteral("select  *  from  VEmployee"), where, order), Binds,
        "GetEmployeeDataSet", true);
}

std::optional<QSqlQuery> TMDCard::GetEmpChangeDataSet()
{
    if (GetDBType() != 1)
        return std::nullopt;
    const QString photo =
        GetConfig()->RunConfig().LargeImage ? QStringLiteral("null as Photo") : QStringLiteral("Photo");
    QString columns = kEmpColumns.arg(photo);
    columns.replace(QStringLiteral("Status, ShowCardNo"), QStringLiteral("Status, TimeStampx, ShowCardNo"));
    return dataSet(
        QStringLiteral("SELECT ") + columns +
            QStringLiteral(" from TEmployee where \"TimeStamp\" is not null order by \"TimeStamp\", "
                           "EmployeeID limit 5"),
        {}, "GetEmpChangeDataSet", true);
}

std::optional<QSqlQuery> TMDCard::GetEmpChangeDataSet1()
{
    if (GetDBType() != 1)
        return std::nullopt;
    return dataSet(QStringLiteral("select * from T_GXSJ_YKT"), {}, "GetEmpChangeDataSet1", true);
}

TMDCard *GetMDCard()
{
    static QPointer<TMDCard> instance;
    if (!instance)
        instance = new TMDCard(QCoreApplication::instance());
    return instance;
}
