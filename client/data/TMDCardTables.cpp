// Card data module: access rows, reference tables and event polls.
#include "data/TMDCard.h"

#include <QSqlError>

#include "data/TDataOp.h"
#include "data/TDataSystem.h"

// The two branches sort in opposite directions. The first needs the highest EventID and stops at
// one row; the second answers the later rows oldest first, so a caller reading in order ends on
// the highest ID. With EventID 120 and rows up to 123 it answers 121, 122 and 123. Failures are
// not caught here but in GetEmpLastEventP.
QSqlQuery RefreshEvent(const QSqlDatabase &db, qint32 EventID)
{
    // A first poll takes only the newest event, so history is never replayed.
    if (EventID <= 0)
        return TDataOp::Run(db, QStringLiteral("select * from VEvent order by EventID desc limit 1"));
    return TDataOp::Run(db, QStringLiteral("select * from VEvent where EventID > :EventID order by EventID"),
                        {{"EventID", EventID}});
}

// Access rows

std::optional<QSqlQuery> TMDCard::GetEmpAcs()
{
    // The sort keeps the rows of one employee together, and within them those of one area,
    // controller and door, so a reader can work through the result group by group.
    return dataSet(
        QStringLiteral(" select * from TempAccess order by EmployeeID,AreaID,controlID,DoorID,DoorIndex,"
                       "TZitem,AccessNID "),
        {}, "GetEmpAcs", true);
}

// The ID is written into the text instead of being bound. As a qint32 it can add nothing but
// digits and a minus sign.
std::optional<QSqlQuery> TMDCard::GetEmpAcs(qint32 EmployeeID)
{
    // Run at every event of the employee with his photo reload: one round trip (see
    // GetEmployeeDataSetOne).
    return directDataSet(
        QStringLiteral(" select * from TempAccess where EmployeeID = %1 order by AreaID,controlID,"
                       "DoorID,DoorIndex,TZitem,AccessNID")
            .arg(EmployeeID),
        "GetEmpAcs");
}

std::optional<QSqlQuery> TMDCard::GetOneEmpAcs(qint32 EmployeeID)
{
    // The sort differs from GetEmpAcs for one employee: controller, door address and item, which
    // are the columns DelEmpACS uses to pick out a row.
    return dataSet(
        QStringLiteral(" select * from TempAccess where EmployeeID = :EmployeeID order by EmployeeID,"
                       "controlID,DoorAddress,item "),
        {{QStringLiteral(":EmployeeID"), EmployeeID}}, "GetOneEmpAcs", true);
}

int TMDCard::DelEmpAcsAll(qint32 EmpID, TDateTime)
{
    return code("DelEmpAcsAll", [&] {
        // Clearing every employee's rows is its own operation, never the result of a missing ID.
        if (EmpID <= 0)
            throw TDataError(QStringLiteral("no employee"));
        // The number of rows removed is not looked at, so 0 says that the statement ran, not that
        // the employee had any access rows.
        TDataOp::Run(db(), QStringLiteral("delete from  TEmpAccess where EmployeeID = :EmployeeID"),
                     {{"EmployeeID", EmpID}});
        return 0;
    });
}

int TMDCard::DelAllEmpAcsAll()
{
    return code("DelAllEmpAcsAll", [&] {
        // There is no condition, so the rows of all employees go in one statement. DelEmpAcsAll is
        // the call for a single employee.
        TDataOp::Run(db(), QStringLiteral("delete from  TEmpAccess"));
        return 0;
    });
}

namespace {

// AddEmpAcsOne and SetEmpAccSelf both prepare this text, and insertAcs binds it by name. A column
// added here needs its placeholder in the values list and a matching bindValue there.
const QString kAcsInsert = QStringLiteral(
    " Insert into TEmpAccess(EmployeeID,AreaID,ControlID,DoorID,DoorIndex,TZItem,AccessNID,Type,STDoor) "
    "Values "
    "(:EmployeeID,:AreaID,:ControlID,:DoorID,:DoorIndex,:TZItem,:AccessNID,:Type,:STDoor)");

// The query must have been prepared from kAcsInsert. All nine values are bound anew on each call,
// so a query reused for several items carries nothing over from the item before. An error from
// Exec passes through to the caller.
void insertAcs(QSqlQuery &q, qint32 EmployeeID, const RAcsItem &i)
{
    q.bindValue(QStringLiteral(":EmployeeID"), EmployeeID);
    q.bindValue(QStringLiteral(":AreaID"), i.AreaID);
    q.bindValue(QStringLiteral(":ControlID"), i.ControlID);
    q.bindValue(QStringLiteral(":DoorID"), i.DoorID);
    q.bindValue(QStringLiteral(":DoorIndex"), i.DoorIndex);
    q.bindValue(QStringLiteral(":TZItem"), i.TZItem);
    q.bindValue(QStringLiteral(":AccessNID"), i.AccessNID);
    // The access type is stored as its integer value, so renumbering its values would change the
    // meaning of rows already in the table.
    q.bindValue(QStringLiteral(":Type"), int(i.AcsType));
    q.bindValue(QStringLiteral(":STDoor"), i.STDoor);
    TDataOp::Exec(q);
}

} // namespace

// Only adds a row: the rows the employee already has stay. SetEmpAccSelf is the call that replaces
// the whole set.
int TMDCard::AddEmpAcsOne(qint32 EmployeeID, const RAcsItem &AItem)
{
    return code("AddEmpAcsOne", [&] {
        QSqlQuery q = TDataOp::Prepare(db(), kAcsInsert);
        insertAcs(q, EmployeeID, AItem);
        return 0;
    });
}

// Replaces the employee's access rows with the list. With three old rows and a list of two, two
// remain afterwards; if the second insert fails, the three old ones are still there. An empty list
// is valid and leaves the employee with no rows.
int TMDCard::SetEmpAccSelf(const QList<RAcsItem> &ADataList, qint32 EmployeeID, TDateTime)
{
    return code("SetEmpAccX", [&] {
        // Checked before the transaction begins, so a missing ID leaves the table untouched.
        if (EmployeeID <= 0)
            throw TDataError(QStringLiteral("no employee"));
        // One handle serves the transaction, the delete and the prepared insert. A statement sent
        // over another connection would fall outside the transaction and could not be undone with
        // it.
        QSqlDatabase c = db();
        // The old rows and the new ones change together: a failed insert keeps the old rows.
        TDataTransaction t(c);
        try {
            TDataOp::Run(c, QStringLiteral("delete from  TEmpAccess where EmployeeID = :EmployeeID"),
                         {{"EmployeeID", EmployeeID}});
        } catch (const std::exception &e) {
            // The step error names the part that failed, so a failed delete can be told from a
            // failed insert although both happen inside one operation.
            throw TDataStepError(QStringLiteral("DelEmpAcsAll"), TDataOp::Message(e));
        }
        // Prepared once and run again for each item, so the statement is not parsed anew for every
        // row.
        QSqlQuery q = TDataOp::Prepare(c, kAcsInsert);
        for (const RAcsItem &item : ADataList) {
            try {
                insertAcs(q, EmployeeID, item);
            } catch (const std::exception &e) {
                // The first failing item ends the loop and Commit is not reached; the items after
                // it are not tried.
                throw TDataStepError(QStringLiteral("AddEmpAcsOne"), TDataOp::Message(e));
            }
        }
        // Ends the statement before the commit, so that no query is still active on the connection
        // when the transaction closes.
        q.finish();
        t.Commit();
        return 0;
    });
}

// Turns the result code into a bool, where 0 becomes true. The row is picked by all four values
// together, so the employee's other time zone items on the same door stay.
bool TMDCard::DelEmpACS(qint32 EmployeeID, qint32 ControlID, qint32 DoorAddress, qint32 TZIndex)
{
    return code("DelEmpACS", [&] {
               TDataOp::Run(db(),
                            QStringLiteral(
                                " delete from  TEmpAccess where   EmployeeID =  :EmployeeID and ControlID = "
                                ":ControlID and DoorAddress=:DoorAddress and Item=:TZIndex"),
                            {{"EmployeeID", EmployeeID},
                             {"ControlID", ControlID},
                             {"DoorAddress", DoorAddress},
                             {"TZIndex", TZIndex}});
               return 0;
           }) == 0;
}

// Reference tables

namespace {

using TColumns = QList<QPair<QString, QVariant>>;

// AddDept and EditDept share this list, so both write the same columns and a new column needs
// adding only here. The key DeptID is left out because they pass it separately.
TColumns deptColumns(const RDeptData &d)
{
    return {{QStringLiteral("DeptLevel"), d.DeptLevel},
            {QStringLiteral("UpDeptID"), d.UpDeptID},
            {QStringLiteral("DeptName"), d.DeptName},
            {QStringLiteral("DeptNote"), d.DeptNote}};
}

// Group is a reserved word in SQL, so the column name carries its own double quotes; without them
// the statement would not parse. The two times go through TDataOp::Time, as the other times bound
// in this module do.
TColumns holidayColumns(const RHoliday &h)
{
    return {{QStringLiteral("HolidayName"), h.HolidayName},
            {QStringLiteral("HolidayNote"), h.HolidayNote},
            {QStringLiteral("FrmTime"), TDataOp::Time(h.FrmTime)},
            {QStringLiteral("ToTime"), TDataOp::Time(h.ToTime)},
            {QStringLiteral("\"Group\""), h.Group}};
}

// Some record fields and columns differ in name: size is stored in Housesize, and the record's ID,
// passed separately by the callers, belongs to HouseID.
TColumns houseColumns(const RHouseData &h)
{
    return {{QStringLiteral("Name"), h.Name},           {QStringLiteral("LandlordID"), h.LandlordID},
            {QStringLiteral("builderID"), h.builderID}, {QStringLiteral("HouseType"), h.HouseType},
            {QStringLiteral("HouseTy"), h.HouseTy},     {QStringLiteral("Housesize"), h.size},
            {QStringLiteral("RegName"), h.RegName},     {QStringLiteral("RegDate"), TDataOp::Time(h.RegDate)},
            {QStringLiteral("manager"), h.manager},     {QStringLiteral("HouseCode"), h.HouseCode},
            {QStringLiteral("Code"), h.Code},           {QStringLiteral("Address"), h.Address}};
}

TColumns landlordColumns(const RLandlordData &l)
{
    return {{QStringLiteral("Name"), l.Name},
            {QStringLiteral("Phone"), l.Phone},
            {QStringLiteral("PerCode"), l.PerCode},
            {QStringLiteral("Moble"), l.Moble},
            {QStringLiteral("Home"), l.Home}};
}

} // namespace

int TMDCard::AddDept(RDeptData &AData)
{
    return insertRow("AddDept", "TDeptA", "DeptID", deptColumns(AData), AData.DeptID);
}

// The update is handed all four columns, not just the changed ones. To change DeptName alone, a
// caller must still fill in level, parent and note with their present values, or they are
// overwritten.
int TMDCard::EditDept(const RDeptData &AData)
{
    return updateRow("EditDept", "TDeptA", "DeptID", AData.DeptID, deptColumns(AData));
}

// Only DeptID is read, so a record with nothing but its key filled in is enough.
int TMDCard::DelDept(const RDeptData &AData)
{
    return deleteRow("DelDept", "TDeptA", "DeptID", AData.DeptID);
}

std::optional<QSqlQuery> TMDCard::GetDeptDataSet()
{
    return dataSet(QStringLiteral("select * from TDeptA order by DeptID"), {}, "GetDeptDataSet", false);
}

// A job has a single column besides its key, so the list is written in place here and in EditJob;
// a further column has to be added in both.
int TMDCard::AddJob(RJobData &AData)
{
    return insertRow("AddJob", "TJob", "JobID", {{QStringLiteral("JobName"), AData.JobName}}, AData.ID);
}

int TMDCard::EditJob(const RJobData &AData)
{
    return updateRow("EditJob", "TJob", "JobID", AData.ID, {{QStringLiteral("JobName"), AData.JobName}});
}

int TMDCard::DelJob(const RJobData &AData)
{
    return deleteRow("DelJob", "TJob", "JobID", AData.ID);
}

std::optional<QSqlQuery> TMDCard::GetJobDataSet()
{
    return dataSet(QStringLiteral("select * from TJob order by JobID"), {}, "GetJobDataSet", false, false);
}

int TMDCard::AddHolidy(RHoliday &AData)
{
    return insertRow("AddHolidy", "THoliday", "HolidayID", holidayColumns(AData), AData.HolidayID);
}

// Takes the whole record like EditDept: name, note, both times and group are all written.
int TMDCard::EditHoliday(const RHoliday &AData)
{
    return updateRow("EditHoliday", "THoliday", "HolidayID", AData.HolidayID, holidayColumns(AData));
}

int TMDCard::DelHoliday(const RHoliday &AData)
{
    return deleteRow("DelHoliday", "THoliday", "HolidayID", AData.HolidayID);
}

std::optional<QSqlQuery> TMDCard::GetHolidayDataSet()
{
    return dataSet(QStringLiteral("select * from THoliday order by HolidayID"), {}, "GetHolidayDataSet",
                   false);
}

int TMDCard::AddHouse(RHouseData &AData)
{
    return insertRow("AddHouse", "THouse", "HouseID", houseColumns(AData), AData.ID);
}

// All twelve house columns are written, so the record should first be loaded in full and then
// changed.
int TMDCard::EditHouse(const RHouseData &AData)
{
    return updateRow("EditHouse", "THouse", "HouseID", AData.ID, houseColumns(AData));
}

int TMDCard::DelHouse(const RHouseData &AData)
{
    return deleteRow("DelHouse", "THouse", "HouseID", AData.ID);
}

std::optional<QSqlQuery> TMDCard::GetHouseDataSet()
{
    return dataSet(QStringLiteral("select * from THouse order by HouseID"), {}, "GetHouseDataSet", false,
                   false);
}

int TMDCard::AddLandlord(RLandlordData &AData)
{
    return insertRow("AddLandlord", "TLandlord", "LandlordID", landlordColumns(AData), AData.ID);
}

int TMDCard::EditLandlord(const RLandlordData &AData)
{
    return updateRow("EditLandlord", "TLandlord", "LandlordID", AData.ID, landlordColumns(AData));
}

int TMDCard::DelLandlord(const RLandlordData &AData)
{
    return deleteRow("DelLandlord", "TLandlord", "LandlordID", AData.ID);
}

std::optional<QSqlQuery> TMDCard::GetLandlordDataSet()
{
    return dataSet(QStringLiteral("select * from TLandlord order by LandlordID"), {}, "GetLandlordDataSet",
                   false, false);
}

// Event polls

std::optional<QSqlQuery> TMDCard::GetEmpLastEventP(const REventDsp &Event)
{
    // RefreshEvent throws, so the failure is caught and logged here. No value means the poll
    // failed; a query without rows means there is nothing new.
    try {
        return RefreshEvent(db(), Event.EventID);
    } catch (const std::exception &e) {
        log(TDataOp::Message(e), QStringLiteral("GetEmpLastEventP"));
        return std::nullopt;
    }
}

std::optional<QSqlQuery> TMDCard::GetLastAlarmEvent(const REventDsp &Event)
{
    // Exactly 0 stands for a first poll and takes the newest alarm alone. Any other ID goes on to
    // GetAlarmsAfter.
    if (Event.EventID == 0)
        return dataSet(QStringLiteral("select * from TAlarm order by EventID desc limit 1"), {},
                       "GetLastAlarmEvent", false, false);
    return GetAlarmsAfter(Event.EventID);
}

// Has no first-poll case: an EventID of 0 answers every event with a higher ID, not just the
// newest.
std::optional<QSqlQuery> TMDCard::GetCardEventsAfter(qint32 EventID)
{
    return dataSet(QStringLiteral("select * from VEvent where EventID > :EventID order by EventID"),
                   {{QStringLiteral(":EventID"), EventID}}, "GetEmpLastEventP", false, true, true);
}

std::optional<QSqlQuery> TMDCard::GetAlarmsAfter(qint32 EventID)
{
    // The comparison is strict, so the alarm last seen does not come back: after 40, the answer
    // starts at the next higher ID. Rising order lets the caller keep the ID of the last row for
    // its next poll.
    return dataSet(QStringLiteral("select * from TAlarm where EventID > :EventID order by EventID"),
                   {{QStringLiteral(":EventID"), EventID}}, "GetLastAlarmEvent", false, false, true);
}

std::optional<QSqlQuery> TMDCard::GetEmpLastEvent(const REventDsp &Event)
{
    // On other database types the answer is no value, as after a failure, and no query is run.
    if (GetDBType() != 1)
        return std::nullopt;
    return dataSet(
        Event.EventID != 0
            ? QStringLiteral("select  *  from  VEvent  where eventid> %1 order by EventID").arg(Event.EventID)
            : QStringLiteral("select *  from  VEvent order by eventid DESC limit 1"),
        {}, "GetEmpLastEvent", false, false);
}

std::optional<QSqlQuery> TMDCard::GetEmpLastEventDataSet()
{
    // Oldest first, with EmployeeID settling equal times, so a reader that takes the rows in order
    // finishes on the most recent event.
    return dataSet(
        QStringLiteral("select  EmployeeID, EventID, EventTime, CardNo, ControlID, DoorID, EventType from  "
                       "VEmpLastEvent order by eventtime,EmployeeID"),
        {}, "GetEmpLastEventDataSet", true);
}
