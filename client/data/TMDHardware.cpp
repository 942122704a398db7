// Hardware data module: controllers, doors, door time zones and door status history.
#include "data/TMDHardware.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlError>

#include "data/TDataOp.h"
#include "data/TDataSystem.h"
#include "foundation/DateTimeValue.h"

namespace {

const QString kClassName = QStringLiteral("TMDHardware");

const QString kControlColumns = QStringLiteral(
    "NetID, AreaID, Name, Serial, Enable, DuressPIN, Type, LocalSetup, www, IP, Port, ByIP, LockEach, "
    "FireTime, "
    "AlarmTime, AlarmMast, \"Group\", TimeTamp, Output, Input, is16, FloorDelay, OpenTime, CloseTime, "
    "OtherFunction, FuntionMast");

const QString kDoorColumns = QStringLiteral("ControlID, DoorName, DoorSerial, DoorAddress, OpenTime, "
                                            "CloseOutTime, DoorAlerm2Long, PassBack, DoorEnable, "
                                            "DoorVisible, isKQ, MapID, XPoint, YPoint, MapVisible, isRepast, "
                                            "isMainDoor, ReaderIn, ReaderOut, MCardsOpen, "
                                            "MCardsOpenInOut, AlarmMast, AlarmTime");

// ":A, :B, ..." for a column list (quotes dropped from the placeholder names).
QString placeholders(const QString &columns)
{
    QStringList out;
    for (QString c : columns.split(u',')) {
        c = c.trimmed();
        c.remove(u'"');
        out << u':' + c;
    }
    return out.join(QStringLiteral(", "));
}

// "A = :A, B = :B, ..." for a column list.
QString assignments(const QString &columns)
{
    QStringList out;
    for (QString c : columns.split(u',')) {
        c = c.trimmed();
        QString p = c;
        p.remove(u'"');
        out << c + QStringLiteral(" = :") + p;
    }
    return out.join(QStringLiteral(", "));
}

void bindControl(QSqlQuery &q, const RControl &c, qint32 netID)
{
    q.bindValue(QStringLiteral(":NetID"), netID);
    q.bindValue(QStringLiteral(":AreaID"), c.AreaID);
    q.bindValue(QStringLiteral(":Name"), c.ControlName);
    q.bindValue(QStringLiteral(":Serial"), c.SerialNo);
    q.bindValue(QStringLiteral(":Enable"), c.Enabled);
    q.bindValue(QStringLiteral(":DuressPIN"), c.DuressPIN);
    q.bindValue(QStringLiteral(":Type"), int(c.ControlType));
    q.bindValue(QStringLiteral(":LocalSetup"), c.LocalSetup);
    q.bindValue(QStringLiteral(":www"), c.www);
    q.bindValue(QStringLiteral(":IP"), c.IP);
    q.bindValue(QStringLiteral(":Port"), c.Port);
    q.bindValue(QStringLiteral(":ByIP"), c.ByIP);
    q.bindValue(QStringLiteral(":LockEach"), c.LockEach);
    q.bindValue(QStringLiteral(":FireTime"), c.FireTime);
    q.bindValue(QStringLiteral(":AlarmTime"), c.AlarmTime);
    q.bindValue(QStringLiteral(":AlarmMast"), c.AlarmMast);
    q.bindValue(QStringLiteral(":Group"), c.Group);
    q.bindValue(QStringLiteral(":TimeTamp"), TDataOp::Time(DateTimeValue::Now()));
    q.bindValue(QStringLiteral(":Output"), c.Output);
    q.bindValue(QStringLiteral(":Input"), c.Input);
    q.bindValue(QStringLiteral(":is16"), c.is16);
    q.bindValue(QStringLiteral(":FloorDelay"), c.FloorDelay);
    q.bindValue(QStringLiteral(":OpenTime"), c.OpenTime);
    q.bindValue(QStringLiteral(":CloseTime"), c.CloseTime);
    q.bindValue(QStringLiteral(":OtherFunction"), c.OtherFunction);
    q.bindValue(QStringLiteral(":FuntionMast"), ControlFunToByte(c.ControlFun));
}

void bindDoor(QSqlQuery &q, const RDoor &d)
{
    q.bindValue(QStringLiteral(":ControlID"), d.ControlID);
    q.bindValue(QStringLiteral(":DoorName"), d.DoorName);
    q.bindValue(QStringLiteral(":DoorSerial"), d.Serial);
    q.bindValue(QStringLiteral(":DoorAddress"), d.Address);
    q.bindValue(QStringLiteral(":OpenTime"), d.OpenTime);
    q.bindValue(QStringLiteral(":CloseOutTime"), d.CloseOutTime);
    q.bindValue(QStringLiteral(":DoorAlerm2Long"), d.TooLongAlarm);
    q.bindValue(QStringLiteral(":PassBack"), d.PassBack);
    q.bindValue(QStringLiteral(":DoorEnable"), d.DoorEnable);
    q.bindValue(QStringLiteral(":DoorVisible"), d.DoorVisible);
    q.bindValue(QStringLiteral(":isKQ"), d.isKQ);
    q.bindValue(QStringLiteral(":MapID"), d.MapID);
    q.bindValue(QStringLiteral(":XPoint"), d.XPoint);
    q.bindValue(QStringLiteral(":YPoint"), d.YPoint);
    q.bindValue(QStringLiteral(":MapVisible"), d.MapVisible);
    q.bindValue(QStringLiteral(":isRepast"), d.isRepast);
    q.bindValue(QStringLiteral(":isMainDoor"), d.isMainDoor);
    q.bindValue(QStringLiteral(":ReaderIn"), d.ReaderIn);
    q.bindValue(QStringLiteral(":ReaderOut"), d.ReaderOut);
    q.bindValue(QStringLiteral(":MCardsOpen"), d.CardsOpen);
    q.bindValue(QStringLiteral(":MCardsOpenInOut"), int(d.CardsOpenInOut));
    q.bindValue(QStringLiteral(":AlarmMast"), d.AlarmMast);
    q.bindValue(QStringLiteral(":AlarmTime"), d.AlarmTime);
}

void bindDoorTimer(QSqlQuery &q, const RDoorTimer &t)
{
    q.bindValue(QStringLiteral(":DoorTimeName"), t.AName);
    q.bindValue(QStringLiteral(":FrmTime"), double(t.FromTime));
    q.bindValue(QStringLiteral(":ToTime"), double(t.ToTime));
    q.bindValue(QStringLiteral(":EndDate"), TDataOp::Time(t.EndDate));
    q.bindValue(QStringLiteral(":Week1"), t.Week1);
    q.bindValue(QStringLiteral(":Week2"), t.week2);
    q.bindValue(QStringLiteral(":Week3"), t.week3);
    q.bindValue(QStringLiteral(":Week4"), t.week4);
    q.bindValue(QStringLiteral(":Week5"), t.week5);
    q.bindValue(QStringLiteral(":Week6"), t.week6);
    q.bindValue(QStringLiteral(":Week7"), t.week7);
    q.bindValue(QStringLiteral(":Holiday"), t.Holiday);
    q.bindValue(QStringLiteral(":Indetify"), int(t.Indetify));
    q.bindValue(QStringLiteral(":Deleted"), t.Deleted);
    q.bindValue(QStringLiteral(":PassBack"), t.PassBack);
    q.bindValue(QStringLiteral(":Month"), t.month);
    q.bindValue(QStringLiteral(":Group"), qint32(quint32(t.Group & 0xFFFFFFFFu)));
}

const QString kDoorTimeColumns = QStringLiteral("DoorTimeName, FrmTime, ToTime, EndDate, Week1, Week2, "
                                                "Week3, Week4, Week5, Week6, Week7, Holiday, Indetify, "
                                                "Deleted, PassBack, Month, \"Group\"");

} // namespace

TMDHardware::TMDHardware(QObject *AOwner, TDataSystem *DataSystem)
    : QObject(AOwner), TDataModule(DataSystem, kClassName)
{
    FDS->Connect();
}

TMDHardware::~TMDHardware() = default;

std::optional<QSqlQuery> TMDHardware::dataSet(const QString &sql, const char *FunName, qint32 key,
                                              const char *keyName)
{
    try {
        QSqlQuery q = TDataOp::Prepare(db(), sql);
        if (keyName)
            q.bindValue(QLatin1Char(':') + QLatin1String(keyName), key);
        TDataOp::Exec(q);
        return q;
    } catch (const std::exception &e) {
        if (FunName)
            log(TDataOp::Message(e), QString::fromLatin1(FunName));
        return std::nullopt;
    }
}

int TMDHardware::deleteRow(const char *table, const char *keyColumn, qint32 key, const char *FunName)
{
    return code(FunName, [&] {
        QSqlQuery q = TDataOp::Run(db(),
                                   QStringLiteral("delete from %1 where %2 = :key")
                                       .arg(QLatin1String(table), QLatin1String(keyColumn)),
                                   {{"key", key}});
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

// Controllers

int TMDHardware::AddControl(RControl &AData)
{
    return code("AddControl", [&] {
        QSqlDatabase c = db();
        QSqlQuery dup =
            TDataOp::Run(c, QStringLiteral("select ControlID from TControl where Serial = :Serial"),
                         {{"Serial", AData.SerialNo}});
        if (dup.next()) {
            log(QStringLiteral("Serial is same!"), QStringLiteral("AddControl"));
            return 5;
        }
        QSqlQuery q = TDataOp::Prepare(c, QStringLiteral("insert into TControl (") + kControlColumns +
                                              QStringLiteral(") values (") + placeholders(kControlColumns) +
                                              QStringLiteral(") returning ControlID"));
        bindControl(q, AData, AData.NetID);
        TDataOp::Exec(q);
        const qint32 id = q.next() ? q.value(0).toInt() : 0;
        q.finish();
        if (id <= 0)
            throw TDataError(QStringLiteral("the database gave no ControlID"));
        AData.ControlID = id;
        return 0;
    });
}

int TMDHardware::EditControl(const RControl &AData)
{
    return code("EditControl", [&] {
        QSqlDatabase c = db();
        QSqlQuery dup = TDataOp::Run(
            c,
            QStringLiteral(
                "select ControlID from TControl where Serial = :Serial and ControlID <> :ControlID"),
            {{"Serial", AData.SerialNo}, {"ControlID", AData.ControlID}});
        if (dup.next())
            return 5;
        QSqlQuery q =
            TDataOp::Prepare(c, QStringLiteral("update TControl set ") + assignments(kControlColumns) +
                                    QStringLiteral(" where ControlID = :ControlID"));
        bindControl(q, AData, AData.ByIP ? 0 : AData.NetID);
        q.bindValue(QStringLiteral(":ControlID"), AData.ControlID);
        TDataOp::Exec(q);
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

void TMDHardware::deleteDoors(qint32 ControlID)
{
    QSqlDatabase c = db();
    try {
        TDataOp::Run(c,
                     QStringLiteral("delete from TDoorTime where DoorID in (select DoorID from TDoor where "
                                    "ControlID = :ControlID)"),
                     {{"ControlID", ControlID}});
    } catch (const std::exception &e) {
        throw TDataStepError(QStringLiteral("DelDoorTimeX"), TDataOp::Message(e));
    }
    try {
        TDataOp::Run(c, QStringLiteral("delete from TDoor where ControlID= :ControlID"),
                     {{"ControlID", ControlID}});
    } catch (const std::exception &e) {
        throw TDataStepError(QStringLiteral("DelDoor"), TDataOp::Message(e));
    }
}

int TMDHardware::DelControl(qint32 ControlID)
{
    return code("DelControl", [&] {
        QSqlDatabase c = db();
        // The controller, its doors and their time zones go together or not at all.
        TDataTransaction t(c);
        QSqlQuery q = TDataOp::Run(c, QStringLiteral("delete from TControl where ControlID = :ControlID"),
                                   {{"ControlID", ControlID}});
        if (q.numRowsAffected() < 1)
            return 3;
        deleteDoors(ControlID);
        t.Commit();
        return 0;
    });
}

std::optional<QSqlQuery> TMDHardware::GetControlDataSet()
{
    return dataSet(QStringLiteral("select * from TControl order by ControlID"), nullptr);
}

int TMDHardware::SetControlEnable(qint32 ControlID, bool Enable)
{
    return code("SetControlEnable", [&] {
        QSqlQuery q =
            TDataOp::Run(db(), QStringLiteral("update TControl set ControlEnable = :e where ControlID = :id"),
                         {{"e", Enable}, {"id", ControlID}});
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

int TMDHardware::EditControlMap(qint32 ControlID, qint32 XPoint, qint32 YPoint, bool MapVisible, qint32 MapID)
{
    return code("EditControlMap", [&] {
        QSqlQuery q =
            TDataOp::Run(db(),
                         QStringLiteral("update TControl set XPoint = :x, YPoint = :y, MapID = :m, "
                                        "MapVisible = :v where ControlID = :id"),
                         {{"x", XPoint}, {"y", YPoint}, {"m", MapID}, {"v", MapVisible}, {"id", ControlID}});
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

void TMDHardware::UpdateStatus(qint32 ControlID, quint8 DoorStatus, bool online, bool Enable, bool &done)
{
    if (GetDBType() != 1) {
        done = true;
        return;
    }
    if (isExtdoing)
        return;
    isExtdoing = true;
    try {
        TDataOp::Run(db(),
                     QStringLiteral("update tcontrol set dooropen = :DoorStatus,online = :online,Enable = "
                                    ":ControlEnable where controlID= :ControlID"),
                     {{"DoorStatus", int(DoorStatus)},
                      {"online", online},
                      {"ControlEnable", Enable},
                      {"ControlID", ControlID}});
        done = true;
    } catch (const std::exception &e) {
        done = false;
        log(TDataOp::Message(e), QStringLiteral("UpdateStatus"));
    }
    isExtdoing = false;
}

void TMDHardware::UpdateStatus32(qint32 ControlID, bool online, bool Enable, qint32 DoorStatus, bool &done)
{
    if (isExtdoing)
        return;
    isExtdoing = true;
    try {
        TDataOp::Run(
            db(),
            QStringLiteral("update tcontrol set dooropen = :DoorStatus,online = :online,controlEnable = "
                           ":ControlEnable where controlID= :ControlID"),
            {{"DoorStatus", DoorStatus},
             {"online", online},
             {"ControlEnable", Enable},
             {"ControlID", ControlID}});
        done = true;
    } catch (const std::exception &e) {
        done = false;
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("UpdateStatus32"));
    }
    isExtdoing = false;
}

// Doors

int TMDHardware::AddDoor(RDoor &AData)
{
    return code("AddDoor", [&] {
        QSqlQuery q = TDataOp::Prepare(db(), QStringLiteral("insert into TDoor (") + kDoorColumns +
                                                 QStringLiteral(") values (") + placeholders(kDoorColumns) +
                                                 QStringLiteral(") returning DoorID"));
        bindDoor(q, AData);
        TDataOp::Exec(q);
        const qint32 id = q.next() ? q.value(0).toInt() : 0;
        q.finish();
        if (id <= 0)
            throw TDataError(QStringLiteral("the database gave no DoorID"));
        AData.DoorID = id;
        return 0;
    });
}

int TMDHardware::EditDoor(const RDoor &AData)
{
    return code("EditDoor", [&] {
        QSqlQuery q = TDataOp::Prepare(db(), QStringLiteral("update TDoor set ") + assignments(kDoorColumns) +
                                                 QStringLiteral(" where DoorID = :DoorID"));
        bindDoor(q, AData);
        q.bindValue(QStringLiteral(":DoorID"), AData.DoorID);
        TDataOp::Exec(q);
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

std::optional<QSqlQuery> TMDHardware::GetDoorDataSet(qint32 ControlID)
{
    if (ControlID > 0)
        return dataSet(QStringLiteral(" Select * from TDoor where ControlID = :ControlID order by DoorID"),
                       "GetDoorDataSet", ControlID, "ControlID");
    return dataSet(QStringLiteral(" Select * from TDoor order by DoorID"), "GetDoorDataSet");
}

int TMDHardware::EditDoorMap(qint32 DoorID, qint32 XPoint, qint32 YPoint, bool MapVisible, qint32 MapID)
{
    return code("EditDoorMap", [&] {
        QSqlQuery q =
            TDataOp::Run(db(),
                         QStringLiteral("update TDoor set XPoint = :x, YPoint = :y, MapID = :m, "
                                        "MapVisible = :v where DoorID = :id"),
                         {{"x", XPoint}, {"y", YPoint}, {"m", MapID}, {"v", MapVisible}, {"id", DoorID}});
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

int TMDHardware::AddStEx(qint32 ControlID, qint32 First)
{
    for (qint32 a = First + 1; a <= First + 32; ++a) {
        try {
            TDataOp::InsertReturning(
                db(),
                QStringLiteral(
                    "insert into TDoor (ControlID, DoorAddress, DoorName, DoorSerial, OpenTime, ShutTime, "
                    "DoorAlerm2Long, PassBack, DoorEnable, MCardsOpen, MCardsOpenInOut) values "
                    "(:ControlID, :A, :Name, '', 5, 5, false, true, true, 0, 3) returning DoorID"),
                {{"ControlID", ControlID}, {"A", a}, {"Name", QString::number(a)}});
        } catch (const std::exception &e) {
            log(TDataOp::Message(e), QStringLiteral("AddDoor"));
            return 8;
        }
    }
    return 0;
}

bool TMDHardware::DelSTEx(qint32 ControlID)
{
    try {
        QSqlDatabase c = db();
        {
            TDataTransaction t(c);
            deleteDoors(ControlID);
            t.Commit();
        }
        return true;
    } catch (const TDataStepError &e) {
        log(TDataOp::Message(e), e.Step);
        return false;
    } catch (const std::exception &e) {
        log(TDataOp::Message(e), QStringLiteral("DelSTEx"));
        return false;
    }
}

// Door time zones

int TMDHardware::AddDoorTime(RDoorTimer &AData)
{
    return code("AddDoorTime", [&] {
        QSqlQuery q =
            TDataOp::Prepare(db(), QStringLiteral("insert into TDoorTime (DoorID, Item, ") +
                                       kDoorTimeColumns + QStringLiteral(") values (:DoorID, :Item, ") +
                                       placeholders(kDoorTimeColumns) + QStringLiteral(") returning ID"));
        q.bindValue(QStringLiteral(":DoorID"), AData.DoorID);
        q.bindValue(QStringLiteral(":Item"), AData.Item);
        bindDoorTimer(q, AData);
        TDataOp::Exec(q);
        const qint32 id = q.next() ? q.value(0).toInt() : 0;
        q.finish();
        if (id <= 0)
            throw TDataError(QStringLiteral("the database gave no ID"));
        AData.ID = id;
        return 0;
    });
}

int TMDHardware::EditDoorTime(const RDoorTimer &AData)
{
    return code("EditDoorTime", [&] {
        QSqlQuery q =
            TDataOp::Prepare(db(), QStringLiteral("update TDoorTime set ") + assignments(kDoorTimeColumns) +
                                       QStringLiteral(" where ID = :ID"));
        bindDoorTimer(q, AData);
        q.bindValue(QStringLiteral(":ID"), AData.ID);
        TDataOp::Exec(q);
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

int TMDHardware::DelDoorTime(const RDoorTimer &AData)
{
    return code("DelDoorTime", [&] {
        TDataOp::Run(db(), QStringLiteral("update TDoorTime\n    Set Deleted = :Deleted\n\twhere ID = :ID"),
                     {{"Deleted", AData.Deleted}, {"ID", AData.ID}});
        return 0;
    });
}

std::optional<QSqlQuery> TMDHardware::GetDoorTimeAll()
{
    return dataSet(QStringLiteral("select * from TDoorTime order by ID"), "GetDoorTimeAll");
}

std::optional<QSqlQuery> TMDHardware::GetDoorTimeByDoor(qint32 DoorID)
{
    return dataSet(QStringLiteral("select * from TDoorTime where DoorID =  :DoorID order by DoorID,item"),
                   "GetDoorTimeByDoor", DoorID, "DoorID");
}

bool TMDHardware::UpdateDoorStatus(qint32 EmpID, qint32 ControlID, qint32 DoorID, qint32 DoorStatus)
{
    if (isExtdoing)
        return false;
    isExtdoing = true;
    bool ok = true;
    try {
        TDataOp::Run(db(),
                     QStringLiteral("insert into TDoorStatus(DoorStatus,ControlID,DoorID,EmployeeID)      "
                                    "values(:DoorStatus,:ControlID,:DoorID,:EmpID)"),
                     {{"DoorStatus", DoorStatus & 0xFF},
                      {"ControlID", ControlID},
                      {"DoorID", DoorID},
                      {"EmpID", EmpID}});
    } catch (const std::exception &e) {
        ok = false;
        log(TDataOp::Message(e), QStringLiteral("UpdateDoorStatus"));
    }
    isExtdoing = false;
    return ok;
}

TMDHardware *GetMDHardware()
{
    static QPointer<TMDHardware> instance;
    if (!instance)
        instance = new TMDHardware(QCoreApplication::instance());
    return instance;
}
