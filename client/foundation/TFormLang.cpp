/*
 * Serves the program's display texts from one ini file per store and fills that file with the keys
 * it lacks. A store is unopened until refresh() or refreshX() runs; before that, lookups give back
 * the default and write nothing. LanguageStr() looks in the loaded pairs, then in the file, then
 * takes the default, while the caption methods go straight to the file. Missing texts are queued
 * to the store's writer thread, whereas column captions and revised defaults are written at once
 * through the store's own IniFile. The lookups and both refreshes hold FTextLock; the two
 * program-wide stores have a separate mutex for their creation and release.
 */
#include "foundation/TFormLang.h"

#include "foundation/DamagedFile.h"
#include "foundation/OperatorMessage.h"
#include "foundation/RzControls.h"
#include "foundation/TLangType.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

// The thread that saves the write-backs, each batch of them in one save of the file (started with
// the first). It writes
// through an IniFile of its own, which reloads the file under the folder's lock before each
// save: what the window's thread or another program wrote meanwhile is kept.
struct TFormLang::RWriter
{
    struct RItem
    {
        // The path travels with each item because the store may be reopened on another file while
        // items wait; each text still goes to the file that was open when it was queued.
        QString Path, Section, Key, Value;
    };
    // Guards Queue, Busy and Stop. It is not held during a save, so Add() does not wait for the
    // disk.
    std::mutex Lock;
    std::condition_variable Wake, Idle;
    std::vector<RItem> Queue;
    // Busy covers the time when a batch has left Queue but is not saved yet; without it Flush()
    // would return too early.
    bool Busy = false, Stop = false;
    // Declared last: members are constructed in order, so the lock, the conditions and the flags
    // exist before run() starts using them.
    std::thread Thread;

    RWriter() : Thread([this] { run(); }) {}
    ~RWriter()
    {
        {
            // Stop is set under the lock so that the writer cannot test its condition, miss the
            // change and then sleep through the notification.
            std::lock_guard<std::mutex> l(Lock);
            Stop = true;
        }
        Wake.notify_all();
        Thread.join(); // after the last queued save
    }
    void Add(RItem Item)
    {
        {
            std::lock_guard<std::mutex> l(Lock);
            Queue.push_back(std::move(Item));
        }
        Wake.notify_all();
    }
    // Waits for an empty queue, not for a fixed set of items, so texts added by other threads
    // during the wait are waited for as well.
    void Flush()
    {
        std::unique_lock<std::mutex> l(Lock);
        Idle.wait(l, [this] { return Queue.empty() && !Busy; });
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> l(Lock);
        for (;;) {
            Wake.wait(l, [this] { return Stop || !Queue.empty(); });
            // Woken with nothing queued can only mean Stop. With Stop set and items left, the loop
            // goes on and saves them first.
            if (Queue.empty())
                return;
            std::vector<RItem> items = std::exchange(Queue, {});
            Busy = true;
            l.unlock();
            // One pass of this loop handles a run of neighbouring items with the same path; the
            // inner loop advances i. Paths A, A, B give two batches: items 0 and 1, then item 2.
            // The batch is declared after the file it refers to, so it ends first.
            for (size_t i = 0; i < items.size();) {
                IniFile file(items[i].Path);
                IniFile::Batch batch(file);
                const QString path = items[i].Path;
                // Only a key still missing: a text written meanwhile (by an operator or another
                // program) is never overwritten by the default.
                for (; i < items.size() && items[i].Path == path; ++i) {
                    if (!file.ValueExists(items[i].Section, items[i].Key))
                        file.WriteString(items[i].Section, items[i].Key, items[i].Value);
                }
            }
            l.lock();
            Busy = false;
            Idle.notify_all();
        }
    }
};

// The name serves twice: as the ini file's base name and as the section that holds the texts.
// Nothing is opened here.
TFormLang::TFormLang(const QString &name) : FFileName(name.isEmpty() ? QStringLiteral("FormLanguage") : name)
{
}

// Defined here because the unique_ptr members need the complete IniFile and RWriter types.
// Destroying FWriter saves what is still queued and joins the thread.
TFormLang::~TFormLang() = default;

void TFormLang::writeBack(const QString &section, const QString &key, const QString &value)
{
    // A store whose file lacks nothing never starts a thread.
    if (!FWriter)
        FWriter = std::make_unique<RWriter>();
    // Copies of their own: the writer never shares a text's buffer with the window's thread,
    // whose Qt code (not instrumented for the thread sanitizer) frees it on its own count.
    const auto own = [](const QString &s) { return QString(s.constData(), s.size()); };
    FWriter->Add({own(FPath), own(section), own(key), own(value)});
}

void TFormLang::FlushWrites()
{
    // Without a writer nothing has ever been queued, so there is nothing to wait for.
    if (FWriter)
        FWriter->Flush();
}

// Both callers hold FTextLock and have cleared FPairs, so no text of the previously open file can
// answer a lookup made from here.
void TFormLang::open()
{
    const QString folder = GetLangType()->LanguagePath();
    ProgramPath::MakeFolder(folder);
    const QString path = folder + '/' + FFileName + QStringLiteral(".ini");
    // A file that is not text would be read as nonsense and written back transcoded: it is
    // kept aside and the built-in texts go into a new file.
    QString reason, kept;
    const bool damaged = DamagedFile::SetAsideIfNotText(path, reason, kept);
    // The file and its path are set before the notice is built: LanguageStr() below already reads
    // from the new file and queues its own missing key to it. That call takes FTextLock a second
    // time, which is why the lock is recursive.
    FSaveInifiles = std::make_unique<IniFile>(path);
    FPath = path;
    if (damaged)
        DamagedFile::Tell(
            path,
            DamagedFile::Notice(path, reason, kept,
                                LanguageStr(QStringLiteral("DamagedLanguageDone"),
                                            QStringLiteral("程序使用默认文字，并新建该文件。"))),
            false);
}

void TFormLang::refresh()
{
    {
        std::lock_guard<std::recursive_mutex> l(FTextLock);
        FPairs.clear();
        open();
        // Must follow open(), which replaces the IniFile object the batch refers to.
        IniFile::Batch batch(*FSaveInifiles);
        const auto values = FSaveInifiles->ReadSectionValues(FFileName);
        for (const auto &p : values)
            FPairs.append(TConfigPair{FFileName, p.first, p.second});
        // Works on the pairs just loaded, so it has to come after the loop above.
        reviseOldDefaults();
        // Called for the side effect only: a key not found is cached and queued with its default.
        // If the table holds a key twice, the second finds the first one's pair, so the first
        // default wins, as in BuiltInDefault().
        for (int i = 0; i < BuiltInCount; ++i)
            GetLanguageStr(i);
    }
    // Runs after the lock is released, so lookups on other threads are not held up by it.
    DamagedFile::TellPending();
}

int TFormLang::TextRevision()
{
    // An empty table gives 0, which equals the value read from a file without a recorded revision,
    // so nothing is revised then.
    int r = 0;
    for (const RevisedPair &p : Revised)
        r = std::max(r, p.Revision);
    return r;
}

QString TFormLang::BuiltInDefault(const QString &key)
{
    for (const BuiltInPair &p : BuiltIn) {
        if (key == QString::fromUtf8(p.Key))
            return QString::fromUtf8(p.Default);
    }
    return QString();
}

// Replaces superseded defaults in a file with an older revision. With 1 stored and 3 current,
// entries of revision 1 are skipped and those of 2 and 3 are tried. A key with several entries
// goes straight to today's default, whichever of its old texts the file holds.
void TFormLang::reviseOldDefaults()
{
    const QString section = QString::fromLatin1(RevisionSection);
    const QString revisionKey = QString::fromLatin1(RevisionKey);
    const int stored = FSaveInifiles->ReadInteger(section, revisionKey, 0);
    const int current = TextRevision();
    if (stored >= current)
        return;
    for (const RevisedPair &r : Revised) {
        if (r.Revision <= stored)
            continue;
        const QString key = QString::fromUtf8(r.Key);
        const QString now = BuiltInDefault(key);
        for (TConfigPair &p : FPairs) {
            // The file's ini reader trims values, so the old default is compared as stored.
            if (p.Key != key || p.Value != QString::fromUtf8(r.Old).trimmed())
                continue;
            // The loaded pair changes together with the file, so lookups give the new text at
            // once. The write can't go through writeBack(): the writer only adds missing keys and
            // would skip this one.
            p.Value = now;
            FSaveInifiles->WriteString(FFileName, key, now);
        }
    }
    // Recorded even when no text matched, so the comparison is not repeated at the next refresh.
    // It has a section of its own and so does not turn up among the loaded texts.
    FSaveInifiles->WriteInteger(section, revisionKey, current);
}

void TFormLang::refreshX()
{
    {
        std::lock_guard<std::recursive_mutex> l(FTextLock);
        FPairs.clear();
        open();
    }
    DamagedFile::TellPending();
}

QString TFormLang::LanguageStr(const QString &key, const QString &def)
{
    std::lock_guard<std::recursive_mutex> l(FTextLock);
    // This comparison is case-sensitive; a key in another letter case falls through to the file
    // and is then cached under the spelling asked for.
    for (const TConfigPair &p : std::as_const(FPairs)) {
        if (p.Key == key)
            return p.Value;
    }
    if (!FSaveInifiles)
        return def;
    // A translated entry whose key differs only in letter case is kept, not overwritten.
    const QString marker = QString::fromLatin1(MissingMarker);
    QString value = FSaveInifiles->ReadString(FFileName, key, marker);
    if (value == marker) {
        writeBack(FFileName, key, def);
        value = def;
    }
    // Cached even while the save is pending, so asking again neither reads the file nor queues the
    // key twice.
    FPairs.append(TConfigPair{FFileName, key, value});
    return value;
}

QString TFormLang::GetLanguageStr(int number, const QString &current)
{
    if (number < 0 || number >= BuiltInCount)
        return current;
    const BuiltInPair &p = BuiltIn[size_t(number)];
    return GetLanguageStr(QString::fromUtf8(p.Key), QString::fromUtf8(p.Default), current);
}

QString TFormLang::GetLanguageStr(const QString &key, const QString &def, const QString &current)
{
    if (key.isEmpty())
        return current;
    return LanguageStr(key, def);
}

void TFormLang::writeCaption(const QString &section, const QString &key, const QString &caption)
{
    // Trimmed for the test only; the caption is stored with its spaces. A blank caption leaves the
    // key missing, so a later call can still store a real one.
    const QString t = caption.trimmed();
    if (t.isEmpty() || t == QLatin1String("-") || !FSaveInifiles)
        return;
    writeBack(section, key, caption);
}

// Unlike LanguageStr() it caches nothing. A repeat before the save may queue the key again; the
// writer skips it once the file has it.
QString TFormLang::GetStr(const QString &section, const QString &name, const QString &def)
{
    std::lock_guard<std::recursive_mutex> l(FTextLock);
    if (!FSaveInifiles)
        return def;
    const QString marker = QString::fromLatin1(MissingMarker);
    const QString v = FSaveInifiles->ReadString(section, name, marker);
    if (v != marker)
        return v;
    writeCaption(section, name, def);
    return def;
}

void TFormLang::LoadCaption(QWidget *form, bool isFrame)
{
    if (form == nullptr || !FSaveInifiles)
        return;
    // The class name comes from the meta-object, so all instances of one form class share their
    // captions, and a class without Q_OBJECT uses the section of its nearest base that has it.
    const QString section = QString::fromLatin1(form->metaObject()->className());
    IniFile::Batch batch(*FSaveInifiles);
    const QString marker = QString::fromLatin1(MissingMarker);
    // Sets the caption from the key when present, else writes the current caption back.
    auto applyCaption = [&](TFormLang &, const QString &sect, const QString &key, auto get, auto set) {
        const QString v = FSaveInifiles->ReadString(sect, key, marker);
        if (v == marker)
            writeCaption(sect, key, get());
        else
            set(v);
    };
    if (!isFrame) {
        applyCaption(
            *this, section, QStringLiteral("Caption"), [&] { return form->windowTitle(); },
            [&](const QString &v) { form->setWindowTitle(v); });
    }
    // The search is recursive, so nested components are included. Their object names are the keys,
    // and two components with the same name share one entry.
    const auto children = form->findChildren<QObject *>();
    for (QObject *obj : children) {
        const QString key = obj->objectName();
        if (key.isEmpty() || IsRunTimeText(obj))
            continue;
        if (auto *a = qobject_cast<QAction *>(obj)) {
            if (a->isVisible() && !a->isSeparator())
                applyCaption(
                    *this, section, key, [&] { return a->text(); }, [&](const QString &v) { a->setText(v); });
            continue;
        }
        auto *w = qobject_cast<QWidget *>(obj);
        if (w == nullptr)
            continue;
        // Visibility is asked relative to the form, so captions can be loaded before the form is
        // shown; isVisible() would be false for every component then.
        const bool visible = w->isVisibleTo(form);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // A plain label takes its caption also when hidden (a form shows it later); a styled
            // label, as every label of a frame, only when visible.
            if (!visible && (isFrame || qobject_cast<TRzLabel *>(w)))
                continue;
            applyCaption(
                *this, section, key, [&] { return label->text(); },
                [&](const QString &v) {
                    label->setText(v);
                    label->setToolTip(v);
                });
            continue;
        }
        if (!visible)
            continue;
        if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)) {
            if (isFrame && qobject_cast<QRadioButton *>(w))
                continue;
            auto *b = static_cast<QAbstractButton *>(w);
            applyCaption(
                *this, section, key, [&] { return b->text(); },
                [&](const QString &v) {
                    b->setText(v);
                    b->setToolTip(v);
                    // Room for a translation longer than the design text (a layout may narrow it).
                    if (!isFrame)
                        b->resize(400, b->height());
                });
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            applyCaption(
                *this, section, key, [&] { return b->text(); },
                [&](const QString &v) {
                    b->setText(v);
                    b->setToolTip(v);
                });
        } else if (auto *t = qobject_cast<QToolButton *>(w)) {
            // A button with a default action shows that action's text; the action gets its own
            // caption above if it is a named descendant of the form.
            if (t->defaultAction() == nullptr)
                applyCaption(
                    *this, section, key, [&] { return t->text(); }, [&](const QString &v) { t->setText(v); });
        } else if (auto *panel = qobject_cast<TRzPanel *>(w)) {
            applyCaption(
                *this, section, key, [&] { return panel->Caption; },
                [&](const QString &v) {
                    // Caption is a plain field, so the panel has to be told to repaint.
                    panel->Caption = v;
                    panel->update();
                });
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            applyCaption(
                *this, section, key, [&] { return g->title(); }, [&](const QString &v) { g->setTitle(v); });
        }
        // A page of a tab widget: its tab's text.
        if (auto *tabs =
                qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            // A page's parent is the tab widget's inner stack, hence the grandparent above. Other
            // inner widgets give -1 here. A page that is itself a panel or group box has passed
            // the chain above with the same key, so one entry serves both texts.
            const int i = tabs->indexOf(w);
            if (i >= 0 && tabs->isTabVisible(i))
                applyCaption(
                    *this, section, key, [&] { return tabs->tabText(i); },
                    [&](const QString &v) { tabs->setTabText(i, v); });
        }
    }
}

void TFormLang::MarkRunTimeText(QObject *AControl)
{
    // The mark is a dynamic property on the object, so it must be set before LoadCaption() runs to
    // have an effect.
    if (AControl)
        AControl->setProperty("vmRunTimeText", true);
}

bool TFormLang::IsRunTimeText(const QObject *AControl)
{
    // An object without the property gives an invalid variant, which reads as false.
    return AControl && AControl->property("vmRunTimeText").toBool();
}

void TFormLang::LoadVTV(const QString &section, QTreeView *tree)
{
    if (tree == nullptr || tree->model() == nullptr || !FSaveInifiles)
        return;
    QAbstractItemModel *m = tree->model();
    IniFile::Batch batch(*FSaveInifiles);
    for (int i = 0; i < m->columnCount(); ++i) {
        // Column 2 of a tree named "Grid" has the key "Grid2". Renaming the tree or reordering its
        // model's columns therefore detaches the stored captions.
        const QString key = tree->objectName() + QString::number(i);
        const QString v = FSaveInifiles->ReadString(section, key, QString());
        // An empty value counts as missing here, so a caption blanked in the file is replaced by
        // the model's current header text.
        if (!v.isEmpty()) {
            m->setHeaderData(i, Qt::Horizontal, v, Qt::DisplayRole);
            m->setHeaderData(i, Qt::Horizontal, v, Qt::ToolTipRole);
        } else {
            FSaveInifiles->WriteString(section, key, m->headerData(i, Qt::Horizontal).toString());
        }
    }
}

QString TFormLang::GetVTVColumnCaption(const QString &section, const QTreeView *tree, int column) const
{
    if (tree == nullptr || !FSaveInifiles)
        return QString();
    return FSaveInifiles->ReadString(section, tree->objectName() + QString::number(column), QString());
}

void TFormLang::ShowVTVColumnCaption(const QString &section, const QTreeView *tree,
                                     QList<RHeadData> &editor) const
{
    // The number of entries decides how many columns are read; the caller sizes the list
    // beforehand. A null tree or an unopened store blanks every caption.
    for (int i = 0; i < editor.size(); ++i)
        editor[i].Caption = GetVTVColumnCaption(section, tree, i);
}

void TFormLang::SaveVTVColumnCaption(const QString &section, QTreeView *tree, const QList<RHeadData> &editor)
{
    if (tree == nullptr || !FSaveInifiles)
        return;
    IniFile::Batch batch(*FSaveInifiles);
    // Every entry is written, even beyond the model's last column; only the step that sets the
    // headers stops there.
    for (int i = 0; i < editor.size(); ++i)
        FSaveInifiles->WriteString(section, tree->objectName() + QString::number(i), editor[i].Caption);
    ApplyVTVColumnCaption(section, tree, editor);
}

void TFormLang::WriteVTVColumnCaption(const QString &section, const QTreeView *tree, int column,
                                      const QString &caption)
{
    if (tree == nullptr || !FSaveInifiles)
        return;
    // Changes the file only; the header keeps its text until LoadVTV() or ApplyVTVColumnCaption()
    // sets it.
    FSaveInifiles->WriteString(section, tree->objectName() + QString::number(column), caption);
}

void TFormLang::ApplyVTVColumnCaption(const QString &, QTreeView *tree, const QList<RHeadData> &editor)
{
    if (tree == nullptr || tree->model() == nullptr)
        return;
    QAbstractItemModel *m = tree->model();
    // Bounded by both counts: five entries on a tree of three columns set three headers.
    for (int i = 0; i < editor.size() && i < m->columnCount(); ++i) {
        m->setHeaderData(i, Qt::Horizontal, editor[i].Caption, Qt::DisplayRole);
        m->setHeaderData(i, Qt::Horizontal, editor[i].Caption, Qt::ToolTipRole);
    }
}

bool TFormLang::AskToDelete(const QString &kind, const QString &name)
{
    // The numbers passed to GetLanguageStr() are positions in BuiltIn, so inserting a pair ahead
    // of them changes the texts of these messages.
    return OperatorMessage::Show(OperatorMessage::Icon::Question, OperatorMessage::Buttons::YesNo, QString(),
                                 GetLanguageStr(0) + ' ' + kind + ' ' + name + '?');
}

bool TFormLang::AskToDo(const QString &action, const QString &name)
{
    // The order of the parts is fixed in code: text 1, action, text 2, a space, the name. A
    // translation can change the texts but not their order.
    return OperatorMessage::Show(OperatorMessage::Icon::Question, OperatorMessage::Buttons::YesNo, QString(),
                                 GetLanguageStr(1) + action + GetLanguageStr(2) + ' ' + name + '?');
}

void TFormLang::AskToDoFinish(const QString &action, const QString &name)
{
    OperatorMessage::Show(OperatorMessage::Icon::None, OperatorMessage::Buttons::Ok, QString(),
                          action + name + GetLanguageStr(5));
}

QString TFormLang::EmpSex(int sex)
{
    // Any value other than 0, including -1, selects the second text.
    const size_t i = sex == 0 ? 0 : 1;
    return LanguageStr(QString::fromUtf8(SexLetter[i]), QString::fromUtf8(SexText[i]));
}

void TFormLang::ShowSex(bool withAll, QComboBox *box)
{
    if (box == nullptr)
        return;
    // The choice is carried in the item data: -1 for all, then 0 and 1. With the "all" entry
    // present, index 1 holds value 0, so callers should read the data, not the index.
    box->clear();
    if (withAll)
        box->addItem(GetLanguageStr(7), -1);
    box->addItem(EmpSex(0), 0);
    box->addItem(EmpSex(1), 1);
    box->setCurrentIndex(0);
}

void TFormLang::ShowBool(bool withAll, QComboBox *box)
{
    if (box == nullptr)
        return;
    box->clear();
    if (withAll)
        box->addItem(GetLanguageStr(7), -1);
    // The data equals v, and the keys are BooleanStr0 and BooleanStr1. As in ShowSex(), the first
    // entry ends up selected.
    for (int v = 0; v < 2; ++v)
        box->addItem(
            LanguageStr(QStringLiteral("BooleanStr%1").arg(v), QString::fromUtf8(YesNoText[size_t(v)])), v);
    box->setCurrentIndex(0);
}

namespace {
// Guards the two pointers, not the use of the stores: a pointer obtained earlier must not be used
// after its store is freed.
std::mutex g_storesMutex;
TFormLang *g_app = nullptr;
TFormLang *g_form = nullptr;
} // namespace

TFormLang *GetAppLanguage()
{
    // A request after the store was freed creates a new, unopened one, which gives defaults until
    // it is refreshed.
    std::lock_guard<std::mutex> lock(g_storesMutex);
    if (g_app == nullptr)
        g_app = new TFormLang(QStringLiteral("Application"));
    return g_app;
}

TFormLang *GetFormLanguage()
{
    std::lock_guard<std::mutex> lock(g_storesMutex);
    if (g_form == nullptr)
        g_form = new TFormLang(QStringLiteral("FormLanguage"));
    return g_form;
}

void FreeAppLanguage()
{
    std::lock_guard<std::mutex> lock(g_storesMutex);
    // Deleting waits for the store's queued texts to be saved, and the mutex is held meanwhile, so
    // requests for either store wait too.
    delete std::exchange(g_app, nullptr);
}

void FreeFormLanguage()
{
    std::lock_guard<std::mutex> lock(g_storesMutex);
    delete std::exchange(g_form, nullptr);
}

void FreeLanguages()
{
    // Each call takes the mutex itself; it is not recursive, so it must not be held here.
    FreeAppLanguage();
    FreeFormLanguage();
}
