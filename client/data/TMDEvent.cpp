/*
 * Stores card events and alarms and reads them back over a connection that belongs to the one
 * object. Reads, deletions and note edits run through query, which prepares, binds and executes,
 * and turns an exception into a log entry and an empty optional; change reduces that to true or
 * false. The two Add methods choose between the free insert functions and a plain insert by
 * database type, and close the connection after a failure. Statements get their connection from
 * db(), which opens it again when it is closed. The free insert functions throw and leave the
 * handling to their caller.
 */
#include "data/TMDEvent.h"

#include <QCoreApplication>
#include <QSqlError>

#include "data/TDBLink.h"
#include "data/TDataOp.h"
#include "data/TDataSystem.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"

TMDEvent *MDEvent = nullptr;

namespace {

const QString kClassName = QStringLiteral("TMDEvent");

// The three lists begin with the same eight columns in the same order, so code reading those by
// position works with any of them. Further columns belong at the end.
const QString kCardEventESD =
    QStringLiteral("EventID,EventTime,CardNo,EventType,ControlID,DoorID,EmployeeID,PhotoFileName,ESDValue");
// The last three columns are the ones EditEventNote fills in.
const QString kCardEventNote = QStringLiteral(
    "EventID,EventTime,CardNo,EventType,ControlID,DoorID,EmployeeID,PhotoFileName,ArformTime,Note,UserID");
const QString kCardEventPlain =
    QStringLiteral("EventID,EventTime,CardNo,EventType,ControlID,DoorID,EmployeeID,PhotoFileName");

// The caller's condition, bracketed, after the module's own.
QString withCondition(const QString &sql, const QString &where)
{
    // A blank condition must be left out altogether, since an empty pair of brackets is not valid
    // SQL.
    if (where.trimmed().isEmpty())
        return sql;
    // The text passed in must already contain its where clause. A condition "DoorID = 1 or DoorID
    // = 2" is added as " and (DoorID = 1 or DoorID = 2)"; without the brackets the second half
    // would match at any time.
    return sql + QStringLiteral(" and (") + where + u')';
}

// Names are accepted with or without the leading colon: "Card" and ":Card" both bind :Card.
void bindAll(QSqlQuery &q, const QVariantMap &binds)
{
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        q.bindValue(it.key().startsWith(u':') ? it.key() : u':' + it.key(), it.value());
}

qint32 insertCardEvent(const QSqlDatabase &db, qint32 DoorID, qint32 ControlID, const QString &CardNo,
                       TDateTime EventTime, qint32 EventType, const QString &PhotoFileName, qint32 ESDValue)
{
    // The employee is looked up inside the insert itself. Card '0' matches nobody, the lowest
    // EmployeeID wins when several employees share a card, and coalesce turns no match into 0.
    // Card and CardNo are separate placeholders because the lookup uses the full text while the
    // row keeps at most 11 characters; photo names are cut at 50.
    return TDataOp::InsertReturning(
        db,
        QStringLiteral("insert into TEvent (EmployeeID, ControlID, DoorID, EventTime, CardNo, EventType, "
                       "PhotoFileName, ESDValue) values (coalesce((select EmployeeID from TEmployee "
                       "where CardNo = :Card and CardNo <> '0' and Deleted = false order by EmployeeID "
                       "limit 1), 0), :ControlID, :DoorID, :EventTime, :CardNo, :EventType, :PhotoFileName, "
                       ":ESDValue) returning EventID"),
        {{"Card", CardNo},
         {"ControlID", ControlID},
         {"DoorID", DoorID},
         {"EventTime", TDataOp::Time(EventTime)},
         {"CardNo", CardNo.left(11)},
         {"EventType", EventType},
         {"PhotoFileName", PhotoFileName.left(50)},
         {"ESDValue", ESDValue}});
}

} // namespace

// The row gets an ESDValue of 0, not null, when the event carries no such reading.
qint32 InsertCardEvent(const QSqlDatabase &db, qint32 DoorID, qint32 ControlID, const QString &CardNo,
                       TDateTime EventTime, qint32 EventType, const QString &PhotoFileName)
{
    return insertCardEvent(db, DoorID, ControlID, CardNo, EventTime, EventType, PhotoFileName, 0);
}

qint32 InsertCardEventESD(const QSqlDatabase &db, qint32 DoorID, qint32 ControlID, const QString &CardNo,
                          TDateTime EventTime, qint32 EventType, const QString &PhotoFileName,
                          qint32 ESDValue)
{
    return insertCardEvent(db, DoorID, ControlID, CardNo, EventTime, EventType, PhotoFileName, ESDValue);
}

// The event type goes into the column AlarmType. DoorID comes before ControlID in the parameters,
// and as both are qint32, swapping them compiles without complaint.
qint32 InsertAlarmEvent(const QSqlDatabase &db, qint32 DoorID, qint32 ControlID, TDateTime EventTime,
                        qint32 EventType, const QString &PhotoFileName)
{
    return TDataOp::InsertReturning(
        db,
        QStringLiteral(
            "insert into TAlarm (ControlID, DoorID, EventTime, AlarmType, PhotoFileName) "
            "values (:ControlID, :DoorID, :EventTime, :EventType, :PhotoFileName) returning EventID"),
        {{"ControlID", ControlID},
         {"DoorID", DoorID},
         {"EventTime", TDataOp::Time(EventTime)},
         {"EventType", EventType},
         {"PhotoFileName", PhotoFileName.left(50)}});
}

TMDEvent::TMDEvent(QObject *AOwner, const TDBLink *Link) : QObject(AOwner)
{
    const TDBLink *link = Link ? Link : GetDBLink();
    // Read once and kept for the object's life; it decides later which statements are used.
    FDBType = link->DBType();
    // The object's address makes the name unique among living objects, so two of them never share
    // a connection. An object at 0x5f10 gets "TMDEvent-5f10".
    FConnName = QStringLiteral("TMDEvent-%1").arg(quintptr(this), 0, 16);
    // Has to come before ADOConnectionEvent, which finds the connection by this name.
    link->AddDatabase(link->DBConif(), FConnName, 30);
    // Connects at once when it can; otherwise the first query does.
    QSqlDatabase c = ADOConnectionEvent();
    if (!c.open())
        c.close();
}

TMDEvent::~TMDEvent()
{
    // Clears the global pointer only when it points to this object, so destroying another instance
    // does not take the module from the rest of the program.
    if (MDEvent == this)
        MDEvent = nullptr;
    // The connection is closed before its name is removed, and the handle used for that is gone
    // once Disconnect returns. Qt expects no handle or open query to be left at removal, so
    // callers must have finished with the results they were given.
    Disconnect();
    QSqlDatabase::removeDatabase(FConnName);
}

QSqlDatabase TMDEvent::ADOConnectionEvent() const
{
    // The false keeps Qt from opening the connection during the lookup; otherwise merely asking
    // Connected could start a connection attempt.
    return QSqlDatabase::database(FConnName, false);
}

bool TMDEvent::Connected() const
{
    return ADOConnectionEvent().isOpen();
}

// Closing keeps the connection registered, so db() can open it again. Results already handed out
// from it become invalid.
void TMDEvent::Disconnect()
{
    QSqlDatabase c = ADOConnectionEvent();
    if (c.isOpen())
        c.close();
}

// Answers an open connection or throws with the driver's error text, so it is called inside a try
// block. isOpen tells only what this side knows and may stay true after the server has dropped the
// link.
QSqlDatabase TMDEvent::db()
{
    QSqlDatabase c = ADOConnectionEvent();
    if (!c.isOpen()) {
        if (!c.open())
            throw TDataError(c.lastError().text());
        if (FDBType == 1) {
            QSqlQuery q(c);
            // The limit is in milliseconds, so 60000 is one minute. It belongs to the session,
            // which is why a reopened connection needs it set again.
            q.exec(QStringLiteral("set statement_timeout = 60000"));
        }
    }
    return c;
}

void TMDEvent::log(const QString &msg, const char *FunName) const
{
    GetDataSystem()->LogSoftInfo(msg, kClassName, QString::fromLatin1(FunName));
}

// ESD wins over notes: with both options on, the result has ESDValue but no note columns. The
// settings are read on every call, so a change applies from the next query.
QString TMDEvent::columnList() const
{
    const TConfig *config = GetConfig();
    if (config->OEMConfig().UseESD)
        return kCardEventESD;
    if (config->FormShow().EvenNote)
        return kCardEventNote;
    return kCardEventPlain;
}

// Opening the connection is inside the try as well, so a failed connect gives the same empty
// answer as a bad statement. A query that finds no rows still counts as success and has a value.
std::optional<QSqlQuery> TMDEvent::query(const QString &sql, const QVariantMap &binds, const char *FunName)
{
    try {
        QSqlQuery q = TDataOp::Prepare(db(), sql);
        bindAll(q, binds);
        TDataOp::Exec(q);
        return q;
    } catch (const std::exception &e) {
        log(TDataOp::Message(e), FunName);
        return std::nullopt;
    }
}

// True means the statement ran. An EventID that matches no row also gives true, because the number
// of changed rows is not read.
bool TMDEvent::change(const QString &sql, const QVariantMap &binds, const char *FunName)
{
    return query(sql, binds, FunName).has_value();
}

std::optional<QSqlQuery> TMDEvent::GetCardEvent(const RQury &QData, const QVariantMap &Binds)
{
    // Both ends of the time window are included. The sort follows the condition, so it must stay
    // outside withCondition.
    const QString sql = withCondition(QStringLiteral(" select ") + columnList() +
                                          QStringLiteral(" from VEvent where (EventTime >= :vFrmTime and "
                                                         "EventTime <= :vToTime)"),
                                      QData.Where) +
                        QStringLiteral("  order by employeeid,EventTime ");
    // The caller's values are copied first and the window is inserted afterwards, because insert
    // replaces an equal key: a ":vFrmTime" in Binds gives way to the time in QData.
    QVariantMap binds = Binds;
    binds.insert(QStringLiteral(":vFrmTime"), TDataOp::Time(QData.FrmTime));
    binds.insert(QStringLiteral(":vToTime"), TDataOp::Time(QData.ToTime));
    return query(sql, binds, "GetCardEvent");
}

std::optional<QSqlQuery> TMDEvent::GetCardEventPrev(const QString &Card, qint32)
{
    // Newest first; EventID breaks ties between events of the same second.
    const QString sql =
        QStringLiteral(" select ") + columnList() +
        QStringLiteral(" from VEvent where CardNo=:Card order by EventTime desc, EventID desc "
                       "limit 2");
    // At most two rows come back, the card's newest event and the one before it. A card with a
    // single event gives one row, and an unknown card none.
    return query(sql, {{QStringLiteral(":Card"), Card}}, "GetCardEvent");
}

std::optional<QSqlQuery> TMDEvent::GetAlarmEvent(const RQury &QData, const QVariantMap &Binds)
{
    // The window needs no brackets of its own, since its two comparisons and the added condition
    // are all joined by "and".
    const QString sql = withCondition(
        QStringLiteral("select  * from VAlarm where EventTime >=:vFrmTime and EventTime <=:vToTime "),
        QData.Where);
    QVariantMap binds = Binds;
    binds.insert(QStringLiteral(":vFrmTime"), TDataOp::Time(QData.FrmTime));
    binds.insert(QStringLiteral(":vToTime"), TDataOp::Time(QData.ToTime));
    return query(sql, binds, "GetAlarmEvent");
}

std::optional<QSqlQuery> TMDEvent::GetCardEventFirtLast(const QString &WSQL, TDateTime FrmTime,
                                                        TDateTime ToTime, const QVariantMap &Binds)
{
    // Nothing is logged here, so the missing value is the only sign that this database type does
    // not offer the query.
    if (FDBType != 1)
        return std::nullopt;
    // The window applies to the day column KQDay, not to an event time. No order is requested, so
    // callers must not rely on one.
    const QString sql = withCondition(
        QStringLiteral(" select  *  from  VFLEvent where KQDay >= :vFrmTime and KQDay <= :vToTime "), WSQL);
    QVariantMap binds = Binds;
    binds.insert(QStringLiteral(":vFrmTime"), TDataOp::Time(FrmTime));
    binds.insert(QStringLiteral(":vToTime"), TDataOp::Time(ToTime));
    return query(sql, binds, "Get2Event");
}

bool TMDEvent::DelEvent(qint32 EventID)
{
    // Deletes from the card event table only. Alarms have their own table, so an alarm's EventID
    // must not be passed here.
    return change(QStringLiteral("delete from tevent where eventid = :eventid"),
                  {{QStringLiteral(":eventid"), EventID}}, "DelEvent");
}

// Replaces any earlier note together with its user and time. The time is this computer's clock at
// the moment of the call, and the text is cut at 100 characters, so a note of 130 loses its last
// 30.
bool TMDEvent::EditEventNote(qint32 UserID, qint32 EventID, const QString &Note, bool)
{
    return change(
        QStringLiteral("update TEvent set UserID = :vUserID, ArformTime = :vNoteTime, Note = :vNote "
                       "WHERE EventID = :vEventID"),
        {{QStringLiteral(":vUserID"), UserID},
         {QStringLiteral(":vNoteTime"), TDataOp::Time(DateTimeValue::Now())},
         {QStringLiteral(":vNote"), Note.left(100)},
         {QStringLiteral(":vEventID"), EventID}},
        "EditEventNote");
}

// The same edit on TAlarm. The method called decides the table, so the EventID must come from an
// alarm row.
bool TMDEvent::EditAlarmNote(qint32 UserID, qint32 EventID, const QString &Note, bool)
{
    return change(QStringLiteral("update TAlarm set UserID= :vUserID, ArformTime= :vNoteTime, Note= :vNote "
                                 "WHERE EventID= :vEventID"),
                  {{QStringLiteral(":vUserID"), UserID},
                   {QStringLiteral(":vNoteTime"), TDataOp::Time(DateTimeValue::Now())},
                   {QStringLiteral(":vNote"), Note.left(100)},
                   {QStringLiteral(":vEventID"), EventID}},
                  "EditAlarmNote");
}

int TMDEvent::AddOneCardEvent(quint8 ESD, quint8 ESDResult, const QString &CardNo, qint32 EmployeeID,
                              qint32 ControlID, qint32 DoorID, qint32 EventType, TDateTime EventTime,
                              const QString &PhotoFileName)
{
    // A card text that is no number is not stored: the insert fails with code 8 and the
    // operation log keeps the text.
    const std::optional<QString> stored = GetConfig()->SaveInputCard(CardNo);
    if (!stored) {
        log(QStringLiteral("the card \"%1\" is not a number").arg(CardNo), "AddOneCardEvent");
        return 8;
    }
    const QString card = *stored;
    const bool useESD = GetConfig()->OEMConfig().UseESD;
    // Packs two bytes into one number, ESD in the upper and ESDResult in the lower: 3 and 1 give
    // 769. Dividing by 256 gives back the first and the remainder the second. The highest value is
    // 65535, which fits a qint32.
    const qint32 esdValue = useESD ? ESD * 256 + ESDResult : 0;
    try {
        QSqlDatabase c = db();
        // On type 1 the insert finds the employee by card number and the EmployeeID argument plays
        // no part; the other branch stores that argument as given.
        if (FDBType == 1) {
            if (useESD)
                InsertCardEventESD(c, DoorID, ControlID, card, EventTime, EventType, PhotoFileName, esdValue);
            else
                InsertCardEvent(c, DoorID, ControlID, card, EventTime, EventType, PhotoFileName);
        } else {
            TDataOp::Run(
                c,
                QStringLiteral("insert into  TEvent  ( EmployeeID , ControlID , DoorID , EventTime,  "
                               "CardNo  ,  EventType,PhotoFileName, ESDValue  )values ( :EmployeeID , "
                               ":ControlID ,  :DoorID  ,:EventTime , :CardNo, :EventType,:PhotoFileName, "
                               ":ESDValue)"),
                {{"EmployeeID", EmployeeID},
                 {"ControlID", ControlID},
                 {"DoorID", DoorID},
                 {"EventTime", TDataOp::Time(EventTime)},
                 {"CardNo", card},
                 {"EventType", EventType},
                 {"PhotoFileName", PhotoFileName},
                 {"ESDValue", esdValue}});
        }
        return 0;
    } catch (const std::exception &e) {
        // Closing makes the next db() call connect anew; a link lost on the server side could
        // otherwise still count as open and fail each later insert too.
        Disconnect();
        log(TDataOp::Message(e) + QStringLiteral(" HelpContext:0"), "AddOneCardEvent");
        return 8;
    }
}

int TMDEvent::AddOneAlarmEvent(qint32 ControlID, qint32 DoorID, qint32 EventType, TDateTime EventTime,
                               const QString &PhotoFileName)
{
    try {
        QSqlDatabase c = db();
        if (FDBType == 1) {
            // The order of the first two IDs changes here: this method takes ControlID first,
            // InsertAlarmEvent takes DoorID first.
            InsertAlarmEvent(c, DoorID, ControlID, EventTime, EventType, PhotoFileName);
        } else {
            TDataOp::Run(
                c,
                QStringLiteral("   insert into  TAlarm  (ControlID ,  DoorID  ,   EventTime, "
                               "AlarmType,PhotoFileName  )   values (:ControlID  ,:DoorID ,:EventTime , "
                               ":EventType,:PhotoFileName)"),
                {{"ControlID", ControlID},
                 {"DoorID", DoorID},
                 {"EventTime", TDataOp::Time(EventTime)},
                 {"EventType", EventType},
                 {"PhotoFileName", PhotoFileName}});
        }
        return 0;
    } catch (const std::exception &e) {
        // Reconnects on the next call, as in AddOneCardEvent. The alarm itself is not tried again,
        // so the caller must act on the 8 if it is to be stored.
        Disconnect();
        log(TDataOp::Message(e) + QStringLiteral(" HelpContext:0"), "AddOneAlarmEvent");
        return 8;
    }
}
