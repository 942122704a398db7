/*
 * Appends log lines in code page 936 to one text file per day. The constructor opens the current
 * day's file and starts a timer, whose CheckDay opens another once FNow gives a date other than
 * FlastDate. Changing the file and writing a line take the same lock, so a line never meets a
 * half-changed file.
 */
#include "data/TTXTLog.h"

#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include "platform/CodePage936.h"
#include "platform/ProgramPath.h"

TTXTLog::TTXTLog(const QString &AExePath, Clock Now, QObject *parent)
    : QObject(parent), ExePath(AExePath.isEmpty() ? ProgramPath::Folder() : AExePath), FNow(std::move(Now))
{
    if (!ExePath.endsWith(u'/'))
        ExePath += u'/';
    // The clock has to be set before openFile, which takes the file's date from it.
    if (!FNow)
        FNow = [] { return QDateTime::currentDateTime(); };
    openFile();
    FTimer2 = new QTimer(this);
    FTimer2->setInterval(5000);
    connect(FTimer2, &QTimer::timeout, this, &TTXTLog::CheckDay);
    FTimer2->start();
}

TTXTLog::~TTXTLog()
{
    FTimer2->stop();
    F.close();
}

QString TTXTLog::DateText(const QDate &day)
{
    const QLocale loc = QLocale::system();
    if (loc.language() == QLocale::C)
        return day.toString(Qt::ISODate);
    return loc.toString(day, QLocale::ShortFormat);
}

QString TTXTLog::DateTimeText(const QDateTime &time)
{
    const QLocale loc = QLocale::system();
    if (loc.language() == QLocale::C)
        return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return loc.toString(time, QLocale::ShortFormat);
}

QString TTXTLog::FileName(const QDate &day) const
{
    // The short date may hold separators (year/month/day), which then make sub-folders.
    return ProgramPath::Resolve(ExePath + QStringLiteral("log/") + DateText(day) + QStringLiteral(".txt"));
}

void TTXTLog::openFile()
{
    // FLock is not recursive: a caller of openFile or SaveToLog must not hold it.
    std::lock_guard<std::mutex> lock(FLock);
    const QDate today = FNow().date();
    F.close();
    const QString name = FileName(today);
    // The folder is taken from the whole name, since a date such as 2026/05/31 needs log/2026/05.
    ProgramPath::MakeFolder(QFileInfo(name).absolutePath());
    F.setFileName(name);
    F.open(QIODevice::WriteOnly | QIODevice::Append);
    FlastDate = today;
}

void TTXTLog::CheckDay()
{
    if (FNow().date() != FlastDate)
        openFile();
}

void TTXTLog::SaveToLog(const QString &logMst)
{
    std::lock_guard<std::mutex> lock(FLock);
    // After a failed open the line is dropped here.
    if (!F.isOpen())
        return;
    const QString line = DateTimeText(FNow()) + u' ' + logMst + QStringLiteral("\r\n");
    F.write(CodePage936::encode(line));
    F.flush();
}

void TTXTLog::SaveToLog(const RLog &AData)
{
    QString text = u':' + AData.Title.trimmed() + u' ' + AData.Msg.trimmed() + u' ' +
                   (AData.Return ? QStringLiteral("True") : QStringLiteral("False"));
    // A CR LF inside the message becomes "--", so the entry stays on one line.
    text.replace(u'\n', u'-');
    text.replace(u'\r', u'-');
    SaveToLog(text);
}
