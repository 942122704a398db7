#pragma once

#include <QString>

#include <functional>

// The operator texts and message boxes of the data layer: language texts by built-in pair
// number, the result-code messages, and error and information boxes captioned with the
// software name.
class TDataMessages
{
public:
    enum Icon { Error, Information };

    // Text of built-in language pair n.
    static QString LanguageText(int n);
    // Caption text of a "FormLanguage" page and key, Default when missing.
    static QString FormText(const QString &Page, const QString &Key, const QString &Default);
    // Shows the text of a result code other than 0; true for 0.
    static bool DoTRSI(int Code);
    static void ShowBox(const QString &Text, Icon AIcon);

    // Where boxes go instead of the screen (tests; an empty function restores the screen).
    static void SetSink(std::function<void(const QString &, Icon)> sink);
};
