// Hardware data module: controllers, doors, door time zones and door status history.
#include "data/TMDHardware.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlError>

#include "data/TDataOp.h"
#include "data/TStatementWatch.h"
#include "data/TDataSystem.h"
#include "data/TRowRecords.h"
#include "foundation/DateTimeValue.h"

namespace {

// Handed to the TDataModule base in the constructor. The header names it as the source under which
// this module's failures are logged, so changing it changes how those entries are found.
const QString kClassName = QStringLiteral("TMDHardware");

using TColumns = QList<QPair<QString, QVariant>>;

// One list feeds both the insert and the update, and the parameter names are derived from it, so a
// column added here also needs a bindValue in bindControl under the same name without quotes.
// Group stays quoted because it is a reserved word in SQL. The text is split at commas, so no name
// may hold one. Map position, dooropen and online are not listed, so EditControl leaves them as
// they are.
const QString kControlColumns = QStringLiteral(
    "NetID, AreaID, Name, Serial, Enable, DuressPIN, Type, LocalSetup, www, IP, Port, ByIP, LockEach, "
    "FireTime, "
    "AlarmTime, AlarmMast, \"Group\", TimeTamp, Output, Input, is16, FloorDelay, OpenTime, CloseTime, "
    "OtherFunction, FuntionMast");

// ":A, :B, ..." for a column list (quotes dropped from the placeholder names).
QString placeholders(const QString &columns)
{
    // Trimming takes off the space that follows a comma in the list. NetID, "Group" gives :NetID,
    // :Group.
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
        // Only the copy used as the parameter name loses its quotes, the column keeps them:
        // "Group" becomes "Group" = :Group.
        QString p = c;
        p.remove(u'"');
        out << c + QStringLiteral(" = :") + p;
    }
    return out.join(QStringLiteral(", "));
}

// Expects a statement already prepared with the parameters derived from kControlColumns. netID is
// a separate argument because the callers differ: AddControl passes the record's own value,
// EditControl may pass 0. ControlID is not bound here, so EditControl adds it for its where
// clause.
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
    // The stamp is the time of this write, not a value from the record, so an add or edit renews
    // it.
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

// Where a controller or door is drawn on a map.
TColumns mapColumns(qint32 XPoint, qint32 YPoint, bool MapVisible, qint32 MapID)
{
    // EditControlMap and EditDoorMap share this list, so TControl and TDoor must both have these
    // column names.
    return {{QStringLiteral("XPoint"), XPoint},
            {QStringLiteral("YPoint"), YPoint},
            {QStringLiteral("MapID"), MapID},
            {QStringLiteral("MapVisible"), MapVisible}};
}

// Serves both AddDoor and EditDoor, so an edit writes the whole record, map position included. The
// caller therefore needs a fully filled record, since fields left at their defaults are written
// too. DoorID is not in the list because the key is passed separately.
TColumns doorColumns(const RDoor &d)
{
    return {{QStringLiteral("ControlID"), d.ControlID},
            {QStringLiteral("DoorName"), d.DoorName},
            {QStringLiteral("DoorSerial"), d.Serial},
            {QStringLiteral("DoorAddress"), d.Address},
            {QStringLiteral("OpenTime"), d.OpenTime},
            {QStringLiteral("CloseOutTime"), d.CloseOutTime},
            {QStringLiteral("DoorAlerm2Long"), d.TooLongAlarm},
            {QStringLiteral("PassBack"), d.PassBack},
            {QStringLiteral("DoorEnable"), d.DoorEnable},
            {QStringLiteral("DoorVisible"), d.DoorVisible},
            {QStringLiteral("isKQ"), d.isKQ},
            {QStringLiteral("MapID"), d.MapID},
            {QStringLiteral("XPoint"), d.XPoint},
            {QStringLiteral("YPoint"), d.YPoint},
            {QStringLiteral("MapVisible"), d.MapVisible},
            {QStringLiteral("isRepast"), d.isRepast},
            {QStringLiteral("isMainDoor"), d.isMainDoor},
            {QStringLiteral("ReaderIn"), d.ReaderIn},
            {QStringLiteral("ReaderOut"), d.ReaderOut},
            {QStringLiteral("MCardsOpen"), d.CardsOpen},
            {QStringLiteral("MCardsOpenInOut"), int(d.CardsOpenInOut)},
            {QStringLiteral("AlarmMast"), d.AlarmMast},
            {QStringLiteral("AlarmTime"), d.AlarmTime}};
}

// Holds what an edit may change, and is also the form in which two versions of a row are compared.
// DoorID and Item are not in it, so an edit cannot move a row to another door or change its Item;
// AddDoorTime puts them in front.
TColumns doorTimeColumns(const RDoorTimer &t)
{
    // Group is cut to its low 32 bits and stored as a signed number: 0x80000000 goes in as
    // -2147483648 and 0xFFFFFFFF as -1. A reader has to convert it back to unsigned to get the
    // same number again.
    return {{QStringLiteral("DoorTimeName"), t.AName},
            {QStringLiteral("FrmTime"), double(t.FromTime)},
            {QStringLiteral("ToTime"), double(t.ToTime)},
            {QStringLiteral("EndDate"), TDataOp::Time(t.EndDate)},
            {QStringLiteral("Week1"), t.Week1},
            {QStringLiteral("Week2"), t.week2},
            {QStringLiteral("Week3"), t.week3},
            {QStringLiteral("Week4"), t.week4},
            {QStringLiteral("Week5"), t.week5},
            {QStringLiteral("Week6"), t.week6},
            {QStringLiteral("Week7"), t.week7},
            {QStringLiteral("Holiday"), t.Holiday},
            {QStringLiteral("Indetify"), int(t.Indetify)},
            {QStringLiteral("Deleted"), t.Deleted},
            {QStringLiteral("PassBack"), t.PassBack},
            {QStringLiteral("Month"), t.month},
            {QStringLiteral("\"Group\""), qint32(quint32(t.Group & 0xFFFFFFFFu))}};
}

} // namespace

TMDHardware::TMDHardware(QObject *AOwner, TDataSystem *DataSystem)
    : QObject(AOwner), TDataModule(DataSystem, kClassName)
{
    // Creating the module already asks the data system to connect, so the first call of
    // GetMDHardware may do database work.
    FDS->Connect();
}

TMDHardware::~TMDHardware() = default;

// Common path of the queries that hand an open result to the caller. nullopt means failure, while
// no matching rows gives a query whose first next() is false. The result stands before its first
// row, so next() must be called before reading values. A null FunName turns logging off; a null
// keyName means the SQL has no parameter and key is ignored.
std::optional<QSqlQuery> TMDHardware::dataSet(const QString &sql, const char *FunName, qint32 key,
                                              const char *keyName, bool ForwardOnly)
{
    try {
        QSqlQuery q(db());
        // Qt expects this mode to be set before the query is prepared or executed, because the
        // driver chooses how to fetch the rows then.
        q.setForwardOnly(ForwardOnly);
        TStatementWatch::TGuard watch(q.driver());
        if (!q.prepare(sql))
            throw TDataError(q.lastError().text());
        // keyName is given without the colon and must match the placeholder in sql: "DoorID" binds
        // :DoorID.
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
        // The returning clause delivers the new key as a one-row result. A missing row or a null
        // value both end up as 0 and are treated as a failure below.
        const qint32 id = q.next() ? q.value(0).toInt() : 0;
        // Releases the result of the insert, so the statement is not left active on the shared
        // connection.
        q.finish();
        if (id <= 0)
            throw TDataError(QStringLiteral("the database gave no ControlID"));
        // Assigned only after the key has been checked, so a failed add leaves the record's
        // ControlID as it was.
        AData.ControlID = id;
        return 0;
    });
}

int TMDHardware::EditControl(const RControl &AData)
{
    return code("EditControl", [&] {
        QSqlDatabase c = db();
        // The row being edited is excluded by its ControlID. Without that, saving a controller
        // with an unchanged serial would find itself and give 5.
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
        // With ByIP set the stored NetID is 0 whatever the record holds: NetID 4 with ByIP true is
        // saved as 0, with ByIP false as 4.
        bindControl(q, AData, AData.ByIP ? 0 : AData.NetID);
        q.bindValue(QStringLiteral(":ControlID"), AData.ControlID);
        TDataOp::Exec(q);
        // The count is 0 when no row has this ControlID, and Qt gives -1 when it cannot tell; both
        // become 3.
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

// Starts no transaction of its own: DelControl and DelSTEx open one and commit after it returns.
// Errors leave as TDataStepError with the name of the failed step. A controller without doors is
// not an error.
void TMDHardware::deleteDoors(qint32 ControlID)
{
    QSqlDatabase c = db();
    try {
        // The time zones must go first, because they are found through TDoor. With the doors
        // already deleted, the subselect would be empty and the time zones would stay behind.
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
        // Deleting the controller first lets an unknown ControlID end with 3 before any door is
        // touched. deleteDoors works from the ControlID stored in TDoor and does not need the
        // controller's row.
        QSqlQuery q = TDataOp::Run(c, QStringLiteral("delete from TControl where ControlID = :ControlID"),
                                   {{"ControlID", ControlID}});
        if (q.numRowsAffected() < 1)
            return 3;
        deleteDoors(ControlID);
        t.Commit();
        return 0;
    });
}

std::optional<QSqlQuery> TMDHardware::GetControlDataSet(bool ForwardOnly)
{
    // The null name means a failure is not logged here; the caller sees only nullopt.
    return dataSet(QStringLiteral("select * from TControl order by ControlID"), nullptr, 0, nullptr, ForwardOnly);
}

int TMDHardware::SetControlEnable(qint32 ControlID, bool Enable)
{
    return updateRow("SetControlEnable", "TControl", "ControlID", ControlID,
                     {{QStringLiteral("ControlEnable"), Enable}});
}

int TMDHardware::EditControlMap(qint32 ControlID, qint32 XPoint, qint32 YPoint, bool MapVisible, qint32 MapID)
{
    return updateRow("EditControlMap", "TControl", "ControlID", ControlID,
                     mapColumns(XPoint, YPoint, MapVisible, MapID));
}

// Writes only when GetDBType gives 1, and otherwise reports done without touching the table. When
// another status write is under way it returns with done unchanged, so the caller should set done
// before the call.
void TMDHardware::UpdateStatus(qint32 ControlID, quint8 DoorStatus, bool online, bool Enable, bool &done)
{
    if (GetDBType() != 1) {
        done = true;
        return;
    }
    if (isExtdoing)
        return;
    // The flag is shared with UpdateStatus32 and UpdateDoorStatus, so a call that arrives during
    // one of them is dropped, not queued. It must be cleared after success and failure alike, or
    // later status writes would be turned away.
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

// Takes the door status as a 32-bit value and does not look at GetDBType. As in UpdateStatus, done
// keeps its old value when the call is dropped.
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
        // Unlike UpdateStatus, a failed write also disconnects the data system. The header
        // describes that connection as shared by the modules, so the effect reaches beyond this
        // object.
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("UpdateStatus32"));
    }
    isExtdoing = false;
}

// Doors

int TMDHardware::AddDoor(RDoor &AData)
{
    return insertRow("AddDoor", "TDoor", "DoorID", doorColumns(AData), AData.DoorID);
}

int TMDHardware::EditDoor(const RDoor &AData)
{
    return updateRow("EditDoor", "TDoor", "DoorID", AData.DoorID, doorColumns(AData));
}

std::optional<QSqlQuery> TMDHardware::GetDoorDataSet(qint32 ControlID, bool ForwardOnly)
{
    // Zero or a negative ControlID selects the doors of all controllers.
    if (ControlID > 0)
        return dataSet(QStringLiteral(" Select * from TDoor where ControlID = :ControlID order by DoorID"),
                       "GetDoorDataSet", ControlID, "ControlID", ForwardOnly);
    return dataSet(QStringLiteral(" Select * from TDoor order by DoorID"), "GetDoorDataSet", 0, nullptr,
                   ForwardOnly);
}

int TMDHardware::EditDoorMap(qint32 DoorID, qint32 XPoint, qint32 YPoint, bool MapVisible, qint32 MapID)
{
    return updateRow("EditDoorMap", "TDoor", "DoorID", DoorID, mapColumns(XPoint, YPoint, MapVisible, MapID));
}

// Creates 32 doors with the addresses after First: 0 gives 1 to 32, 32 gives 33 to 64. The address
// in decimal is also the door's name. The first failed insert is logged as "AddDoor" and ends the
// loop with 8. The new DoorIDs are not handed back, so a caller that needs them has to read the
// doors again.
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

// Removes the doors and their time zones but keeps the controller's row, unlike DelControl. The
// answer is also true when there was no door to delete.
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
        // Stands before the general handler so that e.Step reaches the log: a failure on the time
        // zones appears as DelDoorTimeX, one on the doors as DelDoor.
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
    return insertRow(
        "AddDoorTime", "TDoorTime", "ID",
        TColumns{{QStringLiteral("DoorID"), AData.DoorID}, {QStringLiteral("Item"), AData.Item}} +
            doorTimeColumns(AData),
        AData.ID);
}

int TMDHardware::EditDoorTime(const RDoorTimer &AData)
{
    // Writes without looking at what the row holds now; the overload with ARead makes that check.
    return updateRow("EditDoorTime", "TDoorTime", "ID", AData.ID, doorTimeColumns(AData));
}

int TMDHardware::EditDoorTime(const RDoorTimer &AData, const RDoorTimer &ARead)
{
    // ARead and the stored row both pass through doorTimeColumns, so converting EndDate or
    // narrowing Group changes both sides alike. If another console has set Deleted since the row
    // was read, the columns differ and the edit gives 3.
    return updateRowIf("EditDoorTime", "TDoorTime", "ID", AData.ID, doorTimeColumns(AData), doorTimeColumns(ARead),
                       [](const QSqlQuery &q) { return doorTimeColumns(DoorTimerFromRow(q)); });
}

int TMDHardware::GetDoorTime(qint32 ID, RDoorTimer &AData)
{
    return code("GetDoorTime", [&] {
        QSqlQuery q = TDataOp::Run(db(), QStringLiteral("select * from TDoorTime where ID = :ID"), {{"ID", ID}});
        if (!q.next())
            return 3;
        // Reached only with a row in hand, so AData is untouched when the result is 3. A row
        // marked as deleted is still found.
        AData = DoorTimerFromRow(q);
        return 0;
    });
}

int TMDHardware::DelDoorTime(const RDoorTimer &AData)
{
    // Marks the row and does not remove it. The value comes from AData.Deleted, so false takes the
    // mark away again. The row count is not read, so an unknown ID gives 0 too.
    return code("DelDoorTime", [&] {
        TDataOp::Run(db(), QStringLiteral("update TDoorTime\n    Set Deleted = :Deleted\n\twhere ID = :ID"),
                     {{"Deleted", AData.Deleted}, {"ID", AData.ID}});
        return 0;
    });
}

std::optional<QSqlQuery> TMDHardware::GetDoorTimeAll(bool ForwardOnly)
{
    // Rows marked by DelDoorTime are included, so the caller has to look at Deleted.
    return dataSet(QStringLiteral("select * from TDoorTime order by ID"), "GetDoorTimeAll", 0, nullptr, ForwardOnly);
}

std::optional<QSqlQuery> TMDHardware::GetDoorTimeByDoor(qint32 DoorID)
{
    return dataSet(QStringLiteral("select * from TDoorTime where DoorID =  :DoorID order by DoorID,item"),
                   "GetDoorTimeByDoor", DoorID, "DoorID");
}

// Adds a history row on every successful call, even if the status has not changed. false means
// either a failed insert, which is logged, or a call dropped because isExtdoing was set, which is
// not.
bool TMDHardware::UpdateDoorStatus(qint32 EmpID, qint32 ControlID, qint32 DoorID, qint32 DoorStatus)
{
    if (isExtdoing)
        return false;
    isExtdoing = true;
    bool ok = true;
    try {
        // Only the low byte of DoorStatus is kept: 0x103 is stored as 3.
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
    // The application object owns the instance. QPointer becomes null when that object deletes it,
    // so no dangling pointer is returned. The first call should come after QCoreApplication
    // exists, as otherwise the module has no parent to delete it.
    static QPointer<TMDHardware> instance;
    if (!instance)
        instance = new TMDHardware(QCoreApplication::instance());
    return instance;
}
