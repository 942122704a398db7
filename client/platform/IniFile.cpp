/*
 * Keeps a settings file in memory as a list of lines with their raw text, so comments, blank lines
 * and order survive a rewrite. Reads first compare the file's signature on disk with the
 * remembered one and reload when it differs. Writes go through change, which locks the folder,
 * reloads, edits the lines and replaces the file by way of a temporary one. BeginUpdate and
 * EndUpdate stretch that cycle over several writes and must be paired. A recursive mutex guards
 * the object, while the folder lock holds off other threads and processes that take it.
 */
#include "platform/IniFile.h"

#include "platform/CodePage936.h"
#include "platform/ProgramPath.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes "[ Map ]" and "map" the same section; keys follow the same rule.
bool sameName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// write may take only part of the data or be interrupted by a signal, so it loops until nothing is
// left; any other error gives false.
bool writeAll(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// A value is written on one line; line breaks inside it would split the file's structure.
QString oneLine(QString value)
{
    // Must come first, or a CR LF pair would turn into two spaces.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace('\r', ' ');
    value.replace('\n', ' ');
    return value;
}

// Folder locks of this process: re-entrant per thread, one flock (between processes) per folder.
struct FolderLock
{
    std::thread::id owner;
    int depth = 0;
    // Stays -1 while the owner is still opening and locking the folder.
    int fd = -1;
};
std::mutex g_folderLocksMutex;
std::condition_variable g_folderLocksFree;
std::map<QString, FolderLock> g_folderLocks;

// Takes the folder for the calling thread and blocks until it is free. A thread that already holds
// it only raises the depth; other threads wait on the condition variable, other processes on the
// flock. Each true result needs one unlockFolder.
bool lockFolder(const QString &dir)
{
    const std::thread::id me = std::this_thread::get_id();
    std::unique_lock<std::mutex> lk(g_folderLocksMutex);
    for (;;) {
        auto it = g_folderLocks.find(dir);
        if (it == g_folderLocks.end())
            break;
        if (it->second.owner == me) {
            ++it->second.depth;
            return true;
        }
        g_folderLocksFree.wait(lk);
    }
    // The claim is entered before the mutex is released, so other threads wait for this folder
    // while flock may block, and locks on other folders are not held up.
    g_folderLocks[dir] = FolderLock{me, 1, -1};
    lk.unlock();
    // The folder is locked rather than the file because save renames a new file into place, and a
    // lock on the old file would not cover the new one.
    int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            fd = -1;
        }
    }
    lk.lock();
    if (fd < 0) {
        // Withdraws the claim and wakes the waiters, so that one of them can try for itself.
        g_folderLocks.erase(dir);
        g_folderLocksFree.notify_all();
        return false;
    }
    g_folderLocks[dir].fd = fd;
    return true;
}

void unlockFolder(const QString &dir)
{
    std::lock_guard<std::mutex> lk(g_folderLocksMutex);
    auto it = g_folderLocks.find(dir);
    // Only the outermost call releases: a depth of 2 drops to 1 and the flock stays.
    if (it == g_folderLocks.end() || --it->second.depth > 0)
        return;
    if (it->second.fd >= 0) {
        ::flock(it->second.fd, LOCK_UN);
        ::close(it->second.fd);
    }
    g_folderLocks.erase(it);
    g_folderLocksFree.notify_all();
}

}  // namespace

// Backslashes become slashes, so a name such as Map\mapform.ini works as a path here.
IniFile::IniFile(const QString &fileName) : m_name(QString(fileName).replace('\\', '/')) {}

IniFile::~IniFile()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_batchDepth > 0) {
        // Collapses nested batches, so that the single EndUpdate below saves the pending edits and
        // releases the folder.
        m_batchDepth = 1;
        EndUpdate();
    }
}

QString IniFile::FileName() const
{
    return m_name;
}

QString IniFile::DiskFileName() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    refresh();
    return m_resolved;
}

void IniFile::SetNewFileMode(mode_t mode)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_newMode = mode;
}

// Device and inode belong to the signature because a file replaced by rename can have the same
// size and time. A path that is empty or cannot be examined gives the default signature.
IniFile::Signature IniFile::stat(const QString &path) const
{
    Signature s;
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

// Re-reads the file when it changed on disk since it was last read (not inside a batch, whose
// lock keeps it unchanged).
void IniFile::refresh() const
{
    if (m_batchDepth > 0)
        return;
    Signature s = stat(m_resolved);
    // The name is resolved again only when the last known path has no file, which also covers a
    // path that is still empty.
    if (!s.exists) {
        m_resolved = ProgramPath::Resolve(m_name);
        s = stat(m_resolved);
    }
    if (m_loaded && s == m_signature)
        return;
    loadFromDisk();
}

void IniFile::loadFromDisk() const
{
    // These defaults stand when there is no file: it reads as empty, and a first save writes UTF-8
    // with plain line feeds.
    m_lines.clear();
    m_encoding = Encoding::Utf8;
    m_eol = QStringLiteral("\n");
    m_trailingEol = true;
    m_loaded = true;
    // Taken before the content is read: if the file changes in between, the remembered signature
    // is the older one and the next refresh reads again.
    m_signature = stat(m_resolved);
    if (!m_signature.exists)
        return;
    QFile f(m_resolved);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    f.close();
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        m_encoding = Encoding::Utf16Le;
        QStringDecoder dec(QStringDecoder::Utf16LE);
        text = dec.decode(bytes.mid(2));
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else {
        // Text without a mark counts as UTF-8 as long as it decodes without error; a single
        // invalid sequence makes the whole file code page 936.
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = dec.decode(bytes);
        if (dec.hasError()) {
            m_encoding = Encoding::Cp936;
            text = CodePage936::decode(bytes);
        }
    }
    // One CR LF anywhere selects that ending for all lines at the next save.
    if (text.contains(QLatin1String("\r\n")))
        m_eol = QStringLiteral("\r\n");
    m_trailingEol = text.isEmpty() || text.endsWith('\n');
    // Splitting "a=1\n" gives "a=1" and an empty piece that is no line, so the last piece is
    // dropped; empty text ends with no lines.
    QStringList rawLines = text.split('\n');
    if (m_trailingEol && !rawLines.isEmpty())
        rawLines.removeLast();
    m_lines.reserve(rawLines.size());
    for (QString raw : rawLines) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        m_lines.append(parseLine(raw));
    }
}

// Classifies one line and keeps its raw text for save. " Mode = 1 " gives the name "Mode" and the
// value "1"; "[Map" without its bracket still opens section Map. Comments, blank lines and lines
// with no name before '=' keep the default kind, so lookups pass over them.
IniFile::Line IniFile::parseLine(const QString &raw)
{
    Line line;
    line.raw = raw;
    const QString t = raw.trimmed();
    if (t.startsWith('[')) {
        int close = t.indexOf(']');
        line.kind = Kind::Section;
        line.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
        return line;
    }
    if (t.startsWith(';') || t.startsWith('#'))
        return line;
    int eq = t.indexOf('=');
    if (eq <= 0)
        return line;
    line.kind = Kind::Pair;
    line.name = t.left(eq).trimmed();
    line.value = t.mid(eq + 1).trimmed();
    return line;
}

// Strips one pair of equal quotes, single or double; a lone quote or an unequal pair stays. It is
// applied on reading, so the stored value keeps its quotes.
QString IniFile::unquote(const QString &value)
{
    if (value.size() >= 2) {
        QChar a = value.front();
        QChar b = value.back();
        if (a == b && (a == '"' || a == '\''))
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// The first match wins, so a repeated section of the same name is not reached by lookups.
int IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == Kind::Section && sameName(m_lines[i].name, section))
            return i;
    }
    return -1;
}

// Index one past the section's last line: the next header, or the line count for the last section.
int IniFile::sectionEnd(int header) const
{
    int i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != Kind::Section)
        ++i;
    return i;
}

int IniFile::findKey(int header, const QString &key) const
{
    // Accepts the -1 of findSection, so the two lookups can be nested without a check.
    if (header < 0)
        return -1;
    int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Kind::Pair && sameName(m_lines[i].name, key))
            return i;
    }
    return -1;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    refresh();
    int k = findKey(findSection(section), key);
    // Only a missing key gives def; "Key=" is present and gives an empty string.
    if (k < 0)
        return def;
    return unquote(m_lines[k].value);
}

// Reads an optional sign and then decimal digits, or hexadecimal after '$' or "0x": "-$10" gives
// -16. value is written only on success.
bool IniFile::ParseInteger(const QString &text, qint64 &value)
{
    QString t = text.trimmed();
    bool neg = false;
    if (t.startsWith('-') || t.startsWith('+')) {
        neg = t.startsWith('-');
        t.remove(0, 1);
    }
    if (t.isEmpty())
        return false;
    bool ok = false;
    qulonglong v;
    if (t.startsWith('$'))
        v = t.mid(1).toULongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toULongLong(&ok, 16);
    else {
        for (QChar c : t) {
            // isDigit also accepts digits of other scripts; the second test limits them to 0 to 9.
            // A second sign or an inner blank, as in "- 5", is refused too.
            if (!c.isDigit() || c.unicode() > '9')
                return false;
        }
        v = t.toULongLong(&ok, 10);
    }
    if (!ok)
        return false;
    if (neg) {
        // The negative side reaches one further than the positive: a magnitude of 2^63 is the
        // smallest qint64.
        if (v > qulonglong(1) << 63)
            return false;
        // Negated while unsigned, because negating 2^63 as a qint64 would overflow.
        value = qint64(0 - v);
    } else {
        if (v > qulonglong(std::numeric_limits<qint64>::max()))
            return false;
        value = qint64(v);
    }
    return true;
}

qint64 IniFile::ReadInt64(const QString &section, const QString &key, qint64 def) const
{
    qint64 v;
    // The empty default does not parse, so a missing key, an empty value and text that is no
    // number all give def.
    if (!ParseInteger(ReadString(section, key, QString()), v))
        return def;
    return v;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    qint64 v;
    // A number outside int gives def instead of being cut: 4294967296 would otherwise become 0.
    if (!ParseInteger(ReadString(section, key, QString()), v) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return def;
    return int(v);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    // Any number but 0 is true; words such as "true" do not parse and give def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

QStringList IniFile::ReadSections() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    refresh();
    QStringList out;
    for (const Line &l : m_lines) {
        if (l.kind == Kind::Section)
            out.append(l.name);
    }
    return out;
}

QStringList IniFile::ReadSection(const QString &section) const
{
    QStringList out;
    const auto pairs = ReadSectionValues(section);
    for (const Pair &p : pairs)
        out.append(p.first);
    return out;
}

// Pairs come in file order with repeated keys kept, although ReadString finds only the first of
// them.
QList<IniFile::Pair> IniFile::ReadSectionValues(const QString &section) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    refresh();
    QList<Pair> out;
    int h = findSection(section);
    if (h < 0)
        return out;
    int end = sectionEnd(h);
    for (int i = h + 1; i < end; ++i) {
        if (m_lines[i].kind == Kind::Pair)
            out.append(Pair(m_lines[i].name, unquote(m_lines[i].value)));
    }
    return out;
}

bool IniFile::SectionExists(const QString &section) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    refresh();
    return findSection(section) >= 0;
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    refresh();
    return findKey(findSection(section), key) >= 0;
}

// On success the caller holds the folder lock and must call unlock; on failure no lock is held.
bool IniFile::lockAndLoad()
{
    m_resolved = ProgramPath::Resolve(m_name);
    const QString dir = QFileInfo(m_resolved).absolutePath();
    if (!ProgramPath::MakeFolder(dir))
        return false;
    m_resolved = ProgramPath::Resolve(m_name);
    const QString folder = QFileInfo(m_resolved).absolutePath();
    if (!lockFolder(folder))
        return false;
    m_lockDir = folder;
    // Reads again under the lock, so the edit builds on what another process may have written
    // since the last refresh and does not undo it.
    loadFromDisk();
    return true;
}

void IniFile::unlock()
{
    // An empty m_lockDir means nothing is locked, so EndUpdate may call this after a failed
    // lockAndLoad.
    if (!m_lockDir.isEmpty()) {
        unlockFolder(m_lockDir);
        m_lockDir.clear();
    }
}

// Writes the lines in the encoding and line ending found at load. The new content goes to a
// temporary file that is renamed over the old one, so readers, who take no folder lock, see either
// the old file or the new one whole.
bool IniFile::save()
{
    QString text;
    for (int i = 0; i < m_lines.size(); ++i) {
        text += m_lines[i].raw;
        if (i + 1 < m_lines.size() || m_trailingEol)
            text += m_eol;
    }
    QByteArray bytes;
    switch (m_encoding) {
    case Encoding::Utf16Le: {
        bytes = QByteArray("\xFF\xFE", 2);
        for (QChar c : std::as_const(text)) {
            // Low byte first whatever the machine's own order, to match the mark written above.
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
        break;
    }
    case Encoding::Utf8Bom:
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case Encoding::Cp936:
        bytes = CodePage936::encodeLossless(text);
        break;
    case Encoding::Utf8:
        bytes = text.toUtf8();
        break;
    }
    const QFileInfo info(m_resolved);
    // The temporary file lies in the same folder because rename cannot cross file systems.
    QByteArray tmpl = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                        QStringLiteral(".XXXXXX"));
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return false;
    struct stat st;
    mode_t mode = m_newMode;
    // mkstemp creates the file for its owner alone, so the permissions of the file being replaced
    // are carried over; m_newMode serves for a new one.
    if (::stat(QFile::encodeName(m_resolved).constData(), &st) == 0)
        mode = st.st_mode & 07777;
    ::fchmod(fd, mode);
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    bool ok = writeAll(fd, bytes) && ::fdatasync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(tmpl.constData(), QFile::encodeName(m_resolved).constData()) == 0;
    if (!ok)
        ::unlink(tmpl.constData());
    // Remembers the file just written, so the next refresh does not reload this object's own
    // change.
    m_signature = stat(m_resolved);
    return ok;
}

// Runs the edit f, which returns whether it changed any line; if not, the file is left untouched.
// Outside a batch this is a full cycle of lock, reload, edit, save and unlock.
template <class F> bool IniFile::change(F &&f)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_batchDepth > 0) {
        // Inside a batch the edit stays in memory and only marks it dirty; the result tells
        // whether the batch got its lock, not whether anything was saved.
        if (f())
            m_dirty = true;
        return m_batchOk;
    }
    if (!lockAndLoad()) {
        m_loaded = false;
        return false;
    }
    bool ok = true;
    if (f())
        ok = save();
    unlock();
    // Drops edits that did not reach the disk: the next read loads the file again.
    if (!ok)
        m_loaded = false;
    return ok;
}

bool IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString v = oneLine(value);
    return change([&] {
        int h = findSection(section);
        if (h < 0) {
            // A blank line separates the new section from what precedes it, unless the file is
            // empty or already ends with one.
            if (!m_lines.isEmpty() && !m_lines.back().raw.trimmed().isEmpty())
                m_lines.append(Line());
            Line head;
            head.kind = Kind::Section;
            head.name = section.trimmed();
            head.raw = '[' + head.name + ']';
            m_lines.append(head);
            h = m_lines.size() - 1;
        }
        int k = findKey(h, key);
        if (k >= 0) {
            Line &l = m_lines[k];
            // Keeps the key's spelling from the file. Writing 1 over "Mode = 1" stores "Mode=1";
            // writing 1 again finds the same raw text and saves nothing.
            QString raw = l.name + '=' + v;
            if (l.raw == raw)
                return false;
            l.raw = raw;
            l.value = v.trimmed();
            return true;
        }
        // A new key goes after the last pair of its section (before trailing blank lines).
        int end = sectionEnd(h);
        // In a section without content the key goes right below the header.
        int at = h + 1;
        for (int i = h + 1; i < end; ++i) {
            // Comment lines count as well. With the header at 0, a pair at 1, a blank at 2 and the
            // next header at 3, the key is inserted at 2.
            if (!m_lines[i].raw.trimmed().isEmpty())
                at = i + 1;
        }
        Line l;
        l.kind = Kind::Pair;
        l.name = key.trimmed();
        l.value = v.trimmed();
        l.raw = l.name + '=' + v;
        m_lines.insert(at, l);
        return true;
    });
}

bool IniFile::WriteInteger(const QString &section, const QString &key, qint64 value)
{
    return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::DeleteKey(const QString &section, const QString &key)
{
    return change([&] {
        int k = findKey(findSection(section), key);
        if (k < 0)
            return false;
        // Removes the first match only; a repeated key further down then becomes the one that
        // reads find.
        m_lines.remove(k);
        return true;
    });
}

bool IniFile::EraseSection(const QString &section)
{
    return change([&] {
        int h = findSection(section);
        if (h < 0)
            return false;
        // Takes the header and all lines up to the next header, comments and blank lines included.
        m_lines.remove(h, sectionEnd(h) - h);
        return true;
    });
}

// Only the outermost call locks and loads. The folder then stays locked until the matching
// EndUpdate, so writers in other threads and processes wait for any file in it.
void IniFile::BeginUpdate()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_batchDepth++ == 0) {
        m_dirty = false;
        // A failure is not reported here; the writes inside the batch and EndUpdate return it.
        m_batchOk = lockAndLoad();
        if (!m_batchOk)
            m_loaded = false;
    }
}

bool IniFile::EndUpdate()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A call without an open batch changes nothing and counts as success.
    if (m_batchDepth == 0)
        return true;
    if (--m_batchDepth > 0)
        return m_batchOk;
    bool ok = m_batchOk;
    // A batch whose writes changed nothing leaves the file as it is.
    if (ok && m_dirty)
        ok = save();
    // Runs after a failed save too, or the folder would stay locked.
    unlock();
    m_dirty = false;
    if (!ok)
        m_loaded = false;
    return ok;
}
