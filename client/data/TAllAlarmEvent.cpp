// The alarm query list: the query, the fill of each row, removal and the grid rows.
#include "data/TAllAlarmEvent.h"

#include <QStandardItemModel>

#include "data/IDevLookup.h"
#include "data/TAllUser.h"
#include "data/TDataOp.h"
#include "data/TEventType.h"
#include "data/TMDEvent.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObject.h"

TAllAlarmEvent *AllAlarmEvent = nullptr;

TAllAlarmEvent::TAllAlarmEvent(TMDEvent *Events, IDevLookup *Lookup) : FEvents(Events), FLookup(Lookup)
{
    const TDateTime today = DateTimeValue::Today();
    FQData.FrmTime = today;
    FQData.ToTime = today + 1.0 - 1.0 / 86400.0; // the start of tomorrow minus one second
}

bool TAllAlarmEvent::QAlarmEvent(const RQury &AQData, const QVariantMap &Binds)
{
    clear();
    FQData = AQData;
    TMDEvent *events = FEvents ? FEvents : MDEvent;
    IDevLookup *look = FLookup ? FLookup : GetDevLookup();
    auto q = events ? events->GetAlarmEvent(FQData, Binds) : std::nullopt;
    if (!q)
        return true;
    const bool notes = GetConfig()->FormShow().EvenNote;
    while (q->next()) {
        RAlarmQury r;
        r.index = int(size());
        r.EventID = TDataOp::Field(*q, QStringLiteral("EventID")).toInt();
        r.IsAlarm = true;
        r.Alarm.EventTime = TDataOp::TimeOf(TDataOp::Field(*q, QStringLiteral("EventTime")));
        r.Alarm.Reader = 0;
        r.Alarm.Door = 0;
        r.Control.ControlID = TDataOp::Field(*q, QStringLiteral("ControlID")).toInt();
        r.Door.DoorID = TDataOp::Field(*q, QStringLiteral("DoorID")).toInt();
        r.Alarm.EventType = quint8(TDataOp::Field(*q, QStringLiteral("AlarmType")).toInt());
        r.PhotoFileName = TDataOp::Field(*q, QStringLiteral("PhotoFileName")).toString();
        r.EventType = GetEventType()->ForEvent(r.Alarm.EventType, true);
        if (notes) {
            REventNote &n = r.Alarm.EventNote;
            n.UserID = TDataOp::Field(*q, QStringLiteral("UserID")).toInt();
            n.NoteTime = TDataOp::TimeOf(TDataOp::Field(*q, QStringLiteral("ArformTime")));
            n.Note = TDataOp::Field(*q, QStringLiteral("Note")).toString();
            n.EventID = r.EventID;
            n.IsAlarm = true;
            if (AllUser)
                AllUser->GetUserName(n.UserID, n.UserName);
        }
        if (const RControl *c = look->GetControlByID(r.Control.ControlID)) {
            r.Control = *c;
            r.AreaStr = look->AreaPath(c->AreaID);
        } else {
            r.Control.ControlID = 0;
        }
        if (const RDoor *d = look->GetDoorByID(r.Door.DoorID)) {
            r.Door = *d;
            r.Alarm.Door = quint8(d->Address);
        } else {
            r.Door.DoorID = 0;
        }
        append(r);
    }
    FQData.RecNum = int(size());
    return true;
}

bool TAllAlarmEvent::DeleteAlarmEvent(const RAlarmQury &AData)
{
    TFormLang *lang = GetAppLanguage();
    if (!lang->AskToDelete(lang->GetLanguageStr(34), AData.VideoFile1))
        return false;
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i).EventID == AData.EventID) {
            removeAt(i);
            break;
        }
    }
    return true;
}

void TAllAlarmEvent::ShowInVTV(QStandardItemModel *VTV) const
{
    if (!VTV)
        return;
    VTV->clear();
    for (qsizetype i = 0; i < size(); ++i) {
        const RAlarmQury &r = at(i);
        auto *time = new QStandardItem(GetPublicObject()->FormtDateTime(r.Alarm.EventTime));
        time->setData(r.EventID, Qt::UserRole);
        time->setData(int(i), Qt::UserRole + 1);
        time->setEditable(false);
        VTV->appendRow({time, new QStandardItem(r.Control.ControlName),
                        new QStandardItem(IDevLookup::GetGataName(r.Control.ControlType, 0, r.Door.DoorName)),
                        new QStandardItem(r.EventType.EventCH), new QStandardItem(r.AreaStr)});
    }
}
