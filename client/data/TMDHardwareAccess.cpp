// Hardware data module: access levels with their items, serial nets and video devices.
#include "data/TMDHardware.h"

#include <QSqlError>

#include "data/TDataOp.h"
#include "data/TDataSystem.h"

// Access levels

int TMDHardware::AddAccess(RAccess &AData)
{
    // The name is the only value written. The items are stored one by one through
    // AddAccessOneItem, which needs the level's key.
    return insertRow("AddAccess", "TACCESS", "AccessID", {{QStringLiteral("AccessName"), AData.AccessName}},
                     AData.AccessID);
}

int TMDHardware::EditAccess(const RAccess &AData)
{
    return updateRow("EditAccessDelete", "TACCESS", "AccessID", AData.AccessID,
                     {{QStringLiteral("AccessName"), AData.AccessName}});
}

int TMDHardware::DelAccess(qint32 AccessID)
{
    return code("DelAccess", [&] {
        QSqlDatabase c = db();
        // The level and its items go together or not at all.
        TDataTransaction t(c);
        // Looked up first so that an unknown level gives 3 before anything is deleted. The last
        // delete does not check its row count, so this is the only test for a missing level.
        QSqlQuery found = TDataOp::Run(c, QStringLiteral("select AccessID from TACCESS where AccessID = :id"),
                                       {{"id", AccessID}});
        if (!found.next())
            return 3;
        // Closes the lookup's result before the next statements run on the same connection.
        found.finish();
        try {
            // The items go before the level, so at no point does an item refer to a level already
            // gone. The separate try gives a failure here its own step name, which tells it apart
            // from a failure on TACCESS.
            TDataOp::Run(c, QStringLiteral("delete from TAccessItems where AccessID =  :AccessID"),
                         {{"AccessID", AccessID}});
        } catch (const std::exception &e) {
            throw TDataStepError(QStringLiteral("DelAccessDetailAll"), TDataOp::Message(e));
        }
        TDataOp::Run(c, QStringLiteral("delete from TACCESS where AccessID = :id"), {{"id", AccessID}});
        // Both deletes take lasting effect here. An exception thrown earlier leaves the lambda
        // without reaching the commit.
        t.Commit();
        return 0;
    });
}

// Empties a level but keeps its row in TACCESS. The result is 0 even when there was nothing to
// delete, because the row count is not read.
int TMDHardware::DelAccessDetailAll(qint32 AccessID)
{
    return code("DelAccessDetailAll", [&] {
        TDataOp::Run(db(), QStringLiteral("delete from TAccessItems where AccessID =  :AccessID"),
                     {{"AccessID", AccessID}});
        return 0;
    });
}

// The new row's key is not handed back, which is why the record can be const. AccessID must
// already be the key of a stored level, so AddAccess comes first for a new one; no lookup is made
// here. Failures carry the name AddAccessOneGrpDetail.
int TMDHardware::AddAccessOneItem(const RAcsItem &AData)
{
    return code("AddAccessOneGrpDetail", [&] {
        TDataOp::Run(
            db(),
            QStringLiteral("insert into TAccessItems (AccessID, AreaID, ControlID, DoorID, TzItem, "
                           "DoorIndex, AccessNID, STDoor, Type) values (:AccessID, :AreaID, :ControlID, "
                           ":DoorID, :TzItem, :DoorIndex, :AccessNID, :STDoor, :Type)"),
            {{"AccessID", AData.AccessID},
             {"AreaID", AData.AreaID},
             {"ControlID", AData.ControlID},
             {"DoorID", AData.DoorID},
             {"TzItem", AData.TZItem},
             {"DoorIndex", AData.DoorIndex},
             {"AccessNID", AData.AccessNID},
             {"STDoor", AData.STDoor},
             {"Type", int(AData.AcsType)}});
        return 0;
    });
}

std::optional<QSqlQuery> TMDHardware::GetAccessDataSet()
{
    return dataSet(QStringLiteral("select * from TACCESS order by AccessID"), "GetAccessDataSet");
}

std::optional<QSqlQuery> TMDHardware::GetAllAccessItemDataSet()
{
    // AccessID leads the sort order, so the items of one level come together and a single pass can
    // fill level after level.
    return dataSet(QStringLiteral("Select  *   from  TAccessItems  order by AccessID,AreaID,ControlID,DoorID,"
                                  "DoorIndex, TZItem,AccessNID"),
                   "GetAllAccessItemDataSet");
}

std::optional<QSqlQuery> TMDHardware::GetAccessItemDataSet(qint32 AccessID)
{
    // Reads VACCESSDetail, not TAccessItems, and sorts by DoorAddress and Item, which
    // AddAccessOneItem does not write. The key name has to match the placeholder :ACCESSID in the
    // text.
    return dataSet(
        QStringLiteral("Select  *   from VACCESSDetail\nwhere ACCESSID =  :ACCESSID\norder by AccessID, "
                       "ControlID,DoorID, DoorAddress ,Item"),
        "GetAccessItemDataSet", AccessID, "ACCESSID");
}

// Serial nets

int TMDHardware::AddCOM(RCOM &AData)
{
    return code("AddNetCOM", [&] {
        QSqlDatabase c = db();
        QSqlQuery dup = TDataOp::Run(c, QStringLiteral("select NetID from TNet where COMName = :c"),
                                     {{"c", AData.COMName}});
        if (dup.next())
            return 8;
        // NetID is assigned only when the insert has delivered a key; if it throws, the record
        // keeps its old value.
        AData.NetID = TDataOp::InsertReturning(
            c,
            QStringLiteral(
                "insert into TNet (NetName, COMName, BaudRate, Enable, Computer) values (:NetName, "
                ":COMName, :BaudRate, :Enable, :Computer) returning NetID"),
            {{"NetName", AData.NetName},
             {"COMName", AData.COMName},
             {"BaudRate", AData.Rate},
             {"Enable", AData.Enable},
             {"Computer", AData.Computer}});
        return 0;
    });
}

int TMDHardware::EditCOM(const RCOM &AData)
{
    // The values are written as a whole, so the caller needs the complete record and not just the
    // changed field.
    return updateRow("EditCOM", "TNet", "NetID", AData.NetID,
                     {{QStringLiteral("NetName"), AData.NetName},
                      {QStringLiteral("COMName"), AData.COMName},
                      {QStringLiteral("BaudRate"), AData.Rate},
                      {QStringLiteral("Enable"), AData.Enable},
                      {QStringLiteral("Computer"), AData.Computer}});
}

int TMDHardware::DelCOM(const RCOM &AData)
{
    // Only NetID is used, so the other fields of AData need not be filled. The operation is named
    // DeleteNet, which is the name to look for in the log.
    return deleteRow("DeleteNet", "TNet", "NetID", AData.NetID);
}

std::optional<QSqlQuery> TMDHardware::GetCOMDataSet()
{
    // A failure is logged as GetNetDataSet, not under the method's own name.
    return dataSet(QStringLiteral("select * from TNet order by NetID"), "GetNetDataSet");
}

// Gives the net with the lowest NetID: with nets 2 and 5 stored, the answer is 2. NetID is purely
// an output and does not select a row. The two texts are cleared first, so they are empty on 3 or
// 8, while NetID, Enable and BaudRate then keep the caller's values.
int TMDHardware::GetCOM(qint32 &NetID, QString &NetName, QString &COMName, bool &Enable, qint64 &BaudRate)
{
    NetName.clear();
    COMName.clear();
    return code("GetCOM", [&] {
        QSqlQuery q =
            TDataOp::Run(db(), QStringLiteral("select NetName, COMName, Enable, NetID, BaudRate from TNet "
                                              "order by NetID"));
        if (!q.next())
            return 3;
        NetName = q.value(0).toString();
        COMName = q.value(1).toString();
        Enable = q.value(2).toBool();
        NetID = q.value(3).toInt();
        BaudRate = q.value(4).toLongLong();
        return 0;
    });
}

// Video devices

namespace {

// The columns of a video device both the add and the edit write; only the edit writes Location.
QList<QPair<QString, QVariant>> videoColumns(const RCameraInfo &v)
{
    // A column added here is written by both AddVideo and EditVideo. VideoID is not in the list
    // because it is the key and is passed separately.
    return {{QStringLiteral("username"), v.UserName},
            {QStringLiteral("password"), v.PassWord},
            {QStringLiteral("VideoType"), int(v.VideoType)},
            {QStringLiteral("connectType"), int(v.ConnectType)},
            {QStringLiteral("ip"), v.IP},
            {QStringLiteral("Port"), v.Port},
            {QStringLiteral("subnet"), v.subnet},
            {QStringLiteral("gateway"), v.gateway},
            {QStringLiteral("mac"), v.mac},
            {QStringLiteral("FileName"), v.FileName},
            {QStringLiteral("VideoName"), v.VideoName},
            {QStringLiteral("Enable"), v.Enable}};
}

} // namespace

int TMDHardware::AddVideo(RCameraInfo &AData)
{
    // A Location in AData is not stored by this call; a later EditVideo with the device's VideoID
    // writes it.
    return insertRow("AddVideo", "TVideo", "VideoID", videoColumns(AData), AData.VideoID);
}

int TMDHardware::EditVideo(const RCameraInfo &AData)
{
    // Location is appended to the shared list, so an edit replaces the stored one even when the
    // record's is empty. The caller should start from the values read from the row.
    return updateRow("EditVideo", "TVideo", "VideoID", AData.VideoID,
                     videoColumns(AData) + TColumns{{QStringLiteral("Location"), AData.Location}});
}

int TMDHardware::DelVideo(const RCameraInfo &AData)
{
    // Only VideoID matters here; the rest of the record is not looked at.
    return deleteRow("DelVideo", "TVideo", "VideoID", AData.VideoID);
}

std::optional<QSqlQuery> TMDHardware::GetVideoDataSet()
{
    return dataSet(QStringLiteral("select * from TVideo order by VideoID"), "GetVideoDataSet");
}
