#pragma once

// Files beside the program that a crash, a failed copy or another program damaged: telling one
// from a sound file, keeping it beside as "<name>.bad" for the operator, and telling him once.

#include <QByteArray>
#include <QString>
#include <functional>

namespace DamagedFile {

// Why bytes read from a text file (ini, language file) are not text; empty when they are.
// UTF-16LE with a byte-order mark, UTF-8 (with or without one) and code page 936 are text;
// NUL bytes, other control characters than tab, line feed, carriage return, form feed and
// the end-of-file mark, and bytes none of those encodings can read are not.
QString TextDamage(const QByteArray &ABytes);

// Keeps the file beside under a free name: "<name>.bad", else "<name>.bad2", "<name>.bad3"...;
// a copy already holding the same bytes is used as it is. AMove moves the file there, else it
// is copied and stays. Answers the copy's path; empty when none could be made.
QString KeepAside(const QString &APath, bool AMove);

// The settings or language file at APath, when it exists and is not text, is moved aside:
// answers true with the reason and the copy's path (empty when it could not be moved, and
// then the file is left as it is). The caller tells the operator (Notice, Tell).
bool SetAsideIfNotText(const QString &APath, QString &AReason, QString &AKept);

// SetAsideIfNotText, and the notice recorded to be told later (Tell with ANow false) with
// AWhatDone() as what the program did; AWhatDone runs only when the file was set aside.
void SetAsideAndTellIfNotText(const QString &APath, const std::function<QString()> &AWhatDone);

// A warning to the operator about a damaged file, once per file and run: a box captioned
// with the software name (or the program's name when none is set), and the warning output.
// ANow false records it: the caller shows it with TellPending at a moment when a box may be
// shown (not while the settings are being created, for one), or the event loop does once it
// runs. TellPending shows what waits in one box (the first five, and how many more).
void Tell(const QString &APath, const QString &AText, bool ANow = true);
void TellPending();

// "文件 <path> 已损坏（<reason>）。原文件已另存为 <kept>。<what done>", in the client's
// language; AKept empty says it could not be kept.
QString Notice(const QString &APath, const QString &AReason, const QString &AKept, const QString &AWhatDone);

// Texts for the reasons, in the client's language.
QString NotTextReason();
QString XmlReason(const QString &ADetail);

// The caption of the program's boxes: the software name of the settings; when none is set,
// the application's name.
QString ProgramTitle();

// For tests: forgets which files were told.
void ForgetTold();

} // namespace DamagedFile
