// The dispatcher's last-event load and replay, an event's text and its snapshot picture.
#include "data/TEventDsp.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include "data/IDevLookup.h"
#include "data/TDataOp.h"
#include "data/TEventLiveGet.h"
#include "data/TEventType.h"
#include "data/TMDCard.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TImage.h"
#include "foundation/TPublicFunUI.h"
#include "foundation/TPublicObject.h"

REventDsp TEventDsp::lastEventFromRow(const QSqlRecord &q, int row, bool tellEmployee)
{
    IDevLookup *lookup = FLookup ? FLookup : GetDevLookup();
    REventDsp r;
    r.index = row;
    r.Emp.EmployeeID = q.value(0).toInt();
    r.EventID = q.value(1).toInt();
    r.Event.EventTime = TDataOp::TimeOf(q.value(2));
    r.Event.Card = q.value(3).toString();
    r.Control.ControlID = q.value(4).toInt();
    r.Door.DoorID = q.value(5).toInt();
    r.Event.EventType = quint8(q.value(6).toInt());
    r.EventType = GetEventType()->ForEvent(r.Event.EventType, false);
    if (const RControl *c = lookup->GetControlByID(r.Control.ControlID))
        r.Control = *c;
    else
        r.Control.ControlID = 0;
    if (const RDoor *d = lookup->GetDoorByID(r.Door.DoorID)) {
        r.Door = *d;
        r.Event.Door = quint8(d->Address);
    } else {
        r.Door.DoorID = 0;
    }
    if (const REmployee *e = lookup->GetEmployeeByIndex(r.Emp.EmployeeID)) {
        r.Emp = *e;
        if (tellEmployee || TEventType::CheckEventIn(r.Event.EventType) ||
            TEventType::CheckEventOut(r.Event.EventType))
            lookup->SetLastEventDsp(e->EmployeeID, r);
    } else {
        r.Emp.EmployeeID = 0;
    }
    return r;
}

void TEventDsp::InitLastEventData()
{
    FLastEvent = REventDsp();
    FLastEvent.EventID = 0;
    const TConfig *config = GetConfig();
    if (config->RunConfig().LargeImage)
        return;
    FLastList.clear();
    TMDCard *card = FCard ? FCard : GetMDCard();
    auto q = card->GetEmpLastEventDataSet();
    if (!q)
        return;
    // The rows are read first: the progress needs their count.
    QList<QSqlRecord> rows;
    while (q->next())
        rows.append(q->record());
    q.reset();
    const bool tellAll = !config->OEMConfig().PYCTO;
    const std::shared_ptr<RShared> s = FShared;
    // A last event written after the poller's starting point is the poller's to show: replayed
    // too, it would be shown twice.
    const std::optional<qint32> upTo = TEventLiveGet::PendingStartingPoint();
    for (qsizetype i = 0; i < rows.size() && !isexit; ++i) {
        if (upTo && rows[i].value(1).toInt() > *upTo)
            continue;
        const REventDsp r = lastEventFromRow(rows[i], int(i), tellAll);
        FLastList.append(r);
        FLastEvent = r;
        if (OnLoadingDspEvent)
            OnLoadingDspEvent(qint32(i + 1), qint32(rows.size()));
        if (!s->Owner)
            return; // freed by the progress handler
    }
}

void TEventDsp::DspLastEvent()
{
    const std::shared_ptr<RShared> s = FShared;
    const QList<REventDsp> list = FLastList;
    for (qsizetype i = 0; i < list.size() && !isexit; ++i) {
        const REventDsp &r = list[i];
        if (r.EventID == 0)
            continue;
        qCDebug(lcEventsShown, "replayed %d", int(r.EventID));
        // Copies, as in the dispatch: a handler may change the slots or free the dispatcher.
        const TDspEvent map = OnEventMap, ev = OnEvent, ev2 = OnEvent2, emp = OnEventEmployee, wm = OnEventWM,
                        main = OnEventMain;
        const TOnLoadingDspEvent loading = OnLoadingDspEvent;
        for (const auto &call : std::initializer_list<std::function<void()>>{
                 [&] { if (map) map(r); }, [&] { if (ev) ev(r); }, [&] { if (ev2) ev2(r); },
                 [&] { if (emp) emp(r); }, [&] { if (loading) loading(qint32(i), qint32(list.size())); },
                 [&] { if (wm) wm(r); }, [&] { if (main) main(r); }}) {
            call();
            if (!s->Owner)
                return;
        }
    }
    FCanExit = true;
}

QString TEventDsp::GetEventString(const REventDsp &AData)
{
    TFormLang *lang = GetAppLanguage();
    QString out;
    const auto line = [&](int pair, const QString &value) {
        out += QChar(13) + lang->GetLanguageStr(pair) + u':' + value + QChar(13);
    };
    const QString place =
        IDevLookup::GetGataName(AData.Control.ControlType, AData.Door.Address, AData.Door.DoorName);
    if (AData.IsAlarm) {
        line(38, GetPublicObject()->FormtDateTime(AData.Alarm.EventTime));
    } else {
        if (AData.Emp.EmployeeID > 0) {
            line(35, AData.Emp.EmployeeCode);
            line(36, AData.Emp.EmployeeName);
        }
        line(37, AData.Event.Card);
        line(38, GetPublicObject()->FormtDateTime(AData.Event.EventTime));
    }
    line(39, AData.Control.ControlName);
    line(40, place);
    line(41, AData.EventType.EventCH);
    return out;
}

void TEventDsp::ShowvideoImage(TImage *AImage, const REventDsp &AData)
{
    if (!AImage || AData.PhotoFileName.isEmpty())
        return;
    const QString full =
        TPublicObject::GetPhotofullFileName(GetConfig()->RunConfig().PhotoFileDir, AData.PhotoFileName) +
        QStringLiteral(".jpg");
    const QString prefix = AData.PhotoFileName.left(14);
    AImage->Picture().Clear();
    AImage->PictureChanged();
    AImage->setToolTip(QString());
    const QDir folder = QFileInfo(full).dir();
    if (full == QStringLiteral(".jpg") || !folder.exists())
        return;
    const QStringList names = folder.entryList({prefix + u'*'}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        // Exactly ".jpg": a ".JPG" file is passed over.
        if (!name.startsWith(prefix) || !name.endsWith(QStringLiteral(".jpg"), Qt::CaseSensitive))
            continue;
        const QString path = folder.filePath(name);
        if (QFileInfo::exists(path)) {
            TPublicFunUI::ShowImage(AImage, path);
            AImage->setToolTip(path);
            return;
        }
    }
}
