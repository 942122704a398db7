#pragma once

#include <QList>
#include <QPair>
#include <mutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <sys/types.h>

// A profile (ini) file with the behaviour the client's settings, language, style and layout
// stores rely on:
// - section and key names are matched without regard to letter case or surrounding blanks;
// - every write reaches the disk at once: the file is read, changed and replaced atomically while
//   a lock on its folder is held, so two objects or two programs on one file never lose each
//   other's keys; BeginUpdate/EndUpdate (or a Batch) gather many writes into one replacement.
//   The folder lock is re-entrant within a thread (a batch may write other files of its folder);
//   another object writing the same file inside a running batch of this thread is overwritten
//   when the batch ends;
// - a missing file reads as empty and is created, with its folders, by the first write;
// - sections, keys and pairs are listed in file order (duplicates too; the first one wins on
//   lookup); a new key goes to the end of its section, a new section to the end of the file, and
//   every other line (comments included) is kept;
// - values are read without surrounding blanks and without one pair of enclosing quotes;
// - a UTF-16LE file with a byte-order mark stays UTF-16LE; otherwise UTF-8, and a file that is
//   not valid UTF-8 is read and written as code page 936. New files are UTF-8.
class IniFile
{
public:
    using Pair = QPair<QString, QString>;

    explicit IniFile(const QString &fileName);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    // The name as given ("\" already turned into "/").
    QString FileName() const;
    // The file on disk (existing folder and file names found without regard to case).
    QString DiskFileName() const;

    // Permission bits of the file when a write creates it (default 0644).
    void SetNewFileMode(mode_t mode);

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    int ReadInteger(const QString &section, const QString &key, int def) const;
    qint64 ReadInt64(const QString &section, const QString &key, qint64 def) const;
    bool ReadBool(const QString &section, const QString &key, bool def) const;

    // Each returns false when the file could not be written (the change is then lost).
    bool WriteString(const QString &section, const QString &key, const QString &value);
    bool WriteInteger(const QString &section, const QString &key, qint64 value);
    bool WriteBool(const QString &section, const QString &key, bool value);
    bool DeleteKey(const QString &section, const QString &key);
    bool EraseSection(const QString &section);

    QStringList ReadSections() const;
    QStringList ReadSection(const QString &section) const;
    QList<Pair> ReadSectionValues(const QString &section) const;
    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;

    // Gathers the writes up to the matching EndUpdate into one locked read-modify-replace.
    // Calls nest. EndUpdate returns false when the final write failed.
    void BeginUpdate();
    bool EndUpdate();

    class Batch
    {
    public:
        explicit Batch(IniFile &file) : m_file(file) { m_file.BeginUpdate(); }
        ~Batch() { m_file.EndUpdate(); }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        IniFile &m_file;
    };

    // Parses a decimal (optionally signed) or "0x"/"$" hexadecimal integer; false otherwise.
    static bool ParseInteger(const QString &text, qint64 &value);

private:
    enum class Encoding { Utf8, Utf8Bom, Utf16Le, Cp936 };
    enum class Kind { Other, Section, Pair };
    struct Line
    {
        Kind kind = Kind::Other;
        QString raw;
        QString name;   // section or key name, trimmed
        QString value;  // pair value, trimmed, quotes kept
    };
    struct Signature
    {
        bool exists = false;
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = 0;
        qint64 mtimeNs = 0;
        bool operator==(const Signature &) const = default;
    };

    void refresh() const;
    void loadFromDisk() const;
    Signature stat(const QString &path) const;
    bool lockAndLoad();
    void unlock();
    bool save();
    template <class F> bool change(F &&f);

    int findSection(const QString &section) const;
    int sectionEnd(int header) const;
    int findKey(int header, const QString &key) const;
    static QString unquote(const QString &value);
    static Line parseLine(const QString &raw);

    mutable std::recursive_mutex m_mutex;
    QString m_name;
    mutable QString m_resolved;
    mutable QVector<Line> m_lines;
    mutable Encoding m_encoding = Encoding::Utf8;
    mutable QString m_eol = QStringLiteral("\n");
    mutable bool m_trailingEol = true;
    mutable Signature m_signature;
    mutable bool m_loaded = false;
    mode_t m_newMode = 0644;
    int m_batchDepth = 0;
    bool m_dirty = false;
    bool m_batchOk = true;
    QString m_lockDir;  // the folder locked for the current write, empty when none
};
