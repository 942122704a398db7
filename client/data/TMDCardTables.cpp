// Card data module: access rows, reference tables and event polls.
#include "data/TMDCard.h"

#include <QSqlError>

#include "data/TDataOp.h"
#include "data/TDataSystem.h"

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
    return dataSet(
        QStringLiteral(" select * from TempAccess order by EmployeeID,AreaID,controlID,DoorID,DoorIndex,"
                       "TZitem,AccessNID "),
        {}, "GetEmpAcs", true);
}

std::optional<QSqlQuery> TMDCard::GetEmpAcs(qint32 EmployeeID)
{
    return dataSet(
        QStringLiteral(" select * from TempAccess where EmployeeID =:EmployeeID order by AreaID,controlID,"
                       "DoorID,DoorIndex,TZitem,AccessNID"),
        {{QStringLiteral(":EmployeeID"), EmployeeID}}, "GetEmpAcs", true);
}

std::optional<QSqlQuery> TMDCard::GetOneEmpAcs(qint32 EmployeeID)
{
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
        TDataOp::Run(db(), QStringLiteral("delete from  TEmpAccess where EmployeeID = :EmployeeID"),
                     {{"EmployeeID", EmpID}});
        return 0;
    });
}

int TMDCard::DelAllEmpAcsAll()
{
    return code("DelAllEmpAcsAll", [&] {
        TDataOp::Run(db(), QStringLiteral("delete from  TEmpAccess"));
        return 0;
    });
}

namespace {

const QString kAcsInsert = QStringLiteral(
    " Insert into TEmpAccess(EmployeeID,AreaID,ControlID,DoorID,DoorIndex,TZItem,AccessNID,Type,STDoor) "
    "Values "
    "(:EmployeeID,:AreaID,:ControlID,:DoorID,:DoorIndex,:TZItem,:AccessNID,:Type,:STDoor)");

void insertAcs(QSqlQuery &q, qint32 EmployeeID, const RAcsItem &i)
{
    q.bindValue(QStringLiteral(":EmployeeID"), EmployeeID);
    q.bindValue(QStringLiteral(":AreaID"), i.AreaID);
    q.bindValue(QStringLiteral(":ControlID"), i.ControlID);
    q.bindValue(QStringLiteral(":DoorID"), i.DoorID);
    q.bindValue(QStringLiteral(":DoorIndex"), i.DoorIndex);
    q.bindValue(QStringLiteral(":TZItem"), i.TZItem);
    q.bindValue(QStringLiteral(":AccessNID"), i.AccessNID);
    q.bindValue(QStringLiteral(":Type"), int(i.AcsType));
    q.bindValue(QStringLiteral(":STDoor"), i.STDoor);
    TDataOp::Exec(q);
}

} // namespace

int TMDCard::AddEmpAcsOne(qint32 EmployeeID, const RAcsItem &AItem)
{
    return code("AddEmpAcsOne", [&] {
        QSqlQuery q = TDataOp::Prepare(db(), kAcsInsert);
        insertAcs(q, EmployeeID, AItem);
        return 0;
    });
}

int TMDCard::SetEmpAccSelf(const QList<RAcsItem> &ADataList, qint32 EmployeeID, TDateTime)
{
    return code("SetEmpAccX", [&] {
        if (EmployeeID <= 0)
            throw TDataError(QStringLiteral("no employee"));
        QSqlDatabase c = db();
        // The old rows and the new ones change together: a failed insert keeps the old rows.
        TDataTransaction t(c);
        try {
            TDataOp::Run(c, QStringLiteral("delete from  TEmpAccess where EmployeeID = :EmployeeID"),
                         {{"EmployeeID", EmployeeID}});
        } catch (const std::exception &e) {
            throw TDataStepError(QStringLiteral("DelEmpAcsAll"), TDataOp::Message(e));
        }
        QSqlQuery q = TDataOp::Prepare(c, kAcsInsert);
        for (const RAcsItem &item : ADataList) {
            try {
                insertAcs(q, EmployeeID, item);
            } catch (const std::exception &e) {
                throw TDataStepError(QStringLiteral("AddEmpAcsOne"), TDataOp::Message(e));
            }
        }
        q.finish();
        t.Commit();
        return 0;
    });
}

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

int changed(const QSqlQuery &q)
{
    return q.numRowsAffected() < 1 ? 3 : 0;
}

} // namespace

int TMDCard::AddDept(RDeptData &AData)
{
    return code("AddDept", [&] {
        AData.DeptID = TDataOp::InsertReturning(
            db(),
            QStringLiteral("insert into TDeptA (DeptLevel, UpDeptID, DeptName, DeptNote) values (:DeptLevel, "
                           ":UpDeptID, :DeptName, :DeptNote) returning DeptID"),
            {{"DeptLevel", AData.DeptLevel},
             {"UpDeptID", AData.UpDeptID},
             {"DeptName", AData.DeptName},
             {"DeptNote", AData.DeptNote}});
        return 0;
    });
}

int TMDCard::EditDept(const RDeptData &AData)
{
    return code("EditDept", [&] {
        return changed(
            TDataOp::Run(db(),
                         QStringLiteral("update TDeptA set DeptLevel = :DeptLevel, UpDeptID = :UpDeptID, "
                                        "DeptName = :DeptName, DeptNote = :DeptNote where DeptID = :id"),
                         {{"DeptLevel", AData.DeptLevel},
                          {"UpDeptID", AData.UpDeptID},
                          {"DeptName", AData.DeptName},
                          {"DeptNote", AData.DeptNote},
                          {"id", AData.DeptID}}));
    });
}

int TMDCard::DelDept(const RDeptData &AData)
{
    return code("DelDept", [&] {
        return changed(TDataOp::Run(db(), QStringLiteral("delete from TDeptA where DeptID = :id"),
                                    {{"id", AData.DeptID}}));
    });
}

std::optional<QSqlQuery> TMDCard::GetDeptDataSet()
{
    return dataSet(QStringLiteral("select * from TDeptA order by DeptID"), {}, "GetDeptDataSet", false);
}

int TMDCard::AddJob(RJobData &AData)
{
    return code("AddJob", [&] {
        AData.ID = TDataOp::InsertReturning(
            db(), QStringLiteral("insert into TJob (JobName) values (:JobName) returning JobID"),
            {{"JobName", AData.JobName}});
        return 0;
    });
}

int TMDCard::EditJob(const RJobData &AData)
{
    return code("EditJob", [&] {
        return changed(TDataOp::Run(db(),
                                    QStringLiteral("update TJob set JobName = :JobName where JobID = :id"),
                                    {{"JobName", AData.JobName}, {"id", AData.ID}}));
    });
}

int TMDCard::DelJob(const RJobData &AData)
{
    return code("DelJob", [&] {
        return changed(
            TDataOp::Run(db(), QStringLiteral("delete from TJob where JobID = :id"), {{"id", AData.ID}}));
    });
}

std::optional<QSqlQuery> TMDCard::GetJobDataSet()
{
    return dataSet(QStringLiteral("select * from TJob order by JobID"), {}, "GetJobDataSet", false, false);
}

int TMDCard::AddHolidy(RHoliday &AData)
{
    return code("AddHolidy", [&] {
        AData.HolidayID = TDataOp::InsertReturning(
            db(),
            QStringLiteral(
                "insert into THoliday (HolidayName, HolidayNote, FrmTime, ToTime, \"Group\") values "
                "(:HolidayName, :HolidayNote, :FrmTime, :ToTime, :Group) returning HolidayID"),
            {{"HolidayName", AData.HolidayName},
             {"HolidayNote", AData.HolidayNote},
             {"FrmTime", TDataOp::Time(AData.FrmTime)},
             {"ToTime", TDataOp::Time(AData.ToTime)},
             {"Group", AData.Group}});
        return 0;
    });
}

int TMDCard::EditHoliday(const RHoliday &AData)
{
    return code("EditHoliday", [&] {
        return changed(
            TDataOp::Run(db(),
                         QStringLiteral("update THoliday set HolidayName = :HolidayName, HolidayNote = "
                                        ":HolidayNote, FrmTime = :FrmTime, ToTime = :ToTime, \"Group\" = "
                                        ":Group where HolidayID = :id"),
                         {{"HolidayName", AData.HolidayName},
                          {"HolidayNote", AData.HolidayNote},
                          {"FrmTime", TDataOp::Time(AData.FrmTime)},
                          {"ToTime", TDataOp::Time(AData.ToTime)},
                          {"Group", AData.Group},
                          {"id", AData.HolidayID}}));
    });
}

int TMDCard::DelHoliday(const RHoliday &AData)
{
    return code("DelHoliday", [&] {
        return changed(TDataOp::Run(db(), QStringLiteral("delete from THoliday where HolidayID = :id"),
                                    {{"id", AData.HolidayID}}));
    });
}

std::optional<QSqlQuery> TMDCard::GetHolidayDataSet()
{
    return dataSet(QStringLiteral("select * from THoliday order by HolidayID"), {}, "GetHolidayDataSet",
                   false);
}

int TMDCard::AddHouse(RHouseData &AData)
{
    return code("AddHouse", [&] {
        AData.ID = TDataOp::InsertReturning(
            db(),
            QStringLiteral(
                "insert into THouse (Name, LandlordID, builderID, HouseType, HouseTy, Housesize, RegName, "
                "RegDate, manager, HouseCode, Code, Address) values (:Name, :LandlordID, :builderID, "
                ":HouseType, :HouseTy, :Housesize, :RegName, :RegDate, :manager, :HouseCode, :Code, "
                ":Address) returning HouseID"),
            {{"Name", AData.Name},
             {"LandlordID", AData.LandlordID},
             {"builderID", AData.builderID},
             {"HouseType", AData.HouseType},
             {"HouseTy", AData.HouseTy},
             {"Housesize", AData.size},
             {"RegName", AData.RegName},
             {"RegDate", TDataOp::Time(AData.RegDate)},
             {"manager", AData.manager},
             {"HouseCode", AData.HouseCode},
             {"Code", AData.Code},
             {"Address", AData.Address}});
        return 0;
    });
}

int TMDCard::EditHouse(const RHouseData &AData)
{
    return code("EditHouse", [&] {
        return changed(TDataOp::Run(
            db(),
            QStringLiteral(
                "update THouse set Name = :Name, LandlordID = :LandlordID, builderID = :builderID, "
                "HouseType = :HouseType, HouseTy = :HouseTy, Housesize = :Housesize, RegName = :RegName, "
                "RegDate = :RegDate, manager = :manager, HouseCode = :HouseCode, Code = :Code, "
                "Address = :Address where HouseID = :id"),
            {{"Name", AData.Name},
             {"LandlordID", AData.LandlordID},
             {"builderID", AData.builderID},
             {"HouseType", AData.HouseType},
             {"HouseTy", AData.HouseTy},
             {"Housesize", AData.size},
             {"RegName", AData.RegName},
             {"RegDate", TDataOp::Time(AData.RegDate)},
             {"manager", AData.manager},
             {"HouseCode", AData.HouseCode},
             {"Code", AData.Code},
             {"Address", AData.Address},
             {"id", AData.ID}}));
    });
}

int TMDCard::DelHouse(const RHouseData &AData)
{
    return code("DelHouse", [&] {
        return changed(
            TDataOp::Run(db(), QStringLiteral("delete from THouse where HouseID = :id"), {{"id", AData.ID}}));
    });
}

std::optional<QSqlQuery> TMDCard::GetHouseDataSet()
{
    return dataSet(QStringLiteral("select * from THouse order by HouseID"), {}, "GetHouseDataSet", false,
                   false);
}

int TMDCard::AddLandlord(RLandlordData &AData)
{
    return code("AddLandlord", [&] {
        AData.ID = TDataOp::InsertReturning(
            db(),
            QStringLiteral("insert into TLandlord (Name, Phone, PerCode, Moble, Home) values (:Name, :Phone, "
                           ":PerCode, :Moble, :Home) returning LandlordID"),
            {{"Name", AData.Name},
             {"Phone", AData.Phone},
             {"PerCode", AData.PerCode},
             {"Moble", AData.Moble},
             {"Home", AData.Home}});
        return 0;
    });
}

int TMDCard::EditLandlord(const RLandlordData &AData)
{
    return code("EditLandlord", [&] {
        return changed(
            TDataOp::Run(db(),
                         QStringLiteral("update TLandlord set Name = :Name, Phone = :Phone, PerCode = "
                                        ":PerCode, Moble = :Moble, Home = :Home where LandlordID = :id"),
                         {{"Name", AData.Name},
                          {"Phone", AData.Phone},
                          {"PerCode", AData.PerCode},
                          {"Moble", AData.Moble},
                          {"Home", AData.Home},
                          {"id", AData.ID}}));
    });
}

int TMDCard::DelLandlord(const RLandlordData &AData)
{
    return code("DelLandlord", [&] {
        return changed(TDataOp::Run(db(), QStringLiteral("delete from TLandlord where LandlordID = :id"),
                                    {{"id", AData.ID}}));
    });
}

std::optional<QSqlQuery> TMDCard::GetLandlordDataSet()
{
    return dataSet(QStringLiteral("select * from TLandlord order by LandlordID"), {}, "GetLandlordDataSet",
                   false, false);
}

// Event polls

std::optional<QSqlQuery> TMDCard::GetEmpLastEventP(const REventDsp &Event)
{
    if (GetDBType() != 1)
        return std::nullopt;
    try {
        return RefreshEvent(db(), Event.EventID);
    } catch (const std::exception &e) {
        log(TDataOp::Message(e), QStringLiteral("GetEmpLastEventP"));
        return std::nullopt;
    }
}

std::optional<QSqlQuery> TMDCard::GetLastAlarmEvent(const REventDsp &Event)
{
    if (GetDBType() != 1)
        return std::nullopt;
    return dataSet(
        Event.EventID != 0
            ? QStringLiteral("select  *  from  TAlarm  where eventid> %1 order by EventID").arg(Event.EventID)
            : QStringLiteral("select *  from  TAlarm order by eventid DESC limit 1"),
        {}, "GetLastAlarmEvent", false, false);
}

std::optional<QSqlQuery> TMDCard::GetEmpLastEvent(const REventDsp &Event)
{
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
    if (GetDBType() != 1)
        return std::nullopt;
    return dataSet(
        QStringLiteral("select  EmployeeID, EventID, EventTime, CardNo, ControlID, DoorID, EventType from  "
                       "VEmpLastEvent order by eventtime,EmployeeID"),
        {}, "GetEmpLastEventDataSet", true);
}
