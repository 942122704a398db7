#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include "data/TTXTLog.h"
#include "foundation/UDataType.h"

class QStandardItemModel;

// The operation log: entries written to table TLog through the system data module, a time
// window of them read back, and the daily text log.
class TAllLog : public QList<RLog>
{
public:
    // SQLWhere empty, the window today 00:00:00 to 23:59:59; creates the text log.
    explicit TAllLog(const QString &ExePath = QString(), TTXTLog::Clock Now = TTXTLog::Clock());
    ~TAllLog();
    TAllLog(const TAllLog &) = delete;
    TAllLog &operator=(const TAllLog &) = delete;

    // An entry of now by the logged-in operator (or UseCode) with the outcome of what it
    // records (Return: true done, false failed); false when the data module could not write it.
    bool AddLog(const QString &Title, const QString &Msg, bool Return = true);
    bool AddLog(const QString &UseCode, const QString &Title, const QString &Msg, bool Return);
    bool AddLog(const QString &UseCode, const QString &Title, const QString &Msg)
    {
        return AddLog(UseCode, Title, Msg, true);
    }
    // An entry titled "巡更".
    bool AddLogWM(const QString &Msg);
    bool DoAddLog(const RLog &AData);
    // Deletes the row; on success the entry also leaves the list.
    bool DeleteLog(const RLog &AData);
    // Replaces the list with the rows of AQData's window and condition (values of the
    // condition through Binds); RecNum of QData becomes the row count when there are rows.
    bool QLog(const RLogSQL &AQData, const QVariantMap &Binds = {});
    // One row per entry holding its LogID (Qt::UserRole).
    void ShowInVTV(QStandardItemModel *VTV) const;

    RLogSQL &QData() { return FQData; }
    TTXTLog *TXTLog() const { return FTXTLog; }

    // An entry as AddLog makes it.
    static RLog MakeEntry(const QString &UserCode, const QString &Title, const QString &Msg);

private:
    RLogSQL FQData;
    TTXTLog *FTXTLog = nullptr;
    TTXTLog::Clock FNow;
};

// The program-wide operation log (created by the start-up sequence before the login).
extern TAllLog *AllLog;
