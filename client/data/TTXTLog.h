#pragma once

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QString>

#include <functional>

#include "foundation/UDataType.h"

class QTimer;

// The daily text log: "Log/<short date>.txt" below the program folder, one line per entry in
// code page 936, each ended by CR LF. A 5 s timer moves to the new day's file after midnight.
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
    // The timer's check: on a new day closes the file and opens the new day's.
    void CheckDay();

    QDate lastDate() const { return FlastDate; }
    QTimer *Timer2() const { return FTimer2; }

private:
    void openFile();

    QFile F;
    QString ExePath;
    QTimer *FTimer2 = nullptr;
    QDate FlastDate;
    Clock FNow;
};
