#include "foundation/TPublicFun.h"

#include "foundation/TLangType.h"

#include "foundation/DateTimeValue.h"
#include "foundation/WindowByExe.h"
#include "platform/ProgramPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QLoggingCategory>
#include <mutex>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcPublicFun, "velmora.publicfun")

namespace {

constexpr double kEndOfDay = 86399.0 / 86400.0;

void range(TDateTime &F, TDateTime &T, const QDate &from, const QDate &to)
{
    F = DateTimeValue::FromDate(from);
    T = DateTimeValue::FromDate(to) + kEndOfDay;
}

QDate monthStart(const QDate &d)
{
    return QDate(d.year(), d.month(), 1);
}

QDate monthEnd(const QDate &d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

QDate sundayOf(const QDate &d)
{
    return d.addDays(-(d.dayOfWeek() % 7));
}

QDate quarterStart(const QDate &d)
{
    return QDate(d.year(), (d.month() - 1) / 3 * 3 + 1, 1);
}

quint64 cardValue(const QString &text)
{
    bool ok = false;
    const quint64 v = text.trimmed().toULongLong(&ok, 10);
    return ok ? v : 0;
}

QString formatOneDecimal(double AValue)
{
    QString s = QString::number(std::round(AValue * 10) / 10, 'f', 1);
    if (s.endsWith(QLatin1String(".0")))
        s.chop(2);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    return s == QLatin1String("0") ? QString() : s;
}

} // namespace

TPublicFun::TPublicFun()
{
    GetExePath();
    GetSoftFileInof(fVerSionInfo);
}

QString TPublicFun::GetExePath()
{
    FExepath = ProgramPath::Folder();
    return FExepath;
}

QString TPublicFun::GetFullFileName(const QString &fileName) const
{
    QString f = fileName;
    f.replace('\\', '/');
    if (QDir::isAbsolutePath(f))
        return fileName;
    return ProgramPath::Folder() + fileName;
}

QString TPublicFun::FileSetCopy(const QString &fileName, const QString &LPath) const
{
    QString source = fileName;
    source.replace('\\', '/');
    if (QDir::isRelativePath(source))
        source = ProgramPath::Folder() + source;
    source = ProgramPath::Resolve(source);
    if (!QFileInfo(source).isFile())
        return QString();
    QString rel = LPath;
    rel.replace('\\', '/');
    const QString folder = ProgramPath::File(rel);
    if (!ProgramPath::MakeFolder(folder))
        return QString();
    const QString target = ProgramPath::Resolve(folder + '/' + QFileInfo(source).fileName());
    if (QFileInfo(target).absoluteFilePath() != QFileInfo(source).absoluteFilePath() &&
        !QFile::exists(target)) {
        if (!QFile::copy(source, target)) {
            qCWarning(lcPublicFun) << "cannot copy" << source << "to" << target;
            return QString();
        }
    }
    return QDir(ProgramPath::Folder()).relativeFilePath(target);
}

bool TPublicFun::IsFileInUse(const QString &fileName)
{
    const QString path = ProgramPath::Resolve(fileName);
    if (!QFileInfo::exists(path))
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return true;
    // Another holder of an exclusive or shared lock counts as use.
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return busy;
}

namespace {
// Language 0, the Chinese console, writes every date and time in one form, "2026-12-19 14:14:41";
// other languages take the system's short forms.
bool ChineseForms()
{
    return GetLangType()->DefaultLang() == 0;
}
const QString kChineseDate = QStringLiteral("yyyy-MM-dd");
const QString kChineseTime = QStringLiteral("HH:mm:ss");
} // namespace

QString TPublicFun::GetSoftFileDateTime() const
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDateTime at = QFileInfo(exe).lastModified();
    return ChineseForms() ? at.toString(kChineseDate + u' ' + kChineseTime)
                          : QLocale::system().toString(at, QLocale::ShortFormat);
}

bool TPublicFun::GetSoftFileInof(TFileVersionInfo &info) const
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (exe.isEmpty())
        return false;
    info.OriginalFilename = QFileInfo(exe).fileName();
    info.InternalName = QCoreApplication::applicationName();
    info.ProductName = QCoreApplication::applicationName();
    info.CompanyName = QCoreApplication::organizationName();
    info.FileVersion = QCoreApplication::applicationVersion();
    info.ProductVersion = QCoreApplication::applicationVersion();
    info.LocalPort = QStringLiteral("66500");
    return true;
}

qint32 TPublicFun::StrToIntX(const QString &str, qint32 defaultValue)
{
    bool ok = false;
    const int v = str.trimmed().toInt(&ok);
    return ok ? v : defaultValue;
}

qint32 TPublicFun::CompareValue(const QString &A, const QString &B)
{
    return A.compare(B, Qt::CaseInsensitive);
}

qint32 TPublicFun::CompareTime(TDateTime FrmTime, TDateTime ToTime)
{
    return FrmTime == ToTime ? 0 : (FrmTime > ToTime ? 1 : -1);
}

qint32 TPublicFun::CompareCardValue(const QString &A, const QString &B)
{
    const quint64 a = cardValue(A);
    const quint64 b = cardValue(B);
    return a == b ? 0 : (a > b ? 1 : -1);
}

QString TPublicFun::FormatKQValue(double AValue)
{
    return AValue > 0 ? formatOneDecimal(AValue) : QString();
}

QString TPublicFun::FormatKQValueX(double AValue)
{
    if (!(AValue > 0))
        return QStringLiteral("0");
    const QString s = formatOneDecimal(AValue);
    return s.isEmpty() ? QStringLiteral("0") : s;
}

TColor TPublicFun::GetColorMoreB(TColor Value)
{
    const quint32 v = quint32(Value);
    const quint32 r = ((v & 0xFF) + 156) & 0xFF;
    const quint32 g = (((v >> 8) & 0xFF) + 156) & 0xFF;
    const quint32 b = (((v >> 16) & 0xFF) + 156) & 0xFF;
    return TColor(r | (g << 8) | (b << 16));
}

QString TPublicFun::DateStr(TDateTime Value)
{
    const QDate d = DateTimeValue::ToQt(Value).date();
    return ChineseForms() ? d.toString(kChineseDate) : QLocale::system().toString(d, QLocale::ShortFormat);
}

QString TPublicFun::TimeStr(TDateTime Value)
{
    const QTime t = DateTimeValue::ToQt(Value).time();
    return ChineseForms() ? t.toString(kChineseTime) : QLocale::system().toString(t, QLocale::LongFormat);
}

QString TPublicFun::GetDateTime(TDateTime Value)
{
    return DateStr(Value) + ' ' + TimeStr(Value);
}

TDateTime TPublicFun::GetDateTime(const QString &str, TDateTime Default)
{
    const QString t = str.trimmed();
    if (t.isEmpty())
        return Default;
    const QLocale loc = QLocale::system();
    QDateTime dt = QDateTime::fromString(t, kChineseDate + u' ' + kChineseTime);
    if (!dt.isValid())
        dt = loc.toDateTime(t, QLocale::ShortFormat);
    if (!dt.isValid())
        dt = loc.toDateTime(t,
                            loc.dateFormat(QLocale::ShortFormat) + ' ' + loc.timeFormat(QLocale::LongFormat));
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = loc.toDate(t, QLocale::ShortFormat);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt.isValid() ? DateTimeValue::FromQt(dt) : Default;
}

TDateTime TPublicFun::GetDateTime(int Year, int month, int day)
{
    const QDate d(Year, month, day);
    if (d.isValid())
        return DateTimeValue::FromDate(d);
    qCWarning(lcPublicFun).nospace() << "date " << Year << '-' << month << '-' << day
                                     << " is not valid; the current date and time is used";
    return DateTimeValue::Now();
}

bool TPublicFun::GetDateTimeX(TDateTime &ADateTime, int EndYear, int EndMonth, int EndDay, int EndHour,
                              int EndMinute, int EndSecond)
{
    const QDate d(2000 + EndYear, EndMonth, EndDay);
    const QTime t(EndHour, EndMinute, EndSecond);
    if (!d.isValid() || !t.isValid())
        return false;
    ADateTime = DateTimeValue::FromQt(QDateTime(d, t));
    return true;
}

QString TPublicFun::GetDateCharStr(TDateTime ADate)
{
    const QDate d = DateTimeValue::ToQt(ADate).date();
    return QString::number(d.year()) + QStringLiteral("%1%2")
                                           .arg(d.month(), 2, 10, QLatin1Char('0'))
                                           .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString TPublicFun::GetTimeCharStr(TDateTime AValue)
{
    return DateTimeValue::ToQt(AValue).time().toString(QStringLiteral("HH:mm"));
}

QString TPublicFun::GetTimeCharStr(qint32 AValue)
{
    return AValue >= 0 && AValue <= 9 ? QStringLiteral("0") + QString::number(AValue)
                                      : QString::number(AValue);
}

bool TPublicFun::SetDate(int index, TDateTime &FrmDate, TDateTime &ToDate)
{
    return SetDate(index, FrmDate, ToDate, QDate::currentDate());
}

bool TPublicFun::SetDate(int index, TDateTime &FrmDate, TDateTime &ToDate, const QDate &today)
{
    using Op = void (*)(TDateTime &, TDateTime &, const QDate &);
    static const Op ops[] = {MyToYesterday, MyToDay,      MyLastWeek,  MyToWeek,    MyLastMonth, MyToMonth,
                             MyNextMonth,   MyToTomorrow, Thisquarter, Nextquarter, ThisYear,    NextYear};
    if (index < 0 || index >= int(std::size(ops)))
        return false;
    ops[index](FrmDate, ToDate, today);
    return true;
}

void TPublicFun::MyToYesterday(TDateTime &F, TDateTime &T, const QDate &today)
{
    range(F, T, today.addDays(-1), today.addDays(-1));
}

void TPublicFun::MyToDay(TDateTime &F, TDateTime &T, const QDate &today)
{
    range(F, T, today, today);
}

void TPublicFun::MyLastWeek(TDateTime &F, TDateTime &T, const QDate &today)
{
    const QDate sunday = sundayOf(today).addDays(-7);
    range(F, T, sunday, sunday.addDays(6));
}

void TPublicFun::MyToWeek(TDateTime &F, TDateTime &T, const QDate &today)
{
    const QDate sunday = sundayOf(today);
    range(F, T, sunday, sunday.addDays(6));
}

void TPublicFun::MyLastMonth(TDateTime &F, TDateTime &T, const QDate &today)
{
    const QDate d = monthStart(today).addMonths(-1);
    range(F, T, d, monthEnd(d));
}

void TPublicFun::MyToMonth(TDateTime &F, TDateTime &T, const QDate &today)
{
    range(F, T, monthStart(today), monthEnd(today));
}

void TPublicFun::MyNextMonth(TDateTime &F, TDateTime &T, const QDate &today)
{
    const QDate d = monthStart(today).addMonths(1);
    range(F, T, d, monthEnd(d));
}

void TPublicFun::MyToTomorrow(TDateTime &F, TDateTime &T, const QDate &today)
{
    range(F, T, today.addDays(1), today.addDays(1));
}

void TPublicFun::Thisquarter(TDateTime &F, TDateTime &T, const QDate &today)
{
    const QDate q = quarterStart(today);
    range(F, T, q, monthEnd(q.addMonths(2)));
}

void TPublicFun::Nextquarter(TDateTime &F, TDateTime &T, const QDate &today)
{
    const QDate q = quarterStart(today).addMonths(3);
    range(F, T, q, monthEnd(q.addMonths(2)));
}

void TPublicFun::ThisYear(TDateTime &F, TDateTime &T, const QDate &today)
{
    range(F, T, QDate(today.year(), 1, 1), QDate(today.year(), 12, 31));
}

void TPublicFun::NextYear(TDateTime &F, TDateTime &T, const QDate &today)
{
    range(F, T, QDate(today.year(), 1, 1), QDate(today.year() + 1, 12, 31));
}

namespace {
std::mutex g_funMutex;
TPublicFun *g_fun = nullptr;
} // namespace

TPublicFun *GetPublicFun()
{
    std::lock_guard<std::mutex> lock(g_funMutex);
    if (g_fun == nullptr)
        g_fun = new TPublicFun();
    return g_fun;
}

void FreePublicFun()
{
    std::lock_guard<std::mutex> lock(g_funMutex);
    delete g_fun;
    g_fun = nullptr;
}

bool TSelect::CheckInAry(qint32 ID, const QList<qint32> &list)
{
    return list.isEmpty() || list.contains(ID);
}

bool TSelect::CheckInAry(qint32 ID, const TSelect &list)
{
    return list.Found(ID);
}

bool TSelect::Found(qint32 Value) const
{
    return std::any_of(begin(), end(), [Value](const RDevInt &d) { return d.Value == Value; });
}

bool TSelect::GetAry(QList<qint32> &list) const
{
    list.clear();
    for (const RDevInt &d : *this)
        list.append(d.Value);
    return list.size() >= 2;
}

void TSelect::sortEntries()
{
    std::stable_sort(begin(), end(), [](const RDevInt &a, const RDevInt &b) { return a.Value < b.Value; });
}

QString TSelect::GetQueryStr(const QString &field)
{
    if (isEmpty())
        return QString();
    sortEntries();
    QStringList terms;
    for (const RDevInt &d : std::as_const(*this))
        terms.append(field + '=' + QString::number(d.Value));
    return '(' + terms.join(QStringLiteral(" or ")) + ')';
}

QString TSelect::GetShowStr()
{
    sortEntries();
    QStringList names;
    for (const RDevInt &d : std::as_const(*this))
        names.append(d.Name);
    return names.join('|');
}

int TPaceLabel::placeValues(int heigh, QList<bool> &shown)
{
    shown.clear();
    int n = 0;
    for (QLabel *l : std::as_const(*this)) {
        const bool s = l != nullptr && !l->text().isEmpty();
        shown.append(s);
        if (l != nullptr)
            l->setVisible(s);
        n += s ? 1 : 0;
    }
    const int step = heigh / (n + 1);
    int k = 0;
    for (int i = 0; i < size(); ++i) {
        if (shown[i]) {
            ++k;
            at(i)->move(at(i)->x(), k * step);
        }
    }
    return step;
}

void TPaceLabel::DoValueList(int heigh)
{
    CaptionLabel.clear();
    QList<bool> shown;
    placeValues(heigh, shown);
}

void TPaceLabel::DoCaptionList(int heigh)
{
    QList<bool> shown;
    const int step = placeValues(heigh, shown);
    int k = 0;
    for (int i = 0; i < CaptionLabel.size(); ++i) {
        QLabel *c = CaptionLabel[i];
        const bool s = i < shown.size() && shown[i];
        if (c == nullptr)
            continue;
        c->setVisible(s);
        if (s) {
            ++k;
            c->move(c->x(), k * step);
        }
    }
}

quintptr TPublicFun::GetHandleByExeName(const QString &ExeName)
{
    return static_cast<quintptr>(FindWindowByExeName(ExeName));
}
