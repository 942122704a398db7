// Hardware data module: the pull-command queue and the command table.
#include "data/TMDHardware.h"

#include <QRegularExpression>
#include <QSqlError>

#include "data/TDataOp.h"
#include "data/TDataSystem.h"
#include "foundation/DateTimeValue.h"

qint32 Pull_AddEmpCtrl(const QSqlDatabase &db, qint32 EmployeeID, qint32 ControlID, qint32 DoorAddress,
                       qint32 DataIndex, qint32 Command, qint16 Priority, const QString &CmdHex)
{
    if (CmdHex.size() > 2048)
        throw TDataError(QStringLiteral("the frame is longer than 2048 hexadecimal digits"));
    return TDataOp::InsertReturning(
        db,
        QStringLiteral(
            "insert into TPullCmd (EmployeeID, ControlID, DoorAddress, DataIndex, Command, Priority, "
            "CmdHex, Finished, Result) values (:EmployeeID, :ControlID, :DoorAddress, :DataIndex, "
            ":Command, :Priority, :CmdHex, 0, 0) returning ID"),
        {{"EmployeeID", EmployeeID},
         {"ControlID", ControlID},
         {"DoorAddress", DoorAddress},
         {"DataIndex", DataIndex},
         {"Command", Command},
         {"Priority", int(Priority)},
         {"CmdHex", CmdHex}});
}

QSqlQuery QueryVScanPullCmd(const QSqlDatabase &db)
{
    return TDataOp::Run(
        db, QStringLiteral("select ID, EmployeeID, ControlID, DoorAddress, DataIndex, Command, "
                           "Priority, CmdHex from VScanPullCmd order by ControlID, Priority desc, ID"));
}

int Pull_CmdDel(const QSqlDatabase &db, const QString &IDStr)
{
    QStringList ids;
    for (const QString &part : IDStr.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 id = part.trimmed().toInt(&ok);
        if (!ok)
            throw TDataError(QStringLiteral("not a list of row IDs: ") + IDStr.left(100));
        ids << QString::number(id);
    }
    if (ids.isEmpty())
        return 0;
    QSqlQuery q = TDataOp::Run(db,
                               QStringLiteral("update TPullCmd set Finished = 1, RunTime = :RunTime where "
                                              "Finished <> 1 and ID in (") +
                                   ids.join(u',') + u')',
                               {{"RunTime", TDataOp::Time(DateTimeValue::Now())}});
    return q.numRowsAffected();
}

int TMDHardware::Pull_AddEmpCtrol(qint32 EmployeeID, qint32 ControlID, qint32 DoorAddress, qint32 DataIndex,
                                  qint32 Command, qint32 Priority, const QString &Hex)
{
    return code("Pull_AddEmpCtrol", [&] {
        Pull_AddEmpCtrl(db(), EmployeeID, ControlID, DoorAddress, DataIndex, Command, qint16(Priority), Hex);
        return 0;
    });
}

std::optional<QSqlQuery> TMDHardware::GetPullCmdGrpDataSet()
{
    try {
        return TDataOp::Run(db(), QStringLiteral(" select * From VPullCmdGrp order by ControlID"));
    } catch (const std::exception &e) {
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("GetPullCmdGrpDataSet"));
        return std::nullopt;
    }
}

std::optional<QSqlQuery> TMDHardware::GetPullCmdDataSetX()
{
    if (GetDBType() != 1)
        return std::nullopt;
    try {
        return QueryVScanPullCmd(db());
    } catch (const std::exception &e) {
        log(TDataOp::Message(e), QStringLiteral("GetPullCmdDataSetX"));
        return std::nullopt;
    }
}

std::optional<QSqlQuery> TMDHardware::GetPullCmdDataSet()
{
    try {
        return TDataOp::Run(db(), QStringLiteral(" select * From VScanPullCmd order by ID"));
    } catch (const std::exception &e) {
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("GetPullCmdDataSet"));
        return std::nullopt;
    }
}

bool TMDHardware::DeletePullCmd(qint32 ID, quint8 Result)
{
    // Integers only in the text; a finished row stays as it is.
    const QString sql = QStringLiteral(" Update TPullCmd set Finished=1,RunTime=:RunTime,Result=") +
                        QString::number(Result) + QStringLiteral(" where finished<>1 and ID = ") +
                        QString::number(ID);
    try {
        TDataOp::Run(db(), sql, {{"RunTime", TDataOp::Time(DateTimeValue::Now())}});
        return true;
    } catch (const std::exception &e) {
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("DeletePullCmd"));
        return false;
    }
}

bool TMDHardware::DeletePullCmdX(const QString &IDStr)
{
    try {
        Pull_CmdDel(db(), IDStr);
        return true;
    } catch (const std::exception &e) {
        log(TDataOp::Message(e), QStringLiteral("DeletePullCmdX"));
        return false;
    }
}

// Command table

bool TMDHardware::AddCmd(qint32 Command, TDateTime CmdTime, qint32 UserID, const QString &UserCode,
                         const QString &FromIP, const QString &FromComputer, const QString &ToComputer,
                         qint32 ToType, qint32 ToID, const QString &CmdInfo1, const QString &CmdInfo2,
                         const QString &CmdInfo3, const QString &CmdInfo4, const QString &TodoOther,
                         qint32 &CommandID)
{
    try {
        // The new row's key comes from the insert itself.
        CommandID = TDataOp::InsertReturning(
            db(),
            QStringLiteral(
                "Insert into TCommand(Command,CmdTime,UserID,UserCode,FromIP,FromComputer,ToComputer,"
                "ToType,ToID,CmdInfo1,CmdInfo2,CmdInfo3,CmdInfo4,TodoOther)Values (:Command, :CmdTime, "
                ":UserID, :UserCode, :FromIP, :FromComputer, :ToComputer, :ToType, :ToID, :CmdInfo1, "
                ":CmdInfo2, :CmdInfo3, :CmdInfo4, :TodoOther) returning CommandID"),
            {{"Command", Command},
             {"CmdTime", TDataOp::Time(CmdTime)},
             {"UserID", UserID},
             {"UserCode", UserCode},
             {"FromIP", FromIP},
             {"FromComputer", FromComputer},
             {"ToComputer", ToComputer},
             {"ToType", ToType},
             {"ToID", ToID},
             {"CmdInfo1", CmdInfo1},
             {"CmdInfo2", CmdInfo2},
             {"CmdInfo3", CmdInfo3},
             {"CmdInfo4", CmdInfo4},
             {"TodoOther", TodoOther}});
        return true;
    } catch (const std::exception &e) {
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("AddCmd"));
        return false;
    }
}

qint32 TMDHardware::GetCommandID(const QString &FromComputer, qint32 Command, TDateTime CmdTime)
{
    try {
        QSqlQuery q = TDataOp::Run(
            db(),
            QStringLiteral("select CommandID From TCommand where FromComputer= :FromComputer "
                           "and command=:command and cmdTime =:CmdTime order by CommandID"),
            {{"FromComputer", FromComputer}, {"command", Command}, {"CmdTime", TDataOp::Time(CmdTime)}});
        return q.next() ? q.value(0).toInt() : 0;
    } catch (const std::exception &e) {
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("GetCommandID"));
        return 0;
    }
}

bool TMDHardware::DelCmd(qint32 CmdID)
{
    try {
        TDataOp::Run(db(), QStringLiteral(" delete from TCommand where CommandID= :CommmandID"),
                     {{"CommmandID", CmdID}});
        return true;
    } catch (const std::exception &e) {
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("DelCmd"));
        return false;
    }
}

std::optional<QSqlQuery> TMDHardware::GetCommand()
{
    try {
        return TDataOp::Run(db(),
                            QStringLiteral(" select * From TCommand where  DoStatus = 0 order by commandID"));
    } catch (const std::exception &e) {
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("GetCommand"));
        return std::nullopt;
    }
}

void TMDHardware::UpdateCmd(qint32 CommandID, qint32 DoStatus, qint32 ResultType, const QString &ResultStr,
                            TDateTime FinishTime, bool &done)
{
    try {
        if (DoStatus == 100 && ResultType == 100) {
            // The command waits again, as command 9.
            TDataOp::Run(
                db(),
                QStringLiteral(" update TCommand Set command = :command,DoStatus = :DoStatus,Result = "
                               ":ResultType,ResultStr = :ResultStr,FinishTime=:FinishTime where "
                               "CommandID= :CommandID"),
                {{"command", 9},
                 {"DoStatus", 0},
                 {"ResultType", 0},
                 {"ResultStr", ResultStr.left(200)},
                 {"FinishTime", TDataOp::Time(FinishTime)},
                 {"CommandID", CommandID}});
        } else {
            TDataOp::Run(
                db(),
                QStringLiteral(" update TCommand Set DoStatus = :DoStatus,Result = :ResultType,ResultStr = "
                               ":ResultStr,FinishTime=:FinishTime where CommandID= :CommandID"),
                {{"DoStatus", DoStatus},
                 {"ResultType", ResultType},
                 {"ResultStr", ResultStr.left(200)},
                 {"FinishTime", TDataOp::Time(FinishTime)},
                 {"CommandID", CommandID}});
        }
        done = true;
    } catch (const std::exception &e) {
        done = false;
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("UpdateCmd"));
    }
}

void TMDHardware::GetCmdStatus(qint32 CmdID, qint32 &DoStatus, qint32 &Result, QString &ResultStr,
                               TDateTime &FinishTime, bool &done)
{
    ResultStr.clear();
    try {
        QSqlQuery q = TDataOp::Run(db(), QStringLiteral(" select * From TCommand where CommandID= :CmdID "),
                                   {{"CmdID", CmdID}});
        if (q.next()) {
            DoStatus = TDataOp::Field(q, QStringLiteral("DoStatus")).toInt();
            Result = TDataOp::Field(q, QStringLiteral("Result")).toInt();
            ResultStr = TDataOp::Field(q, QStringLiteral("ResultStr")).toString();
            FinishTime = TDataOp::TimeOf(TDataOp::Field(q, QStringLiteral("FinishTime")));
            done = true;
        }
    } catch (const std::exception &e) {
        done = false;
        FDS->Disconnect();
        log(TDataOp::Message(e), QStringLiteral("GetCmdStatus"));
    }
}
