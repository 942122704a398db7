#pragma once

#include "foundation/UDataType.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class IniFile;
class QMenu;
class QStandardItemModel;

// The installed languages and the active one, from "config\LanguageConfig.ini" below the
// program folder.
class TLangType
{
public:
    TLangType();
    ~TLangType();

    qint32 DefaultLang() const { return FDefaultLang; }
    qint32 DefaultLangType() const { return FDefaultLangType; }
    void SetDefaultLang(qint32 value);
    void SetDefaultLangType(qint32 value);

    const QList<RLanguageType> &Items() const { return FItems; }
    int Count() const { return int(FItems.size()); }

    // The folder of the active language, without a trailing separator.
    QString LanguagePath() const;

    void refresh();
    bool EditLanguageType(const RLanguageType &value);

    // One radio item per language (its index as data), the active one checked; clicked calls
    // onPick with the language's index.
    void ShowInMenu(QMenu *menu, const std::function<void(int index)> &onPick) const;
    // One checkable row per language: text the name, Qt::UserRole the index, Qt::UserRole + 1
    // whether it reads left to right.
    void ShowInVTV(QStandardItemModel *model) const;

private:
    std::unique_ptr<IniFile> FIniFile;
    QList<RLanguageType> FItems;
    qint32 FDefaultLang = 0;
    qint32 FDefaultLangType = 0;
};

TLangType *GetLangType();
void FreeLangType();

// The design caption of a control whose form gives it an English text: the built-in language 0
// is Chinese, so there it starts as AChinese (UTF-8); every other language starts from AEnglish.
// The "FormLanguage" store replaces either when it holds the control's key.
QString DesignText(const char *AEnglish, const char *AChinese);
