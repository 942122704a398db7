#pragma once

#include "foundation/UDataType.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

class IniFile;
class QComboBox;
class QTreeView;
class QWidget;

// One language file of the active language: "Application" (general texts, with the built-in
// table of keys and default texts) or "FormLanguage" (captions of forms and their components).
// A key the file lacks is written back with its default text when first asked for, so a new
// language's files fill themselves with every key the program uses. The write-backs are saved
// on a thread of the store's own: asking for a text never waits for the disk (a save syncs
// the file) nor for another program writing the language folder.
class TFormLang
{
public:
    struct BuiltInPair
    {
        const char *Key;
        const char *Default;
    };
    static constexpr int BuiltInCount = 504;
    static const std::array<BuiltInPair, BuiltInCount> BuiltIn;

    // A built-in default that an earlier release wrote with another text. A language file whose
    // recorded revision is below Revision gets the current default for Key once, and only where
    // it still holds Old: a text a translator or operator changed stays as it is.
    struct RevisedPair
    {
        int Revision;
        const char *Key;
        const char *Old;
    };
    static const std::vector<RevisedPair> Revised;
    // The revision of the built-in defaults, recorded in the file's RevisionSection.
    static int TextRevision();
    static constexpr const char *RevisionSection = "BuiltInTexts";
    static constexpr const char *RevisionKey = "Revision";
    // The default the table gives a key: that of its first pair, the one that is written first.
    static QString BuiltInDefault(const QString &key);

    // The marker default that tells a missing caption key from a present one.
    static constexpr const char *MissingMarker = "E8785A7D";

    explicit TFormLang(const QString &name);
    ~TFormLang();

    QString FileName() const { return FFileName; }
    const QList<TConfigPair> &Pairs() const { return FPairs; }

    // Opens the store's file in the active language's folder, loads its section, brings texts
    // left from older built-in defaults up to date once, and writes every missing built-in key
    // (the "Application" store).
    void refresh();
    // Opens the store's file and loads nothing; captions are read on demand ("FormLanguage").
    void refreshX();

    QString LanguageStr(const QString &key, const QString &def);
    // Waits until every write-back asked for so far is in the file (the store's end does too).
    void FlushWrites();
    QString LangStr(const QString &key, const QString &def) { return LanguageStr(key, def); }
    QString GetLanguage(const QString &key, const QString &def) { return LanguageStr(key, def); }
    // The built-in pair of that number. A pair without a key (and a number outside the table)
    // gives current unchanged and writes nothing.
    QString GetLanguageStr(int number, const QString &current = QString());
    QString GetLanguageStr(const QString &key, const QString &def, const QString &current);

    // The caption of a component from the file; a missing key gets def written back (unless def
    // is blank or "-") and gives def.
    QString GetStr(const QString &section, const QString &name, const QString &def);

    // Sets the captions of a form (or frame) and its components from the section named after its
    // class; missing keys get the current captions written back.
    void LoadCaption(QWidget *form, bool isFrame = false);
    // Marks a control whose text the program sets as it runs (a clock, a counter, the
    // operator's name): LoadCaption neither reads nor writes a caption for it.
    static void MarkRunTimeText(QObject *AControl);
    static bool IsRunTimeText(const QObject *AControl);
    // Column captions of a tree grid: key tree name + column index.
    void LoadVTV(const QString &section, QTreeView *tree);
    QString GetVTVColumnCaption(const QString &section, const QTreeView *tree, int column) const;
    // The column caption editor: entry i of editor stands for column i of the tree.
    // Show reads each column's caption from the file into the entry; Save writes every entry's
    // caption to the file and onto its column (caption and hint); Apply sets the columns only.
    void ShowVTVColumnCaption(const QString &section, const QTreeView *tree, QList<RHeadData> &editor) const;
    void SaveVTVColumnCaption(const QString &section, QTreeView *tree, const QList<RHeadData> &editor);
    void ApplyVTVColumnCaption(const QString &section, QTreeView *tree, const QList<RHeadData> &editor);
    // Writes one column's caption (key tree name + column) to the file, blank or not.
    void WriteVTVColumnCaption(const QString &section, const QTreeView *tree, int column,
                               const QString &caption);

    bool AskToDelete(const QString &kind, const QString &name);
    bool AskToDo(const QString &action, const QString &name);
    void AskToDoFinish(const QString &action, const QString &name);

    QString GetOKFailStr(bool ok) { return GetLanguageStr(ok ? 5 : 6); }
    QString BoolStr(bool v) { return GetLanguageStr(v ? 3 : 4); }
    QString BoolStrTrue(bool v) { return v ? GetLanguageStr(3) : QString(); }
    static QString Bool2Str(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
    QString EmpSex(int sex);
    void ShowSex(bool withAll, QComboBox *box);
    void ShowBool(bool withAll, QComboBox *box);

private:
    void open();
    void reviseOldDefaults();
    void writeCaption(const QString &section, const QString &key, const QString &caption);

    // Queues one key for the writer thread (the file as open now).
    void writeBack(const QString &section, const QString &key, const QString &value);

    struct RWriter;
    QString FFileName;
    std::unique_ptr<IniFile> FSaveInifiles;
    QString FPath; // the file FSaveInifiles reads
    std::unique_ptr<RWriter> FWriter;
    QList<TConfigPair> FPairs;
    // Texts are asked for from other threads too (the controllers' reports): the lookups, the
    // file and the pairs are taken under this lock (recursive: a refresh asks for texts).
    std::recursive_mutex FTextLock;
};

// The program-wide stores "Application" and "FormLanguage", created on first use.
TFormLang *GetAppLanguage();
TFormLang *GetFormLanguage();
// Each empties its reference before freeing; FreeLanguages frees both.
void FreeAppLanguage();
void FreeFormLanguage();
void FreeLanguages();
