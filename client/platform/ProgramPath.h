#pragma once

#include <QString>

// The program folder and the paths below it. Folder and file names of the installation are
// spelled with mixed case and Windows separators ("Config\Stype", "config\Table"); on Linux a
// backslash becomes "/", an existing entry is found without regard to case, and a new entry is
// created as spelled.
class ProgramPath
{
public:
    // The program folder with a trailing "/": the folder of the running executable unless a
    // folder was set (tests point it at a temporary folder).
    static QString Folder();
    static void SetFolder(const QString &folder);

    // The path with "\" turned into "/", repeated separators folded, and each leading part that
    // exists on disk under another letter case replaced by the name found there. Parts that do
    // not exist yet keep their spelling.
    static QString Resolve(const QString &path);

    // A path below the program folder (a leading separator in relative is ignored), resolved.
    static QString File(const QString &relative);

    // Creates the folder with every missing parent (existing parts found without regard to
    // case). Returns false when it cannot be created.
    static bool MakeFolder(const QString &path);
};
