#pragma once

#include "foundation/UDataType.h"
#include "foundation/UPublicConst.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>

class QComboBox;
class QImage;
class QLineEdit;
class QSqlQuery;
class QSqlQueryModel;

// The client's data and file helpers: where-clause fragments from filter controls, byte-array
// values and photos, event picture and video file names, date and number formats, and the
// reporting of data-layer result codes to the operator.
class TPublicObject
{
public:
    TPublicObject();

    qint32 Language() const { return FLanguage; }
    void SetLanguage(qint32 v) { FLanguage = v; }
    // The display texts of the two sexes, read at creation from "Sex0" and "Sex1".
    QString EmpSex(bool female) const { return FSex[female ? 1 : 0]; }
    QString GetSex(bool female) const { return EmpSex(female); }
    void SetSex(bool female, const QString &Value) { FSex[female ? 1 : 0] = Value; }
    QString TDateFull() const { return FDateFull; }
    QString TDateTimeFull() const { return FDateTimeFull; }
    QString TTimeFull() const { return FTimeFull; }
    QString TKVTimeFull() const { return FKVTimeFull; }
    void SetTDateFull(const QString &f) { FDateFull = f; }
    void SetTDateTimeFull(const QString &f) { FDateTimeFull = f; }
    void SetTTimeFull(const QString &f) { FTimeFull = f; }
    void SetTKVTimeFull(const QString &f) { FKVTimeFull = f; }

    // Where-clause fragments. FieldName is a fixed column name from the calling code; values
    // from the controls are quoted (single quotes doubled) or written as integers.
    static QString GetStrField(const QString &FieldName, const QString &AStr, const QComboBox *CBox,
                               bool All);
    static QString GetStrField(const QString &FieldName, const QString &AStr, const QComboBox *CBox);
    static QString GetStrFieldCard(const QString &FieldName, const QString &AStr, const QComboBox *CBox);
    static QString GetStrFieldW(const QString &FieldName, const QString &AStr, const QComboBox *CBox);
    static QString GetStrFieldIndex(const QString &FieldName, const QString &AStr, const QComboBox *CBox);
    static QString GetStrFieldIndexBool(const QString &FieldName, const QString &AStr, const QComboBox *CBox);
    static QString GetStrFieldIndexBoolA(const QString &FieldName, const QString &AStr,
                                         const QComboBox *CBox);
    // Edit box with a comparison operator; Ck must be one of =, <>, <, >, <=, >=, like (any
    // other operator adds nothing).
    static QString GetStrField(const QString &FieldName, const QString &AStr, const QString &Ck,
                               const QLineEdit *Edit);
    static qint32 GetStrFieldIndex(const QComboBox *CBox);
    static qint32 GetStrFieldIndexBoolean(const QComboBox *CBox);
    static qint32 GetStrFieldInteger(const QString &AStr, qint32 Default);
    static QString QuotedStr(const QString &S);
    static QString QuotedStrA(const QString &S);
    // A date literal of the Access dialect from a date-time value.
    static QString QuotedStrX(TDateTime Time);

    // Byte-array values (a null QVariant stands for the database's null).
    static QVariant StreamToVariant(const QByteArray &Stream);
    static QByteArray VariantToStream(const QVariant &V);
    static QVariant GetPhoto(const QImage &image);
    static QVariant GetPhotoBMP(const QImage &image);
    static bool ValueIsNill(const QVariant &Value);
    static QVariant ValueIsNill(const QVariant &Value, int ValueType);

    // Event picture and video files.
    static QString GetVideoFileName(bool isAlarm, TDateTime ATime, const QString &ControlName,
                                    const QString &DoorName, const QString &Card);
    static QString GetPhotofullFileName(const QString &Path, const QString &FileName);
    static QString GetVideofullFileName(const QString &Path, const QString &FileName);
    static QString GetVideoIDFrmFileName(const QString &FileName);
    // A name part made safe for a file name: path separators, characters Windows refuses and
    // control characters become "_".
    static QString SafeFileNamePart(const QString &part);

    // Formatting.
    static QString FormtDateTimeX(TDateTime ATime);
    QString FormtDate(TDateTime ATime) const;
    QString FormtDateTime(TDateTime ATime) const;
    QString FormtTime(TDateTime ATime) const;
    static QString FormatValue(double AValue);
    static QString GetAddlen(const QString &Value);
    static QString Value2Hex(quint8 Value);
    static QString GetWeekStr(int AWeek);
    static qint32 CompareTime(TDateTime FrmTime, TDateTime ToTime);
    static qint32 CompareValue(const QString &A, const QString &B);
    static qint32 CompareValue(qint32 A, qint32 B);
    static bool StrInOther(const QString &Scr, const QString &str);
    static qint32 MaxShowlen(qint32 Num) { return Num; }

    // Result codes shown to the operator (message boxes captioned with the software name).
    static bool DoTRSI(TRSI ARSI);
    static bool DoTRSI(bool ARSI);
    static bool DoTRSI(qint32 ARSI);
    static bool DoTRSI(bool showdlg, QSqlQuery *DataSet);
    static bool DoTRSI(QSqlQuery *DataSet);
    static bool DoTRSI(const QSqlQueryModel *DataSet);
    static bool DoTRSIX(QSqlQuery *DataSet);

private:
    static QString eventFile(const QString &Path, const QString &FileName, const QString &folder);

    qint32 FLanguage = 0;
    std::array<QString, 2> FSex;
    QString FDateFull;
    QString FDateTimeFull;
    QString FTimeFull;
    QString FKVTimeFull;
};

TPublicObject *GetPublicObject();
void FreePublicObject();
