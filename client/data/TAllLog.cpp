/*
 * Writes operation log entries to a text log and to the database, and reads a time window of them
 * back into the list that the class itself is. The AddLog forms all end in DoAddLog, which writes
 * the text log first and the database second. Writing an entry does not put it in the list: QLog
 * fills the list, DeleteLog takes entries out, and ShowInVTV copies it into a table model.
 */
#include "data/TAllLog.h"

#include <QSqlRecord>
#include <QStandardItemModel>

#include "data/TDataSystem.h"
#include "data/TUser.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TFormLang.h"

TAllLog *AllLog = nullptr;

TAllLog::TAllLog(const QString &ExePath, TTXTLog::Clock Now) : FNow(Now)
{
    if (!FNow)
        FNow = [] { return QDateTime::currentDateTime(); };
    // The window is worked out once, here. A program left running past midnight keeps the old day
    // until the caller changes QData.
    const QDate today = FNow().date();
    FQData.FrmTime = DateTimeValue::FromQt(QDateTime(today, QTime(0, 0)));
    FQData.ToTime = DateTimeValue::FromQt(QDateTime(today.addDays(1), QTime(0, 0)).addMSecs(-1000));
    FTXTLog = new TTXTLog(ExePath, Now);
}

TAllLog::~TAllLog()
{
    delete FTXTLog;
}

RLog TAllLog::MakeEntry(const QString &UserCode, const QString &Title, const QString &Msg)
{
    RLog e;
    // A static method cannot reach FNow, so this is the system time; AddLog replaces it with the
    // time of its own clock.
    e.LogTime = DateTimeValue::FromQt(QDateTime::currentDateTime());
    e.UserCode = UserCode;
    e.Title = Title;
    e.Msg = Msg;
    e.Return = true;
    e.save = true;
    return e;
}

bool TAllLog::AddLog(const QString &Title, const QString &Msg, bool Return)
{
    // Before a login CurUser is null, and the entry then carries an empty user code.
    return AddLog(CurUser ? CurUser->Data().UserCode : QString(), Title, Msg, Return);
}

bool TAllLog::AddLog(const QString &UseCode, const QString &Title, const QString &Msg, bool Return)
{
    RLog e = MakeEntry(UseCode, Title, Msg);
    e.Return = Return;
    e.LogTime = DateTimeValue::FromQt(FNow());
    return DoAddLog(e);
}

bool TAllLog::AddLogWM(const QString &Msg)
{
    return AddLog(GetAppLanguage()->GetLanguageStr(28), Msg);
}

bool TAllLog::DoAddLog(const RLog &AData)
{
    // The text file keeps the entry also when the database cannot take it.
    FTXTLog->SaveToLog(AData);
    // The result speaks for the database alone; 0 is its code for success.
    return GetDataSystem()->Log(AData) == 0;
}

bool TAllLog::DeleteLog(const RLog &AData)
{
    if (GetDataSystem()->ClearLog(AData.LogID) != 0)
        return false;
    // An entry that is not listed still counts as deleted, because its row is gone. Entries after
    // the removed one keep the index QLog gave them, so index can then differ from the position.
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i).LogID == AData.LogID) {
            removeAt(i);
            break;
        }
    }
    return true;
}

bool TAllLog::QLog(const RLogSQL &AQData, const QVariantMap &Binds)
{
    clear();
    auto q = GetDataSystem()->GetLogDataSet(AQData, Binds);
    if (!q)
        return true;
    const QSqlRecord rec = q->record();
    // Columns are found once by name, so their order in the query does not matter.
    const int cId = rec.indexOf(QStringLiteral("LogID")), cTime = rec.indexOf(QStringLiteral("LogDateTime")),
              cUser = rec.indexOf(QStringLiteral("UserCode")), cEvent = rec.indexOf(QStringLiteral("Event")),
              cMsg = rec.indexOf(QStringLiteral("Msg")), cResult = rec.indexOf(QStringLiteral("result")),
              cComputer = rec.indexOf(QStringLiteral("Computer"));
    int row = 0;
    while (q->next()) {
        RLog e;
        e.index = row++;
        e.LogID = q->value(cId).toInt();
        e.LogTime = DateTimeValue::FromQt(q->value(cTime).toDateTime());
        e.UserCode = q->value(cUser).toString();
        e.Title = q->value(cEvent).toString();
        e.Msg = q->value(cMsg).toString();
        e.Return = q->value(cResult).toBool();
        e.Computer = q->value(cComputer).toString();
        append(e);
    }
    if (row > 0)
        FQData.RecNum = row;
    return true;
}

void TAllLog::ShowInVTV(QStandardItemModel *VTV) const
{
    if (!VTV)
        return;
    // In Qt this also drops the header labels, so a caller that wants headings has to set them
    // after this call.
    VTV->clear();
    for (const RLog &e : *this) {
        auto *item =
            new QStandardItem(DateTimeValue::ToQt(e.LogTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        item->setData(e.LogID, Qt::UserRole);
        item->setEditable(false);
        VTV->appendRow(
            {item, new QStandardItem(e.UserCode), new QStandardItem(e.Title), new QStandardItem(e.Msg)});
    }
}
