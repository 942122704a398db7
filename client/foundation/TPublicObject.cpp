#include "foundation/TPublicObject.h"

#include "foundation/DateTimeValue.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "platform/ProgramPath.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <mutex>

#include <cmath>

Q_LOGGING_CATEGORY(lcPublic, "velmora.public")

namespace {

QString appendCondition(const QString &FieldName, const QString &AStr, const QString &value, bool text)
{
    if (AStr.isEmpty())
        return FieldName + QStringLiteral(" = ") + value;
    return AStr + QStringLiteral(" and ") + FieldName +
           (text ? QStringLiteral("  = ") : QStringLiteral(" =")) + value;
}

int selectedData(const QComboBox *CBox)
{
    return CBox->itemData(CBox->currentIndex()).toInt();
}

void showMessage(OperatorMessage::Icon icon, const QString &text)
{
    OperatorMessage::Show(icon, OperatorMessage::Buttons::Ok, GetConfig()->Software().SoftwareName, text);
}

bool hasRows(QSqlQuery *q)
{
    if (q == nullptr || !q->isActive() || !q->isSelect())
        return false;
    if (q->size() >= 0)
        return q->size() > 0;
    // The driver does not count rows: on a row there are rows; otherwise look for a first one
    // and go back. A forward-only cursor cannot go back, so its statement runs again (a select,
    // bound values kept) and the caller reads from the first row as before.
    if (!q->isForwardOnly()) {
        const int at = q->at();
        const bool any = q->first();
        q->seek(at >= 0 ? at : QSql::BeforeFirstRow);
        return any;
    }
    if (q->isValid())
        return true;
    if (q->at() != QSql::BeforeFirstRow)
        return false; // read to the end already
    const bool any = q->next();
    if (any && !q->exec())
        return false;
    return any;
}

} // namespace

TPublicObject::TPublicObject()
{
    const QLocale loc = QLocale::system();
    FDateFull = loc.dateFormat(QLocale::ShortFormat);
    FTimeFull = loc.timeFormat(QLocale::LongFormat);
    FDateTimeFull = FDateFull + ' ' + FTimeFull;
    FSex[0] = GetAppLanguage()->LanguageStr(QStringLiteral("Sex0"), QString::fromUtf8(SexText[0]));
    FSex[1] = GetAppLanguage()->LanguageStr(QStringLiteral("Sex1"), QString::fromUtf8(SexText[1]));
}

QString TPublicObject::QuotedStr(const QString &S)
{
    QString s = S;
    s.replace('\'', QLatin1String("''"));
    return '\'' + s + '\'';
}

QString TPublicObject::GetStrField(const QString &FieldName, const QString &AStr, const QComboBox *CBox,
                                   bool All)
{
    if (CBox == nullptr)
        return AStr;
    const QString t = CBox->currentText().trimmed();
    if (t.isEmpty() || (All && CBox->currentIndex() <= 0))
        return AStr;
    return appendCondition(FieldName, AStr, QuotedStr(t), true);
}

QString TPublicObject::GetStrField(const QString &FieldName, const QString &AStr, const QComboBox *CBox)
{
    return GetStrField(FieldName, AStr, CBox, false);
}

QString TPublicObject::GetStrFieldCard(const QString &FieldName, const QString &AStr, const QComboBox *CBox)
{
    return GetStrField(FieldName, AStr, CBox, false);
}

QString TPublicObject::GetStrFieldW(const QString &FieldName, const QString &AStr, const QComboBox *CBox)
{
    return GetStrField(FieldName, AStr, CBox, true);
}

QString TPublicObject::GetStrFieldIndex(const QString &FieldName, const QString &AStr, const QComboBox *CBox)
{
    if (CBox == nullptr || CBox->currentIndex() <= 0)
        return AStr;
    return appendCondition(FieldName, AStr, QString::number(selectedData(CBox)), false);
}

QString TPublicObject::GetStrFieldIndexBool(const QString &FieldName, const QString &AStr,
                                            const QComboBox *CBox)
{
    return GetStrFieldIndex(FieldName, AStr, CBox);
}

QString TPublicObject::GetStrFieldIndexBoolA(const QString &FieldName, const QString &AStr,
                                             const QComboBox *CBox)
{
    if (CBox == nullptr || CBox->currentIndex() <= 0)
        return AStr;
    const bool v = (selectedData(CBox) & 0xFF) != 0;
    return appendCondition(FieldName, AStr, v ? QStringLiteral("-1") : QStringLiteral("0"), false);
}

QString TPublicObject::GetStrField(const QString &FieldName, const QString &AStr, const QString &Ck,
                                   const QLineEdit *Edit)
{
    if (Edit == nullptr)
        return AStr;
    const QString t = Edit->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return AStr;
    static const QStringList allowed = {"=", "<>", "<", ">", "<=", ">=", "like"};
    const QString op = Ck.trimmed();
    if (!allowed.contains(op, Qt::CaseInsensitive)) {
        qCWarning(lcPublic) << "comparison operator" << Ck << "refused in a where-clause";
        return AStr;
    }
    const QString cond = FieldName + ' ' + op + ' ' + QuotedStr(t);
    return AStr.isEmpty() ? cond : AStr + QStringLiteral(" and ") + cond;
}

qint32 TPublicObject::GetStrFieldIndex(const QComboBox *CBox)
{
    if (CBox == nullptr || CBox->currentIndex() <= 0)
        return 0;
    return selectedData(CBox);
}

qint32 TPublicObject::GetStrFieldIndexBoolean(const QComboBox *CBox)
{
    if (CBox == nullptr || CBox->currentIndex() <= 0)
        return -1;
    return selectedData(CBox);
}

qint32 TPublicObject::GetStrFieldInteger(const QString &AStr, qint32 Default)
{
    bool ok = false;
    const qint64 v = AStr.trimmed().toLongLong(&ok);
    if (AStr.isEmpty() || !ok)
        return Default;
    return qint32(quint32(quint64(v) & 0xFFFFFFFFULL));
}

QString TPublicObject::QuotedStrA(const QString &S)
{
    QString s = S;
    s.replace('\'', QLatin1String("''"));
    return QStringLiteral("'%") + s + QStringLiteral("%'");
}

QString TPublicObject::QuotedStrX(TDateTime Time)
{
    return '#' + DateTimeValue::ToQt(Time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + '#';
}

QVariant TPublicObject::StreamToVariant(const QByteArray &Stream)
{
    return QVariant(Stream);
}

QByteArray TPublicObject::VariantToStream(const QVariant &V)
{
    if (V.isNull())
        return QByteArray();
    return V.toByteArray();
}

QVariant TPublicObject::GetPhoto(const QImage &image)
{
    if (image.isNull())
        return QVariant();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!image.save(&buf, "JPEG", 80))
        return QVariant();
    return QVariant(bytes);
}

QVariant TPublicObject::GetPhotoBMP(const QImage &image)
{
    if (image.isNull())
        return QVariant();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buf, "JPEG"))
        return QVariant();
    return QVariant(bytes);
}

bool TPublicObject::ValueIsNill(const QVariant &Value)
{
    return Value.isNull();
}

QVariant TPublicObject::ValueIsNill(const QVariant &Value, int ValueType)
{
    if (!Value.isNull())
        return Value;
    return ValueType != 0 ? QVariant(QString()) : QVariant(0);
}

QString TPublicObject::SafeFileNamePart(const QString &part)
{
    QString s = part;
    for (QChar &c : s) {
        const char16_t u = c.unicode();
        if (u < 32 || u == 127 || QStringView(u"\\/:*?\"<>|").contains(c))
            c = '_';
    }
    // A part that is only dots would name a folder.
    if (!s.isEmpty() && s.count('.') == s.size())
        s.fill('_');
    return s;
}

QString TPublicObject::GetVideoFileName(bool isAlarm, TDateTime ATime, const QString &ControlName,
                                        const QString &DoorName, const QString &Card)
{
    if (isAlarm)
        return FormtDateTimeX(ATime) + '-' + SafeFileNamePart(ControlName) + '-' + SafeFileNamePart(DoorName);
    return FormtDateTimeX(ATime) + '-' + SafeFileNamePart(Card);
}

QString TPublicObject::eventFile(const QString &Path, const QString &FileName, const QString &folder)
{
    if (FileName.size() <= 7)
        return QString();
    QString base = Path.trimmed().isEmpty() ? ProgramPath::Folder() + folder : Path;
    base.replace('\\', '/');
    if (QDir::isRelativePath(base))
        base = ProgramPath::Folder() + base;
    base = QDir::cleanPath(ProgramPath::Resolve(base));
    const QString dir = ProgramPath::Resolve(base + '/' + FileName.left(8) + '/');
    if (!ProgramPath::MakeFolder(dir)) {
        qCWarning(lcPublic) << "cannot create the event folder" << dir;
        return QString();
    }
    return dir + FileName;
}

QString TPublicObject::GetPhotofullFileName(const QString &Path, const QString &FileName)
{
    return eventFile(Path, FileName, QStringLiteral("EventPhoto"));
}

QString TPublicObject::GetVideofullFileName(const QString &Path, const QString &FileName)
{
    return eventFile(Path, FileName, QStringLiteral("EventVideo"));
}

QString TPublicObject::GetVideoIDFrmFileName(const QString &FileName)
{
    if (FileName.size() <= 7)
        return QString();
    const int bang = FileName.indexOf('!');
    if (bang < 0)
        return QString();
    const int dash = FileName.indexOf('-', bang + 1);
    return dash < 0 ? FileName.mid(bang + 1) : FileName.mid(bang + 1, dash - bang - 1);
}

QString TPublicObject::FormtDateTimeX(TDateTime ATime)
{
    return DateTimeValue::ToQt(ATime).toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString TPublicObject::FormtDate(TDateTime ATime) const
{
    return DateTimeValue::ToQt(ATime).toString(FDateFull);
}

QString TPublicObject::FormtDateTime(TDateTime ATime) const
{
    return DateTimeValue::ToQt(ATime).toString(FDateTimeFull);
}

QString TPublicObject::FormtTime(TDateTime ATime) const
{
    if (ATime == 0)
        return QString();
    return DateTimeValue::ToQt(ATime).toString(FTimeFull);
}

QString TPublicObject::FormatValue(double AValue)
{
    if (!(AValue > 0))
        return QString();
    QString s = QString::number(std::round(AValue * 10) / 10, 'f', 1);
    if (s.endsWith(QLatin1String(".0")))
        s.chop(2);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    if (s == QLatin1String("0"))
        return QString();
    return s;
}

QString TPublicObject::GetAddlen(const QString &Value)
{
    if (Value.isEmpty())
        return QString();
    return Value.rightJustified(4, '0');
}

QString TPublicObject::Value2Hex(quint8 Value)
{
    return QStringLiteral("%1").arg(Value, 2, 16, QLatin1Char('0')).toUpper();
}

QString TPublicObject::GetWeekStr(int AWeek)
{
    const QString def =
        (AWeek >= 1 && AWeek <= 7) ? QString::fromUtf8(WeekText[size_t(AWeek - 1)]) : QString();
    return GetAppLanguage()->LanguageStr(QStringLiteral("Week") + QString::number(AWeek), def);
}

qint32 TPublicObject::CompareTime(TDateTime FrmTime, TDateTime ToTime)
{
    return FrmTime == ToTime ? 0 : (FrmTime > ToTime ? 1 : -1);
}

qint32 TPublicObject::CompareValue(const QString &A, const QString &B)
{
    return A.compare(B, Qt::CaseInsensitive);
}

qint32 TPublicObject::CompareValue(qint32 A, qint32 B)
{
    return A == B ? 0 : (A > B ? 1 : -1);
}

bool TPublicObject::StrInOther(const QString &Scr, const QString &str)
{
    return !Scr.isEmpty() && Scr.contains(str);
}

bool TPublicObject::DoTRSI(TRSI ARSI)
{
    if (ARSI == RSI_M_OK)
        return true;
    showMessage(OperatorMessage::Icon::Error, RSIText(int(ARSI)));
    return false;
}

bool TPublicObject::DoTRSI(bool ARSI)
{
    if (!ARSI)
        showMessage(OperatorMessage::Icon::Information, GetAppLanguage()->GetLanguageStr(18));
    return ARSI;
}

bool TPublicObject::DoTRSI(qint32 ARSI)
{
    if (ARSI != 0)
        showMessage(OperatorMessage::Icon::Information, GetAppLanguage()->GetLanguageStr(18));
    return ARSI == 0;
}

bool TPublicObject::DoTRSI(bool showdlg, QSqlQuery *DataSet)
{
    if (hasRows(DataSet))
        return true;
    if (showdlg)
        showMessage(OperatorMessage::Icon::Error, GetAppLanguage()->GetLanguageStr(11));
    return false;
}

bool TPublicObject::DoTRSI(QSqlQuery *DataSet)
{
    return hasRows(DataSet);
}

bool TPublicObject::DoTRSI(const QSqlQueryModel *DataSet)
{
    return DataSet != nullptr && DataSet->rowCount() > 0;
}

bool TPublicObject::DoTRSIX(QSqlQuery *DataSet)
{
    if (hasRows(DataSet))
        return true;
    showMessage(OperatorMessage::Icon::Information, GetAppLanguage()->GetLanguageStr(15));
    return false;
}

namespace {
std::mutex g_publicMutex;
TPublicObject *g_public = nullptr;
} // namespace

TPublicObject *GetPublicObject()
{
    std::lock_guard<std::mutex> lock(g_publicMutex);
    if (g_public == nullptr)
        g_public = new TPublicObject();
    return g_public;
}

void FreePublicObject()
{
    std::lock_guard<std::mutex> lock(g_publicMutex);
    delete g_public;
    g_public = nullptr;
}
