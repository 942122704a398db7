/*
 * Keeps the program's style sets in INI files: one list file names the sets and holds the number
 * of the active one, and a set's folder holds its Stype.ini and pictures. Creation opens the list,
 * takes the active number from it, derives the folder from that number and then opens the set's
 * file, so these steps depend on their order. Reads go either to the file by section and key, or
 * to the in-memory key list by key alone. Writes go to the file, and SaveString also updates the
 * key list. Pictures are copied into the set folder before their bare names are stored.
 */
#include "foundation/TAllStype.h"

#include <algorithm>

#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <stdexcept>

namespace {

const QString SetListFile = QStringLiteral("Config\\Stype\\StypeConfig.ini");
const QString SectionDefault = QStringLiteral("DefaultSType");
const QString SectionStype = QStringLiteral("Stype");

// Owns the single manager; GetAllStype hands out a plain pointer that ends with FreeAllStype.
std::unique_ptr<TAllStype> g_allStype;
QString g_shippedFolder;

QString SetFolder(int ANumber)
{
    return ProgramPath::File(QStringLiteral("Config\\Stype\\Stype%1\\").arg(ANumber));
}

// The file name part of a path written with either separator.
QString BareName(const QString &APath)
{
    QString p = APath;
    // Outside Windows, QFileInfo does not treat a backslash as a separator, so "Pics\a.png" would
    // come back whole instead of as "a.png".
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(p).fileName();
}

} // namespace

bool StyleTextToBool(const QString &AText, bool *AOk)
{
    const QString t = AText.trimmed();
    bool ok = true;
    bool v = false;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        v = true;
    } else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        v = false;
    } else {
        qint64 n = 0;
        ok = IniFile::ParseInteger(t, n);
        // Text that is no number gives false whatever n holds; "-1" and "2" give true, "0" gives
        // false.
        v = ok && n != 0;
    }
    if (AOk)
        *AOk = ok;
    return v;
}

// Has to run before the first GetAllStype to take part in creating the set list. A later call
// still matters to a StypeLoad of set 0.
void SetShippedStypeFolder(const QString &AFolder)
{
    g_shippedFolder = AFolder;
}

QString ShippedStypeFolder()
{
    return g_shippedFolder;
}

TAllStype *GetAllStype()
{
    if (!g_allStype) {
        g_allStype = std::make_unique<TAllStype>();
        // The application icon comes from the set's "Software"/"ICO" picture.
        const QString ico = g_allStype->ReadString(QStringLiteral("Software"), QStringLiteral("ICO"));
        const QString file = g_allStype->GetSTypePath() + ico;
        // A window icon needs a GUI application. Under a plain QCoreApplication, or with no
        // application object, the cast gives null and the icon is skipped.
        if (!ico.isEmpty() && QFileInfo(file).isFile() &&
            qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            const QIcon icon(file);
            // A QIcon made from a file that cannot be decoded may still be non-null, so the sizes
            // are checked too; otherwise a blank icon would replace the current one.
            if (!icon.isNull() && !icon.availableSizes().isEmpty())
                QGuiApplication::setWindowIcon(icon);
        }
    }
    return g_allStype.get();
}

void FreeAllStype()
{
    // The global is already empty when the old object is destroyed at the end of this scope, and
    // the next GetAllStype builds a new one.
    std::unique_ptr<TAllStype> old = std::move(g_allStype);
}

TAllStype::TAllStype()
{
    // Must come first: it reads the active number, from which StypeLoad derives the folder.
    OpenStypeConfig();
    StypeLoad();
    LoadPairs();
    FCloseOpenDoorNemu = ReadBool(QStringLiteral("Config"), QStringLiteral("CloseOpenDoorNemu"));
    FOpenDoorAskUser = ReadBool(QStringLiteral("Config"), QStringLiteral("OpenDoorAskUser"));
    // Read straight from the file because the ReadBool member takes a missing value as true, while
    // this option is off when the set leaves it out.
    FUseKQ = FSaveInifiles->ReadBool(QStringLiteral("Config"), QStringLiteral("UseKQ"), false);
    FColorConfig.Elevate_Open = Readnteger(QStringLiteral("ColorConfig"), QStringLiteral("Elevate_Open"));
    FColorConfig.Elevate_Close = Readnteger(QStringLiteral("ColorConfig"), QStringLiteral("Elevate_Close"));
}

// Defined here, where IniFile is a complete type; the header only declares it, and the unique_ptr
// members need the full type to delete it.
TAllStype::~TAllStype() = default;

void TAllStype::OpenStypeConfig()
{
    const QString list = ProgramPath::File(SetListFile);
    // An existing list is left alone. The shipped list is looked for in the parent of the shipped
    // folder: for "x/Stype0" that is "x/StypeConfig.ini". With a trailing slash path() would
    // return "x/Stype0" itself, so the folder is to be given without one.
    if (!g_shippedFolder.isEmpty() && !QFileInfo::exists(ProgramPath::Resolve(list))) {
        // The list the program carries beside its set, else one naming set 0 alone.
        const QString shipped = QFileInfo(g_shippedFolder).path() + QStringLiteral("/StypeConfig.ini");
        const QString target = ProgramPath::Resolve(list);
        // QFile::copy does not create missing folders.
        ProgramPath::MakeFolder(QFileInfo(target).path());
        if (QFile::copy(shipped, target)) {
            // SetDefaultStype and EditStypeName write to this list later, and a copy taken from
            // the resources would be read-only.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther);
        } else {
            IniFile ini(list);
            // Declared after ini, so it ends first, while the object it refers to still exists.
            IniFile::Batch batch(ini);
            ini.WriteInteger(SectionDefault, SectionDefault, 0);
            ini.WriteString(SectionStype, QStringLiteral("0"), QStringLiteral("Stype0"));
        }
    }
    FStypeInifiles = std::make_unique<IniFile>(list);
    FDefaultSType = FStypeInifiles->ReadInteger(SectionDefault, SectionDefault, 0);
    StypeInit();
}

void TAllStype::StypeInit()
{
    StypeSet.clear();
    // The number of keys sets the range that is read, so the keys must run from 0 without gaps.
    // With keys 0, 1 and 5 the count is 3: key 2 is read as "Stype0" and key 5 is not reached.
    // SaveAsStype fills such gaps below its new number.
    const int count = static_cast<int>(FStypeInifiles->ReadSection(SectionStype).size());
    for (int i = 0; i < count; ++i)
        StypeSet.append(
            RStypte{FStypeInifiles->ReadString(SectionStype, QString::number(i), QStringLiteral("Stype0"))});
}

void TAllStype::SetDefaultStype(int AValue)
{
    // From here GetSTypePath gives the new set's folder while FSaveInifiles is still the old set's
    // file. Until StypeLoad runs, values would come from one set and picture paths from the other.
    FDefaultSType = AValue;
    FStypeInifiles->WriteInteger(SectionDefault, SectionDefault, AValue);
}

QString TAllStype::GetSTypePath() const
{
    return SetFolder(FDefaultSType);
}

QString TAllStype::GetDefaultStypeName() const
{
    // The number comes from an editable file and may lie outside the list; the name is then empty.
    if (FDefaultSType >= 0 && FDefaultSType < StypeSet.size())
        return StypeSet.at(FDefaultSType).StypeName;
    return QString();
}

void TAllStype::StypeLoad()
{
    // The old file object is dropped before the set's file may be installed, which ends the
    // pointers SaveInifiles gave out.
    FSaveInifiles.reset();
    const QString folder = GetSTypePath();
    ProgramPath::MakeFolder(folder);
    // The shipped set goes into folder 0 alone, and before the file is opened below, so that the
    // first load already sees its values.
    if (FDefaultSType == 0 && !g_shippedFolder.isEmpty())
        InstallShippedSet(ProgramPath::Resolve(folder));
    FSaveInifiles = std::make_unique<IniFile>(ProgramPath::Resolve(folder + QStringLiteral("Stype.ini")));
    LoadPairs();
}

void TAllStype::InstallShippedSet(const QString &AFolder) const
{
    const QString ini = QDir(AFolder).filePath(QStringLiteral("Stype.ini"));
    const QFileInfo current(ini);
    if (current.exists() && current.size() > 0)
        return; // a set is there: the operator's, whatever it holds
    const QDir source(g_shippedFolder);
    // A shipped folder that is missing or has no Stype.ini installs nothing, since the other files
    // would be no complete set.
    QStringList files = source.entryList(QDir::Files, QDir::Name);
    // The set's file goes last, so a set interrupted half-way is completed at the next start.
    if (files.removeAll(QStringLiteral("Stype.ini")) == 0)
        return;
    files.append(QStringLiteral("Stype.ini"));
    for (const QString &name : files) {
        const QString target = QDir(AFolder).filePath(name);
        // Files already present are kept, which also lets a resumed installation skip what it
        // copied before. An empty Stype.ini counts as missing.
        if (QFileInfo::exists(target) &&
            !(name == QLatin1String("Stype.ini") && QFileInfo(target).size() == 0))
            continue;
        // The copy is made beside the target so that the rename stays on one file system. A
        // leftover from an interrupted run is removed because QFile::copy refuses to overwrite.
        const QString part = target + QStringLiteral(".part");
        QFile::remove(part);
        bool ok = QFile::copy(source.filePath(name), part);
        // A copy out of the program's resources is read-only; the operator edits the set.
        ok = ok && QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // QFile::rename refuses an existing target; the C function replaces it on POSIX systems,
        // which the empty Stype.ini case needs.
        ok = ok && ::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) == 0;
        if (!ok) {
            QFile::remove(part);
            std::fprintf(stderr, "velmora: the style set file %s could not be installed\n",
                         qPrintable(QDir::toNativeSeparators(target)));
            // Stopping here leaves Stype.ini uninstalled, so the next load of set 0 tries again.
            return;
        }
    }
}

void TAllStype::LoadPairs()
{
    // Equal keys from different sections are all kept. FindKey returns the first, so the order of
    // the sections decides which one a lookup by key alone finds.
    clear();
    for (const QString &section : FSaveInifiles->ReadSections())
        for (const IniFile::Pair &p : FSaveInifiles->ReadSectionValues(section))
            append(TConfigPair{section, p.first, p.second});
}

void TAllStype::EditStypeName(const QString &AName)
{
    // The file is written even when the number is not in StypeSet, as for a set just made by
    // SaveAsStype; StypeSet shows that one after the next StypeInit.
    FStypeInifiles->WriteString(SectionStype, QString::number(FDefaultSType), AName);
    if (FDefaultSType >= 0 && FDefaultSType < StypeSet.size())
        StypeSet[FDefaultSType].StypeName = AName;
}

bool TAllStype::SaveAsStype(const QString &AName)
{
    // The lowest number that neither names a set in the list nor has a folder, so no
    // existing set is renamed or overwritten, whatever keys the list holds.
    int n = 0;
    // With keys 0, 1 and 4 in the list and a folder for set 2, n stops at 3. Key 2 then gets its
    // default name and key 3 the new one, so the five keys run from 0 to 4.
    while (FStypeInifiles->ValueExists(SectionStype, QString::number(n)) ||
           QFileInfo(ProgramPath::Resolve(SetFolder(n))).exists())
        ++n;
    // The list shows the sets under the keys 0 to count - 1: the numbers below the new one
    // that have no key get their default name, so the new set can be picked.
    {
        IniFile::Batch batch(*FStypeInifiles);
        for (int i = 0; i < n; ++i)
            if (!FStypeInifiles->ValueExists(SectionStype, QString::number(i)))
                FStypeInifiles->WriteString(SectionStype, QString::number(i), QStringLiteral("Stype0"));
    }
    // Must precede EditStypeName, which writes the name under the active number. The new set's
    // folder is made by the StypeLoad that follows in the caller.
    SetDefaultStype(n);
    EditStypeName(AName);
    return true;
}

void TAllStype::SetCloseOpenDoorNemu(bool AValue)
{
    FCloseOpenDoorNemu = AValue;
    FSaveInifiles->WriteBool(QStringLiteral("Config"), QStringLiteral("CloseOpenDoorNemu"), AValue);
}

void TAllStype::SetOpenDoorAskUser(bool AValue)
{
    FOpenDoorAskUser = AValue;
    FSaveInifiles->WriteBool(QStringLiteral("Config"), QStringLiteral("OpenDoorAskUser"), AValue);
}

void TAllStype::SetUseKQ(bool AValue)
{
    FUseKQ = AValue;
    FSaveInifiles->WriteBool(QStringLiteral("Config"), QStringLiteral("UseKQ"), AValue);
}

void TAllStype::SetColorConfig(const TColorConfig &AValue)
{
    FColorConfig = AValue;
    IniFile::Batch batch(*FSaveInifiles);
    FSaveInifiles->WriteInteger(QStringLiteral("ColorConfig"), QStringLiteral("Elevate_Open"),
                                AValue.Elevate_Open);
    FSaveInifiles->WriteInteger(QStringLiteral("ColorConfig"), QStringLiteral("Elevate_Close"),
                                AValue.Elevate_Close);
}

// ---------------------------------------------------------------- reading

int TAllStype::Readnteger(const QString &page, const QString &Key) const
{
    return FSaveInifiles->ReadInteger(page, Key, 0);
}

bool TAllStype::ReadBool(const QString &page, const QString &Key) const
{
    // A missing value counts as true, unlike in GetBool.
    return FSaveInifiles->ReadBool(page, Key, true);
}

TColor TAllStype::FormOtherColor() const
{
    // The default passes through int as -16777201, the signed form of 0xFF00000F, and the cast
    // back restores the same bits.
    return static_cast<TColor>(FSaveInifiles->ReadInteger(
        QStringLiteral("Form"), QStringLiteral("FormOtherColor"), int(PanelFaceColor)));
}

TColor TAllStype::MainWindowColor() const
{
    return static_cast<TColor>(FSaveInifiles->ReadInteger(QStringLiteral("MainFormBox"),
                                                          QStringLiteral("WboxColor"), int(PanelFaceColor)));
}

QString TAllStype::ReadString(const QString &page, const QString &Key) const
{
    return FSaveInifiles->ReadString(page, Key, QString()).trimmed();
}

QString TAllStype::ReadImage(const QString &page, const QString &Key, const QString &ACurrent) const
{
    const QString v = FSaveInifiles->ReadString(page, Key, QString());
    // An entry that is missing or empty keeps the caller's current picture instead of giving a
    // bare folder path.
    return v.isEmpty() ? ACurrent : GetSTypePath() + v;
}

QString TAllStype::GetFileNames(const QString &page, const QString &Key) const
{
    // A missing entry gives the set folder itself, not an empty text, so callers have to test for
    // a file.
    return GetSTypePath() + ReadString(page, Key);
}

TFont &TAllStype::GetFont(TFont &AFont, const QString &Key) const
{
    // Key is a section here, and its Name decides whether the set defines this font. Without one,
    // AFont stays entirely unchanged, size and colour included.
    const QString name = FSaveInifiles->ReadString(Key, QStringLiteral("Name"), QString());
    if (name.isEmpty())
        return AFont;
    AFont.Name = name;
    // A size beyond any screen's (a hand-edited set) would leave buttons and captions empty.
    AFont.Size = std::min(FSaveInifiles->ReadInteger(Key, QStringLiteral("Size"), 18), MaxFontSize);
    AFont.Color = FSaveInifiles->ReadInteger(Key, QStringLiteral("Color"), 0);
    AFont.Charset = FSaveInifiles->ReadInteger(Key, QStringLiteral("Charset"), 0);
    AFont.Style = 0;
    // The file holds one style as an index, not as flags. Since 0 means bold, a missing entry is
    // read as -1, which leaves the font plain.
    switch (FSaveInifiles->ReadInteger(Key, QStringLiteral("Style"), -1)) {
    case 0:
        AFont.Style = fsBold;
        break;
    case 1:
        AFont.Style = fsItalic;
        break;
    case 2:
        AFont.Style = fsUnderline;
        break;
    case 3:
        AFont.Style = fsStrikeOut;
        break;
    default:
        break;
    }
    return AFont;
}

QFont &TAllStype::GetFont(QFont &AFont, const QString &Key) const
{
    TFont f;
    f.Size = AFont.pointSize();
    // An empty name means the section held no font, so the caller's font is kept. This relies on a
    // new TFont starting with an empty Name.
    if (GetFont(f, Key).Name.isEmpty())
        return AFont;
    AFont = f.ToQFont();
    return AFont;
}

const TConfigPair *TAllStype::FindKey(const QString &Key) const
{
    // The result points into the list and ends with the next change to it, such as LoadPairs or an
    // append in SetPair.
    for (const TConfigPair &p : *this)
        if (p.Key == Key)
            return &p;
    return nullptr;
}

QString TAllStype::GetCaption(const QString &ComponetName) const
{
    const TConfigPair *p = FindKey(ComponetName);
    return p ? p->Value : QString();
}

int TAllStype::Getinteger(const QString &Key) const
{
    qint64 v = 0;
    // Surrounding blanks are accepted, and text that is no integer gives 0.
    return IniFile::ParseInteger(GetCaption(Key).trimmed(), v) ? static_cast<int>(v) : 0;
}

int TAllStype::GetCaptionIntx(const QString &Key) const
{
    qint64 v = 0;
    // Differs from Getinteger in the fallback of 5, which GetCaptionColor shares.
    return IniFile::ParseInteger(GetCaption(Key).trimmed(), v) ? static_cast<int>(v) : 5;
}

bool TAllStype::GetCaptionBool(const QString &Key) const
{
    const QString v = GetCaption(Key);
    // Missing, blank and unreadable values all count as true here; GetBool takes the same three as
    // false.
    if (v.trimmed().isEmpty())
        return true;
    bool ok = false;
    const bool b = StyleTextToBool(v, &ok);
    return ok ? b : true;
}

bool TAllStype::GetBool(const QString &Key, bool *AOk) const
{
    const QString v = GetCaption(Key);
    if (v.trimmed().isEmpty()) {
        // A blank value is a valid false, so a cleared *AOk points to unreadable text.
        if (AOk)
            *AOk = true;
        return false;
    }
    return StyleTextToBool(v, AOk);
}

QString TAllStype::GetImageFile(const QString &Key) const
{
    return GetSTypePath() + GetCaption(Key);
}

// ---------------------------------------------------------------- writing

bool TAllStype::SaveInteger(const QString &page, const QString &Key, int Value)
{
    FSaveInifiles->WriteInteger(page, Key, Value);
    return true;
}

bool TAllStype::SaveBool(const QString &page, const QString &Key, bool Value)
{
    FSaveInifiles->WriteBool(page, Key, Value);
    return true;
}

bool TAllStype::SaveString(const QString &page, const QString &Key, const QString &Value)
{
    FSaveInifiles->WriteString(page, Key, Value);
    // Keeps lookups such as GetCaption current without another StypeLoad.
    SetPair(page, Key, Value);
    return true;
}

void TAllStype::SaveData(const TConfigPair &AData)
{
    // The key list is not touched, so lookups by key alone return the earlier value until the list
    // is loaded again.
    FSaveInifiles->WriteString(AData.Page, AData.Key, AData.Value);
}

void TAllStype::SetPair(const QString &Page, const QString &Key, const QString &Value)
{
    // Section and key must both match, since several sections may use one key. Replacing in place
    // keeps the entry's position, and with it the result of FindKey.
    for (TConfigPair &p : *this) {
        if (p.Key == Key && p.Page == Page) {
            p = TConfigPair{Page, Key, Value};
            return;
        }
    }
    // At the end, a new entry cannot hide an earlier one with the same key in another section.
    append(TConfigPair{Page, Key, Value});
}

bool TAllStype::SaveFont(const QString &Key, const TFont &Font)
{
    // The reverse of the mapping in GetFont. A font with two styles set, such as bold and italic,
    // matches no case; it is stored as -1 and reads back as plain.
    int style = -1;
    switch (Font.Style) {
    case fsBold:
        style = 0;
        break;
    case fsItalic:
        style = 1;
        break;
    case fsUnderline:
        style = 2;
        break;
    case fsStrikeOut:
        style = 3;
        break;
    default:
        break;
    }
    IniFile::Batch batch(*FSaveInifiles);
    FSaveInifiles->WriteString(Key, QStringLiteral("Name"), Font.Name);
    FSaveInifiles->WriteInteger(Key, QStringLiteral("Size"), Font.Size);
    FSaveInifiles->WriteInteger(Key, QStringLiteral("Color"), Font.Color);
    FSaveInifiles->WriteInteger(Key, QStringLiteral("Charset"), Font.Charset);
    FSaveInifiles->WriteInteger(Key, QStringLiteral("Style"), style);
    return true;
}

bool TAllStype::SaveFont(const QString &Key, const QFont &Font)
{
    TFont f;
    // QFont has no colour or charset, so the values a new TFont starts with are written for those
    // two.
    f.Name = Font.family();
    f.Size = Font.pointSize();
    f.Style = (Font.bold() ? fsBold : 0u) | (Font.italic() ? fsItalic : 0u) |
              (Font.underline() ? fsUnderline : 0u) | (Font.strikeOut() ? fsStrikeOut : 0u);
    return SaveFont(Key, f);
}

namespace {

// Copies a picture into the set folder. The copy goes to a temporary file beside the target
// and replaces it only when complete, so a failed copy (disk full, no permission) keeps the
// set's existing picture.
void CopyPicture(const QString &source, const QString &target)
{
    const QString part = target + QStringLiteral(".part");
    // QFile::copy fails when its target exists, so a leftover partial copy would block later
    // attempts.
    QFile::remove(part);
    bool ok = QFile::copy(source, part);
    if (ok)
        ok = ::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) == 0;
    if (!ok) {
        QFile::remove(part);
        // Throwing keeps the callers from storing the name of a picture that did not arrive.
        throw std::runtime_error("cannot copy the picture " + source.toStdString() + " to " +
                                 target.toStdString());
    }
}

} // namespace

bool TAllStype::SaveImage(const QString &page, const QString &Key, const QString &filsName)
{
    const QString bare = BareName(filsName);
    const QString source = ProgramPath::Resolve(filsName);
    const QString target = ProgramPath::Resolve(GetSTypePath() + bare);
    // A picture picked from the set folder is already in place and is not copied onto itself. When
    // the source is no file nothing is copied, but its bare name is still stored.
    if (QFileInfo(source).isFile() && source.compare(target, Qt::CaseInsensitive) != 0) {
        CopyPicture(source, target);
    }
    SaveString(page, Key, bare);
    return true;
}

void TAllStype::SaveImageFile(const QString &page, const QString &Key, const QString &FileName)
{
    const QString source = ProgramPath::Resolve(FileName);
    // Unlike SaveImage, a name that is no file leaves the stored entry as it is.
    if (!QFileInfo(source).isFile())
        return;
    const QString bare = BareName(FileName);
    const QString target = ProgramPath::Resolve(GetSTypePath() + bare);
    if (source.compare(target, Qt::CaseInsensitive) != 0) {
        CopyPicture(source, target);
    }
    // Written to the file alone; the key list keeps its older value until it is loaded again.
    FSaveInifiles->WriteString(page, Key, bare);
}

RToolPaStype TAllStype::ReadToolPaStype(const QString &Key) const
{
    RToolPaStype r;
    // For a picture the set does not name, these fields hold the bare folder path;
    // SaveToolPanStype skips such a path when it is handed back.
    r.ICO = GetFileNames(Key, QStringLiteral("ICO"));
    r.MinICO = GetFileNames(Key, QStringLiteral("MinICO"));
    r.MaxICO = GetFileNames(Key, QStringLiteral("MaxICO"));
    r.CloseICO = GetFileNames(Key, QStringLiteral("CloseICO"));
    r.NameImage = GetFileNames(Key, QStringLiteral("NameImage"));
    r.Name = FSaveInifiles->ReadString(Key, QStringLiteral("Name"), QString());
    r.ShowICO = FSaveInifiles->ReadBool(Key, QStringLiteral("ShowICO"), true);
    r.ShowCloseICO = FSaveInifiles->ReadBool(Key, QStringLiteral("ShowCloseICO"), false);
    r.NameFrmImage = FSaveInifiles->ReadBool(Key, QStringLiteral("NameFrmImage"), false);
    return r;
}

void TAllStype::SaveToolPanStype(const QString &Key, const QString &aico, const QString &aMin,
                                 const QString &aMax, const QString &aClose, const QString &aNameImage,
                                 const QString &aNameStr, bool vIco, bool vClose, bool frmImge)
{
    // Every picture is copied first, so a failed copy leaves the section as it was.
    const QPair<const char *, QString> pictures[] = {
        {"ICO", aico}, {"MinICO", aMin}, {"MaxICO", aMax}, {"CloseICO", aClose}, {"NameImage", aNameImage}};
    QList<QPair<QString, QString>> names;
    for (const auto &p : pictures) {
        const QString source = ProgramPath::Resolve(p.second);
        // An unset picture is left out of names, so its stored entry survives the save.
        if (!QFileInfo(source).isFile())
            continue;
        const QString bare = BareName(p.second);
        const QString target = ProgramPath::Resolve(GetSTypePath() + bare);
        if (source.compare(target, Qt::CaseInsensitive) != 0) {
            CopyPicture(source, target);
        }
        // Collected here and written after the loop, because CopyPicture may throw part-way.
        // Pictures copied by then stay in the folder, but the section does not refer to them yet.
        names.append({QString::fromLatin1(p.first), bare});
    }
    IniFile::Batch batch(*FSaveInifiles);
    for (const auto &n : names)
        FSaveInifiles->WriteString(Key, n.first, n.second);
    FSaveInifiles->WriteString(Key, QStringLiteral("Name"), aNameStr);
    FSaveInifiles->WriteBool(Key, QStringLiteral("ShowICO"), vIco);
    FSaveInifiles->WriteBool(Key, QStringLiteral("ShowCloseICO"), vClose);
    FSaveInifiles->WriteBool(Key, QStringLiteral("NameFrmImage"), frmImge);
}
