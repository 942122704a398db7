#include "foundation/TLangType.h"

#include "foundation/DamagedFile.h"
#include "foundation/TFormLang.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QActionGroup>
#include <QLoggingCategory>
#include <QMenu>
#include <QStandardItemModel>
#include <mutex>

Q_LOGGING_CATEGORY(lcLanguage, "velmora.language")

namespace {
// The language list, kept aside first when it is not text (the list then starts empty).
std::unique_ptr<IniFile> OpenLanguageList()
{
    const QString path = ProgramPath::Folder() + QStringLiteral("config/LanguageConfig.ini");
    DamagedFile::SetAsideAndTellIfNotText(path, [] {
        return GetAppLanguage()->LanguageStr(QStringLiteral("DamagedLanguageListDone"),
                                             QStringLiteral("程序使用默认语言，并新建该文件。"));
    });
    return std::make_unique<IniFile>(path);
}
} // namespace

TLangType::TLangType() : FIniFile(OpenLanguageList())
{
    refresh();
}

TLangType::~TLangType() = default;

void TLangType::refresh()
{
    FItems.clear();
    FDefaultLang = FIniFile->ReadInteger("DefaultLang", "DefaultLang", 0);
    FDefaultLangType = FIniFile->ReadInteger("DefaultLangType", "DefaultLangType", 0);
    const QStringList keys = FIniFile->ReadSection("Language");
    for (const QString &key : keys) {
        bool ok = false;
        const int n = key.trimmed().toInt(&ok);
        if (!ok) {
            // One bad line must not stop the start-up: the entry is left out.
            qCWarning(lcLanguage) << "LanguageConfig.ini: language key" << key << "is not a number; skipped";
            continue;
        }
        RLanguageType t;
        t.index = n - 1;
        t.LangName = FIniFile->ReadString("Language", key, "Unknow");
        t.LeftToRight = FIniFile->ReadBool("LeftToRight", key, true);
        FItems.append(t);
    }
}

void TLangType::SetDefaultLang(qint32 value)
{
    FIniFile->WriteInteger("DefaultLang", "DefaultLang", value);
    FDefaultLang = value;
}

void TLangType::SetDefaultLangType(qint32 value)
{
    FIniFile->WriteInteger("DefaultLangType", "DefaultLangType", value);
    FDefaultLangType = value;
}

QString TLangType::LanguagePath() const
{
    return ProgramPath::File(QStringLiteral("Language/Language") + QString::number(FDefaultLang));
}

bool TLangType::EditLanguageType(const RLanguageType &value)
{
    if (value.index >= 0 && value.index < FItems.size())
        FItems[value.index] = value;
    const QString key = QString::number(value.index + 1);
    IniFile::Batch batch(*FIniFile);
    FIniFile->WriteString("Language", key, value.LangName);
    FIniFile->WriteBool("LeftToRight", key, value.LeftToRight);
    return true;
}

void TLangType::ShowInMenu(QMenu *menu, const std::function<void(int index)> &onPick) const
{
    if (menu == nullptr)
        return;
    menu->clear();
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const RLanguageType &t : FItems) {
        QAction *a = menu->addAction(t.LangName);
        a->setCheckable(true);
        a->setChecked(t.index == FDefaultLang);
        a->setData(t.index);
        group->addAction(a);
        const int index = t.index;
        QObject::connect(a, &QAction::triggered, menu, [onPick, index] {
            if (onPick)
                onPick(index);
        });
    }
}

void TLangType::ShowInVTV(QStandardItemModel *model) const
{
    if (model == nullptr)
        return;
    model->clear();
    for (const RLanguageType &t : FItems) {
        auto *item = new QStandardItem(t.LangName);
        item->setCheckable(true);
        item->setData(t.index, Qt::UserRole);
        item->setData(t.LeftToRight, Qt::UserRole + 1);
        model->appendRow(item);
    }
}

namespace {
std::mutex g_langMutex;
TLangType *g_langType = nullptr;
} // namespace

TLangType *GetLangType()
{
    std::lock_guard<std::mutex> lock(g_langMutex);
    if (g_langType == nullptr)
        g_langType = new TLangType();
    return g_langType;
}

void FreeLangType()
{
    std::lock_guard<std::mutex> lock(g_langMutex);
    TLangType *t = g_langType;
    g_langType = nullptr;
    delete t;
}

QString DesignText(const char *AEnglish, const char *AChinese)
{
    return GetLangType()->DefaultLang() == 0 ? QString::fromUtf8(AChinese) : QString::fromUtf8(AEnglish);
}
