#pragma once

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QString>

#include <functional>
#include <mutex>

#include "foundation/UDataType.h"

class QTimer;

// The daily text log: "log/<short date>.txt" below the program folder (the folder the video
// library writes its logs into too), one line per entry in
// code page 936, each ended by CR LF. A 5 s timer moves to the new day's file after midnight.
// The operation log writes each of its entries here too, so an entry the database refused is
// still on record.
class TTXTLog : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // ExePath: the program folder when empty. Clock: the current time (tests set their own).
    explicit TTXTLog(const QString &ExePath = QString(), Clock Now = Clock(), QObject *parent = nullptr);
    ~TTXTLog() override;

    // Appends the current date and time (system format), a blank and logMst; errors are
    // ignored.
    void SaveToLog(const QString &logMst);
    // ":" Title " " Msg " " True/False, with every line break turned into "-".
    void SaveToLog(const RLog &AData);

    // The file of a day.
    QString FileName(const QDate &day) const;
    // The day and the time as the file name and the lines show them: the system's short format,
    // or the ISO form ("2026-05-31", "2026-05-31 23:59:58") under the C locale, whose English
    // month names would otherwise name the files.
    static QString DateText(const QDate &day);
    static QString DateTimeText(const QDateTime &time);
    // The timer's check: on a new day closes the file and opens the new day's.
    void CheckDay();

    QDate lastDate() const { return FlastDate; }
    QTimer *Timer2() const { return FTimer2; }

private:
    void openFile();

    std::mutex FLock; // lines may come from the debug queue's drain as well as the UI thread
    QFile F;
    QString ExePath;
    QTimer *FTimer2 = nullptr;
    QDate FlastDate;
    Clock FNow;
};
