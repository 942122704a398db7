#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

#include "data/RYwBaseData.h"
#include "data/TDataModule.h"
#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"
#include "foundation/UYWDatatype.h"

class TDataSystem;

// The data module of the installation's hardware: controllers, doors, door time zones and
// door status history; the pull-command and command tables; access levels, serial nets and
// video devices; the YW family's configuration tables. It runs every statement over the
// system data module's main connection. Result codes: 0 done, 3 no row with the given key,
// 5 duplicate, 8 failure (logged through TDataSystem::LogSoftInfo as "TMDHardware" and the
// operation's name). Changes of several rows run in one transaction.
//
// Not for use from two threads at once (one connection, shared by the modules).
class TMDHardware : public QObject, public TDataModule
{
    Q_OBJECT
public:
    // Runs over DataSystem's connection (GetDataSystem when none is given).
    explicit TMDHardware(QObject *AOwner = nullptr, TDataSystem *DataSystem = nullptr);
    ~TMDHardware() override;

    // ForwardOnly (the big loads, read once in order): the driver keeps no copy of the rows,
    // and no other statement may run on the connection until they are read (PostgreSQL
    // drops the rest of a forward-only result when another statement runs).

    // Controllers
    int AddControl(RControl &AData);
    int EditControl(const RControl &AData);
    int DelControl(qint32 ControlID);
    std::optional<QSqlQuery> GetControlDataSet(bool ForwardOnly = false);
    int SetControlEnable(qint32 ControlID, bool Enable);
    int EditControlMap(qint32 ControlID, qint32 XPoint, qint32 YPoint, bool MapVisible, qint32 MapID);
    void UpdateStatus(qint32 ControlID, quint8 DoorStatus, bool online, bool Enable, bool &done);
    void UpdateStatus32(qint32 ControlID, bool online, bool Enable, qint32 DoorStatus, bool &done);

    // Doors
    int AddDoor(RDoor &AData);
    int EditDoor(const RDoor &AData);
    std::optional<QSqlQuery> GetDoorDataSet(qint32 ControlID, bool ForwardOnly = false);
    int EditDoorMap(qint32 DoorID, qint32 XPoint, qint32 YPoint, bool MapVisible, qint32 MapID);
    int AddStEx(qint32 ControlID, qint32 First);
    bool DelSTEx(qint32 ControlID);

    // Door time zones
    int AddDoorTime(RDoorTimer &AData);
    int EditDoorTime(const RDoorTimer &AData);
    // The same edit refused with 3 when the row is gone or no longer holds ARead (the row as
    // GetDoorTime gave it when the editor opened): another console's save is not undone.
    int EditDoorTime(const RDoorTimer &AData, const RDoorTimer &ARead);
    // The time zone row ID as the table holds it now (index 0): 0, 3 when there is none, or 8.
    int GetDoorTime(qint32 ID, RDoorTimer &AData);
    int DelDoorTime(const RDoorTimer &AData);
    std::optional<QSqlQuery> GetDoorTimeAll(bool ForwardOnly = false);
    std::optional<QSqlQuery> GetDoorTimeByDoor(qint32 DoorID);

    // Door status history
    bool UpdateDoorStatus(qint32 EmpID, qint32 ControlID, qint32 DoorID, qint32 DoorStatus);

    // Pull commands
    int Pull_AddEmpCtrol(qint32 EmployeeID, qint32 ControlID, qint32 DoorAddress, qint32 DataIndex,
                         qint32 Command, qint32 Priority, const QString &Hex);
    std::optional<QSqlQuery> GetPullCmdGrpDataSet();
    // Server database only: the pending rows in delivery order.
    std::optional<QSqlQuery> GetPullCmdDataSetX();
    std::optional<QSqlQuery> GetPullCmdDataSet();
    bool DeletePullCmd(qint32 ID, quint8 Result);
    bool DeletePullCmdX(const QString &IDStr);

    // Command table
    bool AddCmd(qint32 Command, TDateTime CmdTime, qint32 UserID, const QString &UserCode,
                const QString &FromIP, const QString &FromComputer, const QString &ToComputer, qint32 ToType,
                qint32 ToID, const QString &CmdInfo1, const QString &CmdInfo2, const QString &CmdInfo3,
                const QString &CmdInfo4, const QString &TodoOther, qint32 &CommandID);
    qint32 GetCommandID(const QString &FromComputer, qint32 Command, TDateTime CmdTime);
    bool DelCmd(qint32 CmdID);
    std::optional<QSqlQuery> GetCommand();
    void UpdateCmd(qint32 CommandID, qint32 DoStatus, qint32 ResultType, const QString &ResultStr,
                   TDateTime FinishTime, bool &done);
    void GetCmdStatus(qint32 CmdID, qint32 &DoStatus, qint32 &Result, QString &ResultStr,
                      TDateTime &FinishTime, bool &done);

    // Access levels
    int AddAccess(RAccess &AData);
    int EditAccess(const RAccess &AData);
    int DelAccess(qint32 AccessID);
    int DelAccessDetailAll(qint32 AccessID);
    int AddAccessOneItem(const RAcsItem &AData);
    std::optional<QSqlQuery> GetAccessDataSet();
    std::optional<QSqlQuery> GetAllAccessItemDataSet();
    std::optional<QSqlQuery> GetAccessItemDataSet(qint32 AccessID);

    // Serial nets
    int AddCOM(RCOM &AData);
    int EditCOM(const RCOM &AData);
    int DelCOM(const RCOM &AData);
    std::optional<QSqlQuery> GetCOMDataSet();
    int GetCOM(qint32 &NetID, QString &NetName, QString &COMName, bool &Enable, qint64 &BaudRate);

    // Video devices. The device password is stored as entered (the devices need it back) and
    // never written to a log.
    int AddVideo(RCameraInfo &AData);
    int EditVideo(const RCameraInfo &AData);
    int DelVideo(const RCameraInfo &AData);
    std::optional<QSqlQuery> GetVideoDataSet();

    // YW family configuration tables. Add takes the controller whose list is saved and the
    // entry's values; it writes the new row's ID into AData.ID.
    std::optional<QSqlQuery> Get485ReaderDataSet();
    int Add485Reader(RYwBaseData<RReader485> &AData, qint32 ControlID, quint8 Item, bool Enable,
                     const QString &serial);
    int Edit485Reader(const RYwBaseData<RReader485> &AData);
    int Del485Reader(const RYwBaseData<RReader485> &AData);

    std::optional<QSqlQuery> GetActionDataSet();
    int AddAction(RYwBaseData<RAction> &AData, qint32 ControlID, quint8 Item, bool Enable,
                  const QString &Name, const RAction &Data);
    int EditAction(const RYwBaseData<RAction> &AData);
    int DelAction(const RYwBaseData<RAction> &AData);

    std::optional<QSqlQuery> GetReadActionDataSet();
    int AddReadAction(RYwBaseData<RReadAction> &AData, qint32 ControlID, quint8 Item, bool Enable,
                      const QString &Name, const RReadAction &Data);
    int EditReadAction(const RYwBaseData<RReadAction> &AData);
    int DelReadAction(const RYwBaseData<RReadAction> &AData);

    std::optional<QSqlQuery> GetTimerActionDataSet();
    int AddTimerAction(RYwBaseData<RTimerAction> &AData, qint32 ControlID, quint8 Item, bool Enable,
                       const QString &Name, const RTimerAction &Data);
    int EditTimerAction(const RYwBaseData<RTimerAction> &AData);
    int DelTimerAction(const RYwBaseData<RTimerAction> &AData);

    std::optional<QSqlQuery> GetSensorDataSet();
    int AddSensor(RYwBaseData<RSensor> &AData, qint32 ControlID, quint8 Item, bool Enable,
                  const QString &Name, const RSensor &Data);
    int EditSensor(const RYwBaseData<RSensor> &AData);
    int DelSensor(const RYwBaseData<RSensor> &AData);

    std::optional<QSqlQuery> GetCardMastDataSet();
    int AddCardMast(RYwBaseData<RCardMast> &AData, qint32 ControlID, quint8 Item, bool Enable,
                    const QString &Name, const RCardMast &Data);
    int EditCardMast(const RYwBaseData<RCardMast> &AData);
    int DelCardMast(const RYwBaseData<RCardMast> &AData);

    std::optional<QSqlQuery> GetYWSystemDataSet();
    int AddYWSystem(RYwBaseData<RYWSystem> &AData, qint32 ControlID, quint8 Item, bool Enable,
                    const QString &Name, const RYWSystem &Data);
    int EditYWSystem(const RYwBaseData<RYWSystem> &AData);
    int DelYWSystem(const RYwBaseData<RYWSystem> &AData);

private:
    std::optional<QSqlQuery> dataSet(const QString &sql, const char *FunName, qint32 key = 0,
                                     const char *keyName = nullptr, bool ForwardOnly = false);
    void deleteDoors(qint32 ControlID);

    bool isExtdoing = false;
};

TMDHardware *GetMDHardware();

// The server database's pull-command procedures, one implementation for both engines; each
// throws TDataError on failure.
// Queues one row (pending) and answers its new ID.
qint32 Pull_AddEmpCtrl(const QSqlDatabase &db, qint32 EmployeeID, qint32 ControlID, qint32 DoorAddress,
                       qint32 DataIndex, qint32 Command, qint16 Priority, const QString &CmdHex);
// The pending rows in delivery order: by controller, higher priority first, then as queued.
QSqlQuery QueryVScanPullCmd(const QSqlDatabase &db);
// Marks the rows of IDStr (IDs in decimal separated by ",") finished; answers how many rows
// changed. A text holding anything but IDs is refused.
int Pull_CmdDel(const QSqlDatabase &db, const QString &IDStr);
