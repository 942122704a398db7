#pragma once
// Qt's own standard texts (message box buttons, edit context menus, colour, font and file
// dialogs) in the active language: Qt's translation catalogues for it, loaded at start-up.

#include <QLocale>
#include <QString>

// The locale whose Qt texts fit the active language: language 0 without a name of its own is the
// built-in Chinese; a named language is matched by its English or native name ("English",
// "中文", "Deutsch") or a locale code ("zh_CN"). An unknown name gives the C locale (Qt's own
// English texts).
QLocale QtLocaleOfLanguage(int ALanguage, const QString &AName);

// Installs Qt's catalogues for the active language (from Qt's translations folder) on the
// application; a second call replaces the first. Answers the catalogue file that was loaded, or
// an empty text when the language needs none or none is installed.
QString LoadQtTranslations();

// Before the application object is made: the system locale, which Qt reads once from the
// environment and with which its file dialogs write dates, follows the active language
// (LC_TIME, when the C library has that locale; an LC_ALL moves to LANG so that it keeps every
// other part). Answers the locale name set, or an empty text when none is set.
QString PrepareQtSystemLocale();
