#pragma once

#include "foundation/UDataType.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

class QLabel;

// The program's version information. Linux executables carry no version block: the texts come
// from the application object (name, version, organisation) and the program file.
struct TFileVersionInfo
{
    std::array<quint32, 13> FixedInfo{};
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFilename;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString LocalPort;
};

// The client's general helpers that need no window: program files, value conversions and
// comparisons, date ranges of report filters and the version information.
class TPublicFun
{
public:
    TPublicFun();

    QString ExePath() const { return FExepath; }
    const TFileVersionInfo &VerSionInfo() const { return fVerSionInfo; }

    // Files below the program folder.
    QString GetExePath();
    QString GetFullFileName(const QString &fileName) const;
    QString FileSetCopy(const QString &fileName, const QString &LPath) const;
    static bool IsFileInUse(const QString &fileName);
    QString GetSoftFileDateTime() const;
    bool GetSoftFileInof(TFileVersionInfo &info) const;
    // The X11 window id of the first shown, enabled top-level window of the first running
    // program with that executable file name; 0 when there is none (see WindowByExe.h).
    static quintptr GetHandleByExeName(const QString &ExeName);

    // Values and texts.
    static QString Bool2Str(bool Value) { return Value ? QStringLiteral("1") : QStringLiteral("0"); }
    static bool str2Bool(const QString &Value) { return Value != QLatin1String("0"); }
    static qint32 StrToIntX(const QString &str, qint32 defaultValue = 0);
    static bool StrInOther(qint32 Scr, const QString &str) { return QString::number(Scr) == str; }
    static bool StrInOther(const QString &Scr, const QString &str)
    {
        return !Scr.isEmpty() && Scr.contains(str);
    }
    static bool IDInOther(qint32 sID, qint32 CID) { return sID < 1 || sID == CID; }
    static qint32 CompareValue(quint8 A, quint8 B) { return A == B ? 0 : (A > B ? 1 : -1); }
    static qint32 CompareValue(qint32 A, qint32 B) { return A == B ? 0 : (A > B ? 1 : -1); }
    static qint32 CompareValue(const QString &A, const QString &B);
    static qint32 CompareTime(TDateTime FrmTime, TDateTime ToTime);
    // Card numbers as unsigned 64-bit values; an empty text (or one that is not a number)
    // counts as 0.
    static qint32 CompareCardValue(const QString &A, const QString &B);
    static QString FormatKQValue(double AValue);
    static QString FormatKQValueX(double AValue);
    static TColor GetColorMoreB(TColor Value);

    static QString DateStr(TDateTime Value);
    static QString TimeStr(TDateTime Value);
    static QString GetDateTime(TDateTime Value);
    static TDateTime GetDateTime(const QString &str, TDateTime Default);
    // That day at midnight; the current date and time when the three make no valid date.
    static TDateTime GetDateTime(int Year, int month, int day);
    // 2000 + EndYear and the clock fields; false (ADateTime unchanged) when they are no valid
    // date and time.
    static bool GetDateTimeX(TDateTime &ADateTime, int EndYear, int EndMonth, int EndDay, int EndHour,
                             int EndMinute, int EndSecond);
    static QString GetDateCharStr(TDateTime ADate);
    static QString GetTimeCharStr(TDateTime AValue);
    static QString GetTimeCharStr(qint32 AValue);

    // Report date ranges 0 to 11 (see the operations below), computed from today; false for any
    // other index. Starts at 00:00:00, ends at 23:59:59; weeks run from Sunday to Saturday.
    static bool SetDate(int index, TDateTime &FrmDate, TDateTime &ToDate);
    static bool SetDate(int index, TDateTime &FrmDate, TDateTime &ToDate, const QDate &today);
    static void MyToYesterday(TDateTime &F, TDateTime &T, const QDate &today);
    static void MyToDay(TDateTime &F, TDateTime &T, const QDate &today);
    static void MyLastWeek(TDateTime &F, TDateTime &T, const QDate &today);
    static void MyToWeek(TDateTime &F, TDateTime &T, const QDate &today);
    static void MyLastMonth(TDateTime &F, TDateTime &T, const QDate &today);
    static void MyToMonth(TDateTime &F, TDateTime &T, const QDate &today);
    static void MyNextMonth(TDateTime &F, TDateTime &T, const QDate &today);
    static void MyToTomorrow(TDateTime &F, TDateTime &T, const QDate &today);
    static void Thisquarter(TDateTime &F, TDateTime &T, const QDate &today);
    static void Nextquarter(TDateTime &F, TDateTime &T, const QDate &today);
    static void ThisYear(TDateTime &F, TDateTime &T, const QDate &today);
    static void NextYear(TDateTime &F, TDateTime &T, const QDate &today);

private:
    QString FExepath;
    TFileVersionInfo fVerSionInfo;
};

TPublicFun *GetPublicFun();
void FreePublicFun();

struct RDevInt
{
    QString Name;
    qint32 Value = 0;
};

// A list of (name, value) pairs that becomes an SQL "or" condition or a display text.
class TSelect : public QList<RDevInt>
{
public:
    static bool CheckInAry(qint32 ID, const QList<qint32> &list);
    static bool CheckInAry(qint32 ID, const TSelect &list);
    bool Found(qint32 Value) const;
    // The values in list order; true when there are two or more.
    bool GetAry(QList<qint32> &list) const;
    // "(field=v1 or field=v2 ...)" over the sorted entries; empty for an empty list.
    QString GetQueryStr(const QString &field);
    // The names of the sorted entries joined by "|".
    QString GetShowStr();

private:
    void sortEntries();
};

// Spaces a column of value labels (and their caption labels) evenly; holds references only.
class TPaceLabel : public QList<QLabel *>
{
public:
    QList<QLabel *> CaptionLabel;
    void AddCaptionLabel(QLabel *Value) { CaptionLabel.append(Value); }
    void DoValueList(int heigh);
    void DoCaptionList(int heigh);

private:
    int placeValues(int heigh, QList<bool> &shown);
};
