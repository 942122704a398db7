#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

#include <optional>

#include "foundation/UDataType.h"

class TDBLink;

// The data module of the card event and alarm tables: queries by time window or by card,
// operator notes, deletion of a card event, and the inserts of card events and alarms. It
// works over a connection of its own, so that event queries leave the other modules' result
// sets alone. A failing operation answers its failure value (none, false or 8) and writes a
// "System" entry through the system data module's LogSoftInfo.
//
// A condition (RQury.Where, WSQL) is built by the calling code from fixed column names,
// integers and dates; values typed by an operator go in as named placeholders whose values
// come in Binds. The condition is bracketed so that it cannot widen the time window.
class TMDEvent : public QObject
{
    Q_OBJECT
public:
    // The link settings give the connection (GetDBLink when none is given).
    explicit TMDEvent(QObject *AOwner = nullptr, const TDBLink *Link = nullptr);
    ~TMDEvent() override;

    QSqlDatabase ADOConnectionEvent() const;
    bool Connected() const;
    void Disconnect();

    std::optional<QSqlQuery> GetCardEvent(const RQury &QData, const QVariantMap &Binds = {});
    std::optional<QSqlQuery> GetCardEventPrev(const QString &Card, qint32 EmployeeID);
    std::optional<QSqlQuery> GetAlarmEvent(const RQury &QData, const QVariantMap &Binds = {});
    // Server database only; none on the data file.
    std::optional<QSqlQuery> GetCardEventFirtLast(const QString &WSQL, TDateTime FrmTime, TDateTime ToTime,
                                                  const QVariantMap &Binds = {});

    bool DelEvent(qint32 EventID);
    bool EditEventNote(qint32 UserID, qint32 EventID, const QString &Note, bool isAlarm);
    bool EditAlarmNote(qint32 UserID, qint32 EventID, const QString &Note, bool isAlarm);

    int AddOneCardEvent(quint8 ESD, quint8 ESDResult, const QString &CardNo, qint32 EmployeeID,
                        qint32 ControlID, qint32 DoorID, qint32 EventType, TDateTime EventTime,
                        const QString &PhotoFileName);
    int AddOneAlarmEvent(qint32 ControlID, qint32 DoorID, qint32 EventType, TDateTime EventTime,
                         const QString &PhotoFileName);

    int GetDBType() const { return FDBType; }

private:
    QSqlDatabase db();
    QString columnList() const;
    std::optional<QSqlQuery> query(const QString &sql, const QVariantMap &binds, const char *FunName);
    bool change(const QString &sql, const QVariantMap &binds, const char *FunName);
    void log(const QString &msg, const char *FunName) const;

    QString FConnName;
    int FDBType = 0;
};

// The program-wide event data module (created by the start-up sequence); null until then.
extern TMDEvent *MDEvent;

// The server database's event procedures, one implementation for both engines; each answers
// the new EventID and throws TDataError on failure. "InsertCardEvent" finds the employee by
// the stored card number (0 when no undeleted employee has it).
qint32 InsertCardEvent(const QSqlDatabase &db, qint32 DoorID, qint32 ControlID, const QString &CardNo,
                       TDateTime EventTime, qint32 EventType, const QString &PhotoFileName);
qint32 InsertCardEventESD(const QSqlDatabase &db, qint32 DoorID, qint32 ControlID, const QString &CardNo,
                          TDateTime EventTime, qint32 EventType, const QString &PhotoFileName,
                          qint32 ESDValue);
qint32 InsertAlarmEvent(const QSqlDatabase &db, qint32 DoorID, qint32 ControlID, TDateTime EventTime,
                        qint32 EventType, const QString &PhotoFileName);
