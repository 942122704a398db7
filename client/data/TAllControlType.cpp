#include "data/TAllControlType.h"

#include <QComboBox>

#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "platform/IniFile.h"

namespace {

QString allText()
{
    return GetAppLanguage()->GetLanguageStr(17);
}

QString languageFile(const QString &given, const char *name)
{
    return given.isEmpty() ? GetLangType()->LanguagePath() + u'/' + QLatin1String(name) : given;
}

TAllESDType *gESDType = nullptr;

} // namespace

TAllControlType::TAllControlType(const QString &FileName)
    : FIniFile(std::make_unique<IniFile>(languageFile(FileName, "ControlType.ini")))
{
    for (const IniFile::Pair &p : FIniFile->ReadSectionValues(QStringLiteral("ControlType"))) {
        bool ok = false;
        const int v = p.second.trimmed().toInt(&ok);
        if (!ok || v <= 0)
            continue;
        RControlType t;
        t.index = int(size());
        t.Name = p.first;
        t.ControlType = v - 1;
        t.Visible = true;
        append(t);
    }
    for (const IniFile::Pair &p : FIniFile->ReadSectionValues(QStringLiteral("VideoType"))) {
        bool ok = false;
        const int v = p.second.trimmed().toInt(&ok);
        if (p.first.trimmed().isEmpty() || !ok || v < 0)
            continue;
        RControlType t;
        t.index = int(FVideoList.size());
        t.Name = p.first;
        t.ControlType = v;
        t.Visible = true;
        FVideoList.append(t);
    }
}

TAllControlType::~TAllControlType() = default;

QString TAllControlType::GetTypeStr(quint8 ControlType) const
{
    for (const RControlType &t : *this)
        if (t.ControlType == ControlType)
            return t.Name;
    return QString();
}

QString TAllControlType::GetVideoTypeStr(qint32 VideoType) const
{
    for (const RControlType &t : FVideoList)
        if (t.ControlType == VideoType)
            return t.Name;
    return QStringLiteral("-");
}

QString TAllControlType::GetCOMTypeStr(qint32 NetID)
{
    if (NetID != 0)
        return GetAppLanguage()->LanguageStr(QStringLiteral("485"), QStringLiteral("485"));
    return GetAppLanguage()->GetLanguageStr(127);
}

void TAllControlType::ShowInCBox(bool ShowAll, QComboBox *CBox) const
{
    const QVariant before = CBox->currentIndex() >= 0 ? CBox->currentData() : QVariant();
    CBox->clear();
    if (ShowAll)
        CBox->addItem(allText(), -1);
    for (const RControlType &t : *this)
        if (t.Visible)
            CBox->addItem(t.Name, t.ControlType);
    CBox->setCurrentIndex(before.isValid() ? CBox->findData(before) : -1);
}

void TAllControlType::ShowVideoType(bool ShowAll, QComboBox *CBox) const
{
    CBox->clear();
    if (ShowAll)
        CBox->addItem(allText(), -1);
    for (const RControlType &t : FVideoList)
        CBox->addItem(t.Name, t.ControlType);
    CBox->setCurrentIndex(CBox->count() > 0 ? 0 : -1);
}

void TAllControlType::ShowCardsOpenInCBox(QComboBox *CBox)
{
    static const char *const defaults[] = {"进", "出", "进出"};
    CBox->clear();
    for (int i = 0; i < 3; ++i)
        CBox->addItem(GetAppLanguage()->LanguageStr(QStringLiteral("CardsOPenInOut%1").arg(i),
                                                    QString::fromUtf8(defaults[i])),
                      i + 1);
    CBox->setCurrentIndex(0);
}

TAllESDType::TAllESDType(const QString &FileName)
    : FIniFile(std::make_unique<IniFile>(languageFile(FileName, "ESDType.ini")))
{
    for (const IniFile::Pair &p : FIniFile->ReadSectionValues(QStringLiteral("ESD")))
        append({p.first, GetEsd(p.second.trimmed())});
    for (const IniFile::Pair &p : FIniFile->ReadSectionValues(QStringLiteral("ESDVALUE")))
        FList.append({p.first, GetEsd(p.second.trimmed())});
}

TAllESDType::~TAllESDType() = default;

qint32 TAllESDType::GetEsd(const QString &text)
{
    bool ok = false;
    const qint32 v = text.toInt(&ok);
    return ok ? v : 0;
}

QString TAllESDType::GetTypeStr(const QString &type) const
{
    const qint32 t = GetEsd(type.isEmpty() ? QStringLiteral("0") : type);
    for (const RESDType &e : *this)
        if (e.ESDValue == t)
            return e.Name;
    return QString();
}

qint32 TAllESDType::ResultCode(qint32 type, qint32 raw)
{
    struct Map
    {
        qint32 type, raw, code;
    };
    static const Map maps[] = {{3, 0, 6},  {3, 1, 5},  {3, 2, 4},  {4, 0, 2},  {4, 4, 1},  {5, 0, 17},
                               {5, 1, 16}, {5, 4, 15}, {5, 5, 18}, {6, 0, 21}, {6, 2, 20}, {6, 4, 19},
                               {6, 6, 22}, {7, 0, 14}, {7, 1, 8},  {7, 2, 10}, {7, 3, 12}, {7, 4, 9},
                               {7, 5, 13}, {7, 6, 11}, {7, 7, 7}};
    for (const Map &m : maps)
        if (m.type == type && m.raw == raw)
            return m.code;
    return raw;
}

QString TAllESDType::GetResultStr(const QString &type, qint32 raw) const
{
    const qint32 code = ResultCode(GetEsd(type.isEmpty() ? QStringLiteral("0") : type), raw);
    for (const RESDType &e : FList)
        if (e.ESDValue == code)
            return e.Name;
    return QString();
}

void TAllESDType::ShowInCBox(bool ShowAll, QComboBox *CBox) const
{
    const QVariant before = CBox->currentIndex() >= 0 ? CBox->currentData() : QVariant();
    CBox->clear();
    if (ShowAll)
        CBox->addItem(allText(), -1);
    for (const RESDType &e : *this)
        CBox->addItem(e.Name, e.ESDValue);
    CBox->setCurrentIndex(before.isValid() ? CBox->findData(before) : -1);
}

TAllESDType *GetAllESDType()
{
    if (!gESDType)
        gESDType = new TAllESDType;
    return gESDType;
}

void FreeAllESDType()
{
    delete std::exchange(gESDType, nullptr);
}
