// The card event query list.
#include "access/TAllCardEvent.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "access/TAllEmployee.h"
#include "controllers/TAllArea.h"
#include "controllers/TAllDept.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TJobManage.h"
#include "data/TAllUser.h"
#include "data/TDataOp.h"
#include "data/TEventType.h"
#include "data/TMDEvent.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TVirtualStringTree.h"

// Runs event queries through the event data module and turns each row into a display record, its
// ids looked up in the program-wide managers. QCardEvent and QCardEventPrev both empty the held
// list first and share ReadCardEventRow, but only QCardEvent refills the list, which ShowInVTV
// then adds to a tree model. Deletion is split: DeleteCardEvent asks and drops the list entry,
// while DeleteEvent goes to the data module. The note editors also go straight to the module and
// leave the held rows as they were.
TAllCardEvent *AllCardEvent = nullptr;

std::function<void(qint32, qint32)> TAllCardEvent::OnLoading;
std::function<void()> TAllCardEvent::OnLoadingClose;

namespace {
// The test is strictly greater: 5000 rows report no progress, 5001 do.
constexpr int kProgressAbove = 5000;
}

TAllCardEvent::TAllCardEvent(TMDEvent *Event) : FEvent(Event)
{
    const QDate today = QDate::currentDate();
    QData.FrmTime = DateTimeValue::FromDate(today);
    // The value counts in days and a day has 86400 seconds, so this ends the range at 23:59:59
    // today, not at the next midnight.
    QData.ToTime = DateTimeValue::FromDate(today.addDays(1)) - 1.0 / 86400.0;
}

// Resolved on every call, so an MDEvent set after construction is still picked up. The result can
// be null, and each caller tests it.
TMDEvent *TAllCardEvent::ev() const
{
    return FEvent ? FEvent : MDEvent;
}

REventQury TAllCardEvent::ReadCardEventRow(int index, const QSqlRecord &rec)
{
    // A column missing from the record yields an invalid QVariant, which reads as 0 or an empty
    // string.
    auto v = [&](const char *name) { return rec.value(QLatin1String(name)); };
    REventQury r;
    r.index = index;
    r.IsAlarm = false;
    r.EventID = v("EventID").toInt();
    r.Event.EventTime = TDataOp::TimeOf(v("EventTime"));
    r.Event.EventType = quint8(v("EventType").toInt());
    r.Control.ControlID = v("ControlID").toInt();
    r.Door.DoorID = v("DoorID").toInt();
    r.Emp.EmployeeID = v("EmployeeID").toInt();
    r.PhotoFileName = v("PhotoFileName").toString();
    const QString card = v("CardNo").toString();
    // When the conversion gives no value, the card number stays as stored.
    r.Event.Card = GetConfig()->MastInputCard(card).value_or(card);
    if (GetConfig()->OEMConfig().UseESD) {
        // Two bytes share one column: 0x0102 gives ESD 1 and ESDResult 2.
        const qint32 esd = v("ESDValue").toInt();
        r.ESD = quint8((esd >> 8) & 0xFF);
        r.ESDResult = esd & 0xFF;
        r.Event.ESDResult = quint8(esd & 0xFF);
    }
    r.EventType = GetEventType()->ForEvent(r.Event.EventType, false);
    if (GetConfig()->FormShow().EvenNote) {
        REventNote &n = r.Event.EventNote;
        n.UserID = v("UserID").toInt();
        n.NoteTime = TDataOp::TimeOf(v("ArformTime"));
        n.Note = v("Note").toString();
        n.EventID = r.EventID;
        n.IsAlarm = false;
        if (AllUser)
            AllUser->GetUserName(n.UserID, n.UserName);
    }
    const TKVControl *c = AllKVControl ? AllKVControl->GetControlByID(r.Control.ControlID) : nullptr;
    if (c) {
        r.Control = c->Data();
        if (AllArea)
            r.AreaStr = AllArea->AreaPath(r.Control.AreaID);
    } else {
        // Id 0 marks an unresolved controller; the door, employee, department and job below follow
        // the same rule.
        r.Control.ControlID = 0;
    }
    const TDoor *d = AllDoor ? AllDoor->GetDoorByID(r.Door.DoorID) : nullptr;
    if (d) {
        r.Door = d->Data();
        r.Event.Door = quint8(d->Data().Address);
    } else {
        r.Door.DoorID = 0;
    }
    const TEmployee *e = AllEmployee ? AllEmployee->GetEmployeeByIndex(r.Emp.EmployeeID) : nullptr;
    if (e) {
        r.Emp = e->Emp();
        // Department and job come through the employee's record, not the event row, so they are
        // the ones held now, not those at the time of the event.
        r.Dept = GetAllDept()->GetData(r.Emp.DeptID);
        r.Job = GetJobManage()->GetJobDataByID(r.Emp.JobID);
    } else {
        r.Emp.EmployeeID = 0;
        r.Dept.DeptID = 0;
        r.Job.ID = 0;
    }
    return r;
}

bool TAllCardEvent::QCardEvent(const RQury &AQData)
{
    FItems.clear();
    // Kept even when the query fails; RecNum is set only on success.
    QData = AQData;
    if (!ev())
        return false;
    std::optional<QSqlQuery> q;
    try {
        q = ev()->GetCardEvent(AQData);
    } catch (const std::exception &) {
        q.reset();
    }
    if (!q)
        return false; // the module logged its failure: not an empty day
    // The raw rows first (the count is known only then), then each resolved through the
    // managers, with progress for long results.
    QList<QSqlRecord> raw;
    while (q->next())
        raw.append(q->record());
    const qint32 n = qint32(raw.size());
    const bool progress = n > kProgressAbove && OnLoading;
    FItems.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        FItems.append(ReadCardEventRow(i, raw.at(i)));
        if (progress)
            OnLoading(i + 1, n);
    }
    if (progress && OnLoadingClose)
        OnLoadingClose();
    QData.RecNum = n;
    return true;
}

bool TAllCardEvent::QCardEventPrev(const QString &Card, qint32 EmployeeID, REventQury &Value)
{
    FItems.clear();
    if (!ev())
        return false;
    auto q = ev()->GetCardEventPrev(Card, EmployeeID);
    if (!q || !q->next())
        return false;
    // With rows A, B the result is B; with A alone it is A. Value is written only on success.
    REventQury first = ReadCardEventRow(0, q->record());
    if (q->next())
        first = ReadCardEventRow(0, q->record());
    Value = first;
    return true;
}

bool TAllCardEvent::DeleteCardEvent(const REventQury &AData)
{
    const QString kind = GetAppLanguage()->LanguageStr(QStringLiteral("DeleteCardEvent"), QStringLiteral("刷卡记录"));
    if (!GetAppLanguage()->AskToDelete(kind, AData.Event.Card))
        return false;
    // The index is the row's position at query time, so it does not shift when earlier entries are
    // removed. Both fields must match.
    for (qsizetype i = 0; i < FItems.size(); ++i)
        if (FItems[i].EventID == AData.EventID && FItems[i].index == AData.index) {
            FItems.removeAt(i);
            break;
        }
    return true;
}

bool TAllCardEvent::DeleteEvent(const REventQury &AData)
{
    return ev() && ev()->DelEvent(AData.EventID);
}

bool TAllCardEvent::EditEventNote(const REventNote &n)
{
    return ev() && ev()->EditEventNote(n.UserID, n.EventID, n.Note, n.IsAlarm);
}

bool TAllCardEvent::EditAlarmNote(const REventNote &n)
{
    return ev() && ev()->EditAlarmNote(n.UserID, n.EventID, n.Note, n.IsAlarm);
}

void TAllCardEvent::ShowInVTV(TVTVModel *VTV) const
{
    if (!VTV)
        return;
    VTV->BeginUpdate();
    VTV->Clear();
    for (const REventQury &r : FItems)
        VTV->AddChild(nullptr, r);
    VTV->EndUpdate();
}
