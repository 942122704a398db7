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
