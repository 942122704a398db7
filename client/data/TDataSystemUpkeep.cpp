// The system data module's areas, company row, event type table, event purge, map counter
// rows and data file compaction.
#include "data/TDataSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>
#include <QUuid>

#include <algorithm>
#include <cstdio>

#include "data/ErrorBox.h"
#include "data/TDataOp.h"
#include "data/TMDEvent.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TPublicFun.h"

namespace {

const QString kClassName = QStringLiteral("TDataSystem");

// Cuts a moment down to midnight, so that a purge with "<" keeps the whole day of the given
// moment: for the 15th at 14:30 the limit is the 15th at 00:00, an event of the 14th at 23:59 goes
// and one of the 15th at 00:00 stays.
QVariant startOfDay(TDateTime t)
{
    return QDateTime(DateTimeValue::ToQt(t).date(), QTime(0, 0));
}

} // namespace

int TDataSystem::AddArea(RAreaData &AData)
{
    return codeOperation("AddArea", [&] {
        // The comma expression opens the connection before the handle is taken and passed on. The
        // new key lands in the caller's record; when the insert throws, AreaID keeps its former
        // value and the result is 8.
        AData.AreaID = TDataOp::InsertReturning(
            (ensureConnected(), ADOConnection()),
            QStringLiteral("insert into TArea (Level, UpAreaID, AreaName, AreaAddress, AreaNote) "
                           "values (0, :UpAreaID, :AreaName, :AreaAddress, :AreaNote) returning AreaID"),
            {{"UpAreaID", AData.UpAreaID},
             {"AreaName", AData.AreaName},
             {"AreaAddress", AData.AreaAddress},
             {"AreaNote", AData.AreaNote}});
        return 0;
    });
}

int TDataSystem::EditArea(const RAreaData &AData)
{
    return codeOperation("EditArea", [&] {
        QSqlQuery q = prepare(QStringLiteral("update TArea set UpAreaID = :UpAreaID, AreaName = :AreaName, "
                                             "AreaAddress = :AreaAddress, AreaNote = :AreaNote "
                                             "where AreaID = :AreaID"));
        q.bindValue(QStringLiteral(":UpAreaID"), AData.UpAreaID);
        q.bindValue(QStringLiteral(":AreaName"), AData.AreaName);
        q.bindValue(QStringLiteral(":AreaAddress"), AData.AreaAddress);
        q.bindValue(QStringLiteral(":AreaNote"), AData.AreaNote);
        q.bindValue(QStringLiteral(":AreaID"), AData.AreaID);
        exec(q);
        // An update that matches no row is not an error to the database, so the row count tells an
        // unknown AreaID (3) from a failure (8). A count of -1, the driver's "not known", also
        // ends as 3.
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

int TDataSystem::DelArea(const RAreaData &AData)
{
    return codeOperation("DelArea", [&] {
        QSqlQuery q = prepare(QStringLiteral("delete from TArea where AreaID = :AreaID"));
        q.bindValue(QStringLiteral(":AreaID"), AData.AreaID);
        exec(q);
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

// An empty table still gives a query, just one without rows; no result set at all means the
// statement failed.
std::optional<QSqlQuery> TDataSystem::GetAreaDataSet()
{
    try {
        QSqlQuery q = prepare(QStringLiteral("select * from TArea order by AreaID"));
        exec(q);
        return q;
    } catch (const std::exception &e) {
        LogSoftInfo(TDataOp::Message(e), kClassName, QStringLiteral("GetAreaDataSet"));
        return std::nullopt;
    }
}

bool TDataSystem::EditCompany(const QString &CompName, TDateTime CC)
{
    try {
        ensureConnected();
        QSqlDatabase db = ADOConnection();
        // Opened before the read, so that the read, the delete and the inserts belong to one
        // transaction; Commit is reached only after every row has been written back.
        TDataTransaction t(db);
        // The date-time text in the system's own format, as the other programs of the site read it.
        const QString cc = TPublicFun::GetDateTime(CC);
        // The table has no key: its first row is the first a plain read gives. The rows go back
        // in that order with the first one changed (an update would move it behind the others on
        // the server), so every other row stays as it was and the edited one stays first.
        QList<std::pair<QVariant, QVariant>> rows;
        {
            // The inner block ends this select before the delete, so no open result set is left on
            // the table being emptied.
            QSqlQuery all = TDataOp::Run(db, QStringLiteral("select CompName, CC from TCompany"));
            while (all.next())
                rows.append({all.value(0), all.value(1)});
        }
        // An empty table gets one blank row here, so that index 0 exists below and the first edit
        // creates the company. With rows A, B, C and the new name X, the table ends as X, B, C,
        // where B and C keep their stamps.
        if (rows.isEmpty())
            rows.append(std::pair<QVariant, QVariant>());
        rows[0] = {CompName, cc};
        TDataOp::Run(db, QStringLiteral("delete from TCompany"));
        for (const auto &[name, stamp] : rows)
            TDataOp::Run(db, QStringLiteral("insert into TCompany (CompName, CC) values (:CompName, :CC)"),
                         {{"CompName", name}, {"CC", stamp}});
        t.Commit();
        return true;
    } catch (const std::exception &e) {
        LogSoftInfo(TDataOp::Message(e), kClassName, QStringLiteral(" EditCompany"));
        return false;
    }
}

std::optional<QSqlQuery> TDataSystem::GetCompany()
{
    try {
        // Read without an order, as EditCompany does, because the first row given is the one that
        // it changes.
        QSqlQuery q = prepare(QStringLiteral("select CompName, CC from TCompany"));
        exec(q);
        return q;
    } catch (const std::exception &e) {
        LogSoftInfo(TDataOp::Message(e), kClassName, QStringLiteral(" GetCompany"));
        return std::nullopt;
    }
}

std::optional<QSqlQuery> TDataSystem::GetEventTypeDataSet()
{
    try {
        QSqlQuery q = prepare(QStringLiteral("select * from TEventType order by EventID"));
        exec(q);
        return q;
    } catch (const std::exception &e) {
        LogSoftInfo(TDataOp::Message(e), kClassName, QStringLiteral("GetEventTypeDataSet "));
        return std::nullopt;
    }
}

int TDataSystem::EditEventType(int index)
{
    return codeOperation("EditEventType", [&] {
        // Thrown before any statement is prepared, so a negative index leaves the table untouched
        // and comes out as 8.
        if (index < 0)
            throw TDataError(QStringLiteral("no language column for index %1").arg(index));
        // A column name cannot be a bound parameter, so the number becomes part of the statement;
        // as an integer from 0 to 5 it can add nothing but one digit. Index 7 copies Event5. There
        // is no condition, so every event type changes.
        QSqlQuery q = prepare(QStringLiteral(" update TEventType set Event=Event%1").arg(std::min(index, 5)));
        exec(q);
        return 0;
    });
}

int TDataSystem::EditEventType(const REventType &Data)
{
    return codeOperation("EditEventType", [&] {
        QSqlQuery q = prepare(QStringLiteral(
            "update TEventType set Level = :Level, Event = :Event, Visible = :Visible, Alarm = :Alarm, "
            "affirm = :affirm, Event0 = :Event0, Event1 = :Event1, Event2 = :Event2, Event3 = :Event3, "
            "Event4 = :Event4, Event5 = :Event5 where EventID = :EventID"));
        q.bindValue(QStringLiteral(":Level"), Data.Level);
        q.bindValue(QStringLiteral(":Event"), Data.EventCH);
        q.bindValue(QStringLiteral(":Visible"), Data.Visible);
        q.bindValue(QStringLiteral(":Alarm"), Data.Alarm);
        q.bindValue(QStringLiteral(":affirm"), Data.affirm);
        // Fills :Event0 to :Event5 from the six array entries; the loop limit, the placeholders in
        // the statement and the array size have to change together.
        for (int i = 0; i < 6; ++i)
            q.bindValue(QStringLiteral(":Event%1").arg(i), Data.EventCN[size_t(i)]);
        q.bindValue(QStringLiteral(":EventID"), Data.EventID);
        exec(q);
        return q.numRowsAffected() < 1 ? 3 : 0;
    });
}

bool TDataSystem::SetLanguage(int type)
{
    // 0 takes EventCN, 2 takes EventEng, and every other value, 1 and negative ones included,
    // takes EventTN. Only these fixed names can reach the statement text.
    const char *column = type == 0 ? "EventCN" : type == 2 ? "EventEng" : "EventTN";
    try {
        QSqlQuery q = prepare(QStringLiteral(" Update TEventType set  EventCH = ") + QLatin1String(column));
        exec(q);
        return true;
    } catch (const std::exception &e) {
        LogSoftInfo(TDataOp::Message(e), kClassName, QStringLiteral("SetLanguage"));
        return false;
    }
}

// A failure is answered by false alone, with no log entry from here. Having nothing old enough to
// delete counts as success.
bool TDataSystem::DeleteCardEvent(TDateTime Before)
{
    try {
        QSqlQuery q = prepare(QStringLiteral(" Delete From TEvent where EventTime  < :vTimeFrm "));
        q.bindValue(QStringLiteral(":vTimeFrm"), startOfDay(Before));
        exec(q);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Uses the same midnight limit as DeleteCardEvent but runs as a statement of its own, so one purge
// can succeed while the other fails.
bool TDataSystem::DeleteAlarmEvent(TDateTime Before)
{
    try {
        QSqlQuery q = prepare(QStringLiteral(" Delete From TAlarm where  EventTime < :vTimeFrm "));
        q.bindValue(QStringLiteral(":vTimeFrm"), startOfDay(Before));
        exec(q);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

int TDataSystem::AddMapCountTemp(const REventDsp &AData)
{
    return codeOperation("AddMapCountTemp", [&] {
        QSqlQuery q = prepare(QStringLiteral(
            "insert into TMapCountTemp (MapObjID, isAlarm, EmpID, EventType, EventStamp, EventTime, SysTime, "
            "ControlID, DoorID, Reader, Field, ByGroup, Name, CSS) values (:MapObjID, :isAlarm, :EmpID, "
            ":EventType, :EventStamp, :EventTime, :SysTime, :ControlID, :DoorID, :Reader, :Field, :ByGroup, "
            ":Name, 1)"));
        // Converted once and bound to both EventStamp and EventTime, so the two columns hold the
        // same value; SysTime is the clock at the time of the insert.
        const QVariant eventTime = TDataOp::Time(AData.Event.EventTime);
        // Starts as a null of text type, so an event type other than 10 or 11 stores no direction
        // instead of an empty text.
        QVariant field(QMetaType::fromType<QString>());
        if (AData.Event.EventType == 10)
            field = QStringLiteral("out");
        else if (AData.Event.EventType == 11)
            field = QStringLiteral("in");
        // Each call makes a new key, so adding the same event twice gives two rows.
        q.bindValue(QStringLiteral(":MapObjID"),
                    QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
        q.bindValue(QStringLiteral(":isAlarm"), AData.IsAlarm);
        q.bindValue(QStringLiteral(":EmpID"), AData.Emp.EmployeeID);
        q.bindValue(QStringLiteral(":EventType"), int(AData.Event.EventType));
        q.bindValue(QStringLiteral(":EventStamp"), eventTime);
        q.bindValue(QStringLiteral(":EventTime"), eventTime);
        q.bindValue(QStringLiteral(":SysTime"), TDataOp::Time(DateTimeValue::Now()));
        q.bindValue(QStringLiteral(":ControlID"), AData.Control.ControlID);
        q.bindValue(QStringLiteral(":DoorID"), AData.Door.DoorID);
        q.bindValue(QStringLiteral(":Reader"), int(AData.Event.Reader));
        q.bindValue(QStringLiteral(":Field"), field);
        // RemoveMapCountTemp deletes by this same constant; a different text here would leave rows
        // that it no longer finds.
        q.bindValue(QStringLiteral(":ByGroup"), QStringLiteral("EmpID"));
        q.bindValue(QStringLiteral(":Name"), AData.Emp.EmployeeName);
        exec(q);
        return 0;
    });
}

// Removes all rows of the employee in this group, whatever door or event they came from. Finding
// none is also 0, so it can be called without checking first.
int TDataSystem::RemoveMapCountTemp(const REventDsp &AData)
{
    return codeOperation("RemoveMapCountTemp", [&] {
        QSqlQuery q =
            prepare(QStringLiteral("delete from TMapCountTemp where EmpID=:EmpID and ByGroup=:ByGroup"));
        q.bindValue(QStringLiteral(":EmpID"), AData.Emp.EmployeeID);
        q.bindValue(QStringLiteral(":ByGroup"), QStringLiteral("EmpID"));
        exec(q);
        return 0;
    });
}

bool TDataSystem::CampDataBase()
{
    if (FConfig.DBType == 1) {
        // The server keeps its own files; compaction is a vacuum of the database.
        try {
            ensureConnected();
            // Not a statement the server prepares: run as it stands.
            QSqlQuery q(ADOConnection());
            // exec reports a failure by its return value, so it is turned into an exception here
            // to reach the same error box as a failed connect.
            if (!q.exec(QStringLiteral("vacuum")))
                throw TDataError(q.lastError().text());
            return true;
        } catch (const std::exception &e) {
            ShowErrorBox(TDataOp::Message(e));
            return false;
        }
    }
    const QString fileName = GetDBLink()->AccessPath(FConfig);
    const QFileInfo info(fileName);
    // A name beside the data file that nothing uses yet: an existing file is never touched.
    QString temp;
    do {
        const QDateTime now = QDateTime::currentDateTime();
        // The copy must lie in the data file's own folder, because a rename replaces a file in one
        // step only within one file system. The parts are not padded: the 5th at 14:07:09 with 42
        // drawn gives "514794200.mdb". Different moments can therefore give equal names, and the
        // loop draws again while the name is taken.
        temp = info.absolutePath() + u'/' +
               QStringLiteral("%1%2%3%4%5.mdb")
                   .arg(now.date().day())
                   .arg(now.time().hour())
                   .arg(now.time().minute())
                   .arg(now.time().second())
                   .arg(QRandomGenerator::global()->bounded(100) * 100);
    } while (QFileInfo::exists(temp));

    // Step 1: a complete compacted copy, written while the data file stays in use.
    try {
        ensureConnected();
        // SQLite refuses to vacuum into a file that already has content, which is why the name had
        // to be unused. Binding the path keeps quotes in a folder name from breaking the
        // statement.
        QSqlQuery q = prepare(QStringLiteral("vacuum into :file"));
        q.bindValue(QStringLiteral(":file"), temp);
        exec(q);
    } catch (const std::exception &e) {
        // A copy broken off half way is of no use, so it goes. The connections are closed on this
        // path too; the next operation that needs the database opens it again.
        QFile::remove(temp);
        Disconnect();
        if (MDEvent)
            MDEvent->Disconnect();
        ShowErrorBox(TDataOp::Message(e));
        return false;
    }
    // Step 2: close every connection of this program, then replace the file in one rename.
    Disconnect();
    // This program's own connections would count as others in the test below and make it fail, so
    // they have to be closed before the test connection opens.
    if (MDEvent)
        MDEvent->Disconnect();
    // Another connection to the data file (the server program's, another console's), even
    // one that has not written since it opened, would go on writing to the replaced file: the
    // file is replaced only while no other is open. Leaving the write-ahead journal needs every
    // other connection closed, so that is the test; its lock is held until the rename is done.
    bool replaced = false;
    // A name of its own, because adding a connection under a name already registered would replace
    // that connection.
    const QString alone = FConnName + QStringLiteral("-alone");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), alone);
        db.setDatabaseName(info.absoluteFilePath());
        // With no busy wait, a file in use elsewhere fails the test at once instead of holding up
        // the calling thread.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery q(db);
            const bool onlyOne = q.exec(QStringLiteral("pragma locking_mode = exclusive")) &&
                                 q.exec(QStringLiteral("pragma journal_mode = delete")) && q.next() &&
                                 q.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0;
            q.finish();
            // The rename is tried only when the test passed, and the test connection stays open
            // across it because closing it would give up the lock.
            replaced = onlyOne && std::rename(QFile::encodeName(temp).constData(),
                                              QFile::encodeName(info.absoluteFilePath()).constData()) == 0;
        }
        db.close();
    }
    // Qt wants no handle or query of a connection alive when it is removed; the block above has
    // already ended both.
    QSqlDatabase::removeDatabase(alone);
    // Reached when the file could not be opened, was in use or could not be renamed. The data file
    // is still the old one, and the caller gets false without an error box.
    if (!replaced) {
        QFile::remove(temp);
        return false;
    }
    // A shared-memory file left under this name belongs to the replaced data file, so it is
    // removed before the new one is opened; when there is none, the failed removal is ignored.
    QFile::remove(info.absoluteFilePath() + QStringLiteral("-shm"));
    // The result is that of the reopening, so false from here can also mean that the file was
    // replaced but could not be opened.
    return Connect();
}
