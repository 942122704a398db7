// The style editor's save, checked before the first write, and the set
// commands: switching sets, saving the current look as a new set (undone when
// it fails half-way) and renaming the active set.

#include "foundation/OperatorMessage.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TFrmEditStype.h"
#include "foundation/TFrmStypeConfig.h"
#include "foundation/TVirtualStringTree.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QDir>
#include <QFile>
#include <QTime>
#include <QFileInfo>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <stdexcept>

namespace {

const QString SetListFile = QStringLiteral("Config\\Stype\\StypeConfig.ini");

QString BareName(const QString &APath)
{
    QString p = APath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(p).fileName();
}

// Whether the whole file can be read.
bool Readable(const QString &AFile)
{
    QFile f(AFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    f.readAll();
    return f.error() == QFileDevice::NoError;
}

} // namespace

void TFrmStypeConfig::showEvent(QShowEvent *e)
{
    TKVBEditFrm::showEvent(e);
    if (e->spontaneous())
        return;
    const QSignalBlocker blocker(ComboBoxStype);
    ComboBoxStype->setCurrentIndex(GetAllStype()->DefaultStype() < ComboBoxStype->count()
                                       ? GetAllStype()->DefaultStype()
                                       : -1);
    LoadStype();
}

void TFrmStypeConfig::FillStypeList()
{
    const QSignalBlocker blocker(ComboBoxStype);
    TAllStype *s = GetAllStype();
    s->ShowSTypeInCbox(ComboBoxStype);
    ComboBoxStype->setCurrentIndex(s->DefaultStype() < ComboBoxStype->count() ? s->DefaultStype() : -1);
}

void TFrmStypeConfig::ShowError(const QString &AText) const
{
    OperatorMessage::Show(OperatorMessage::Icon::Error, OperatorMessage::Buttons::Ok,
                          GetConfig()->Software().SoftwareName, AText);
}

namespace {
bool locked()
{
    return TFrmStypeConfig::Locked && TFrmStypeConfig::Locked();
}
} // namespace

void TFrmStypeConfig::BitBtn_OKClick()
{
    if (locked())
        return;
    // A save leaves a sign beside the buttons (its time), so the operator knows it went through.
    LabelSaved->setText(SaveStype(false) ? QStringLiteral("已保存 ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))
                                         : QString());
}

// ---------------------------------------------------------------- the check before the first write

QList<QPair<QString, QString>> TFrmStypeConfig::PicturesToSave(bool ASaveAs) const
{
    // (the item's caption, the file it names) for every picture the save may copy.
    QList<QPair<QString, QString>> out;
    auto add = [&](QLineEdit *AField) {
        const auto *label = findChild<QLabel *>(QStringLiteral("Label_") + AField->objectName());
        out.append({label ? label->text() : AField->objectName(), AField->text().trimmed()});
    };
    for (const TTitleGroup &g : FTitles)
        for (QLineEdit *f : {static_cast<QLineEdit *>(g.Ico), static_cast<QLineEdit *>(g.Close),
                             static_cast<QLineEdit *>(g.NameImage), static_cast<QLineEdit *>(g.MaxField),
                             static_cast<QLineEdit *>(g.MinField)})
            if (f)
                add(f);
    if (ASaveAs)
        for (const TTitleGroup &g : FTitles)
            if (!g.Main)
                for (const QString &f : {g.LoadedMin, g.LoadedMax})
                    out.append({g.Page, f});
    for (auto it = FItems.cbegin(); it != FItems.cend(); ++it) {
        auto *edit = qobject_cast<TRzButtonEdit *>(it.value());
        const QString page = it.key().section(QLatin1Char('/'), 0, 0);
        if (edit && page != QLatin1String("MainFormTool") && page != QLatin1String("CFormTool") &&
            page != QLatin1String("LoginTool"))
            add(edit);
    }
    const QString back[] = {QStringLiteral("LeftBackImage"), QStringLiteral("RightBackImage"),
                            QStringLiteral("BackImage")};
    for (const QString &k : back)
        add(ItemAs<QLineEdit>(QStringLiteral("MainFormTool"), k));
    return out;
}

QString TFrmStypeConfig::CheckBeforeSave(bool ASaveAs) const
{
    TFormLang *lang = GetAppLanguage();
    auto *heigh = ItemAs<QLineEdit>(QStringLiteral("MainTool"), QStringLiteral("Heigh"));
    bool ok = false;
    const int n = heigh->text().trimmed().toInt(&ok);
    if (!ok || n < 0) {
        const auto *label = findChild<QLabel *>(QStringLiteral("Label_") + heigh->objectName());
        return label->text() + QLatin1Char(' ') +
               lang->LanguageStr(QStringLiteral("StypeHeighNotNumber"), QStringLiteral("须为不小于0的整数。"));
    }
    // Every picture that the save copies into the set folder must be readable; a missing one is
    // no error (a title bar keeps its key, other items store the bare name).
    TAllStype *s = GetAllStype();
    for (const auto &[caption, file] : PicturesToSave(ASaveAs)) {
        if (file.isEmpty())
            continue;
        const QString source = ProgramPath::Resolve(file);
        if (!QFileInfo(source).isFile())
            continue;
        const QString target = ProgramPath::Resolve(s->GetSTypePath() + BareName(file));
        if (!ASaveAs && source.compare(target, Qt::CaseInsensitive) == 0)
            continue;
        if (!Readable(source))
            return caption + QLatin1Char(' ') +
                   lang->LanguageStr(QStringLiteral("StypePictureUnreadable"), QStringLiteral("图片文件无法读取：")) +
                   file;
    }
    return QString();
}

// ---------------------------------------------------------------- the save

void TFrmStypeConfig::SaveTitle(TTitleGroup &G, bool ASaveAs)
{
    // The maximize field is stored as "MinICO" and the minimize field as "MaxICO". The dialogs and
    // the login window have neither field: a save passes none, so both keys keep their values, and
    // a new set gets the pictures of the set it was made from.
    const QString aMin = G.Main ? G.MaxField->text().trimmed() : (ASaveAs ? G.LoadedMin : QString());
    const QString aMax = G.Main ? G.MinField->text().trimmed() : (ASaveAs ? G.LoadedMax : QString());
    GetAllStype()->SaveToolPanStype(G.Page, G.Ico->text().trimmed(), aMin, aMax, G.Close->text().trimmed(),
                                    G.NameImage->text().trimmed(), G.Name->text(), !G.IcoBox->isHidden(),
                                    !G.SClose->isHidden(), G.FromImage->isChecked());
}

void TFrmStypeConfig::SaveItems(bool ASaveAs)
{
    TAllStype *s = GetAllStype();
    auto colorOf = [&](const QString &page, const QString &key) {
        return ItemAs<TRzColorComboBox>(page, key)->SelectedColor();
    };
    auto checked = [&](const QString &page, const QString &key) { return ItemAs<QCheckBox>(page, key)->isChecked(); };
    auto text = [&](const QString &page, const QString &key) { return ItemAs<QLineEdit>(page, key)->text(); };
    auto panel = [&](const QString &page) { s->SavePanelStype(page, PanelGroup(page)->Sample); };
    auto line = [&](const QString &page) { s->SaveLine(page, LineGroup(page)->Sample); };
    auto image = [&](const QString &page, const QString &key) { s->SaveImage(page, key, text(page, key).trimmed()); };

    // Main window title bar, its lines and the main window's lines.
    TTitleGroup &main = FTitles[0];
    panel(main.Page);
    for (const char *l : {"MainFormTopLine", "MainFormTopLine2", "MainTopLine", "MainTopLine2"})
        line(QString::fromLatin1(l));
    SaveTitle(main, ASaveAs);
    s->SaveFont(main.FontKey, main.Caption->Font);
    for (const char *k : {"LeftBackImage", "RightBackImage", "BackImage"})
        image(main.Page, QString::fromLatin1(k));
    s->SaveBool(main.Page, QStringLiteral("BackUseImage"), checked(main.Page, QStringLiteral("BackUseImage")));

    // Main menu copy, frames, tool bar.
    const QString menu = QStringLiteral("MainMenu");
    s->SaveInteger(menu, QStringLiteral("WboxColor"), colorOf(menu, QStringLiteral("SelectionColorEnd")));
    for (const char *k : {"FlatColor", "WboxColor"})
        s->SaveInteger(QStringLiteral("MainFormBox"), QString::fromLatin1(k),
                       colorOf(QStringLiteral("MainFormBox"), QString::fromLatin1(k)));
    const QString tool = QStringLiteral("MainTool");
    ToolPanel->setFixedHeight(text(tool, QStringLiteral("Heigh")).trimmed().toInt());
    s->SaveInteger(tool, QStringLiteral("Heigh"), ToolPanel->height());
    s->SaveBool(tool, QStringLiteral("HideImage"), checked(tool, QStringLiteral("HideImage")));
    s->SaveToolPaStype(tool, ToolSample);
    s->GetToolPaHeight(ToolSample, ToolPanel);
    s->SaveInteger(menu, QStringLiteral("FlatColor"), colorOf(menu, QStringLiteral("FlatColor")));
    s->SaveMainMenu(menu, ItemAs<TRzColorComboBox>(menu, QStringLiteral("SelectionColorStart")),
                    ItemAs<TRzColorComboBox>(menu, QStringLiteral("SelectionColorEnd")));

    // Dialogs.
    TTitleGroup &dialog = FTitles[1];
    panel(dialog.Page);
    SaveTitle(dialog, ASaveAs);
    s->SaveFont(dialog.FontKey, dialog.Caption->Font);
    line(QStringLiteral("FormTopLine"));
    line(QStringLiteral("FormBLine"));
    s->SaveInteger(QStringLiteral("FormBox"), QStringLiteral("FlatColor"),
                   colorOf(QStringLiteral("FormBox"), QStringLiteral("FlatColor")));
    panel(QStringLiteral("FormPanel"));
    panel(QStringLiteral("FormBPanel"));

    // Login window.
    TTitleGroup &login = FTitles[2];
    panel(login.Page);
    SaveTitle(login, ASaveAs);
    s->SaveFont(login.FontKey, login.Caption->Font);
    line(QStringLiteral("FormLoginTopLine"));
    const QString fl = QStringLiteral("FormLogin");
    s->SaveBool(fl, QStringLiteral("TopToolBarHide"), checked(fl, QStringLiteral("TopToolBarHide")));
    panel(fl);
    for (const char *k : {"FormLoginICO", "FormLoginBackImage", "FormLoginBottomBackImage"})
        image(fl, QString::fromLatin1(k));
    s->SaveBool(fl, QStringLiteral("BToolBarVisible"), checked(fl, QStringLiteral("BToolBarVisible")));

    // The four settings texts.
    RSoftware sw = GetConfig()->Software();
    sw.SoftwareName = main.Name->text().trimmed();
    sw.ver = text(QStringLiteral("Software"), QStringLiteral("ver")).trimmed();
    sw.FrmLoginStr1 = text(QStringLiteral("Software"), QStringLiteral("FrmLoginStr1"));
    sw.FrmLoginCaption = login.Name->text().trimmed();
    GetConfig()->SetSoftware(sw);

    // Login bottom bar, about window.
    panel(QStringLiteral("FormBLogin"));
    line(QStringLiteral("FormLingLine"));
    s->SaveInteger(QStringLiteral("FormLingLine"), QStringLiteral("FlatColor"),
                   colorOf(QStringLiteral("FormLingLine"), QStringLiteral("FlatColor")));
    line(QStringLiteral("FormAbortLine"));
    line(QStringLiteral("FormAbortTopLine"));
    panel(QStringLiteral("FormAbort"));
    s->SaveInteger(QStringLiteral("FormAbortBox"), QStringLiteral("FlatColor"),
                   colorOf(QStringLiteral("FormAbortBox"), QStringLiteral("FlatColor")));
    for (const char *k : {"FormAboutLog", "FormAboutBack"})
        image(QStringLiteral("FormAbout"), QString::fromLatin1(k));
    s->SaveBool(QStringLiteral("FormAbortBox"), QStringLiteral("AbortTop"), !AboutTop->isHidden());

    // Menus.
    const QString pop = QStringLiteral("PopMenuStype");
    for (const char *k : {"color", "DisabledColor", "SelectBorderColor", "SelectColor", "SelectFontColor",
                          "IconBackColor", "SeparatorColor", "MenuBarColor"})
        s->SaveInteger(pop, QString::fromLatin1(k), colorOf(pop, QString::fromLatin1(k)));
    for (const char *k : {"Gradient", "UseSystemColors", "UseSystemStype"})
        s->SaveBool(pop, QString::fromLatin1(k), checked(pop, QString::fromLatin1(k)));

    // Buttons, page frames, other colours, default font, edit boxes, status bar.
    s->Savetypte(ButtonSample);
    s->Savetypte(PageSample);
    for (const char *k : {"FormOtherColor", "FormDoorColor"})
        s->SaveInteger(QStringLiteral("Form"), QString::fromLatin1(k), colorOf(QStringLiteral("Form"), QString::fromLatin1(k)));
    s->SaveFont(QStringLiteral("FormFont"), OtherText->Font);
    s->SaveEditStype(EditSample);
    s->SaveStatusBarStype(StatusSample);

    // Icons.
    for (const QString &page : {QStringLiteral("MainTool"), QStringLiteral("MainMenu")})
        for (int i = 1; i <= 18; ++i)
            image(page, QStringLiteral("ICO%1").arg(i));
    for (const char *k : {"485Online", "Dis485", "UnLink485", "Tcpip", "ControlOnline", "ControlDis", "ControlUnline",
                          "DoorOnlineB", "DoorOnlineM", "DoorOnlineS", "DoorUnlineB", "DoorUnlineM", "DoorUnlineS",
                          "DoorDislineB", "DoorDislineM", "DoorDislineS"})
        image(QStringLiteral("Hardware"), QString::fromLatin1(k));
    image(QStringLiteral("Software"), QStringLiteral("ICO"));

    // Progress bars and the publisher.
    s->SaveProgressBarStype(ProgressSample);
    for (const char *col : {"Txt", "Cap"})
        for (int i = 1; i <= 8; ++i) {
            const QString key = QString::fromLatin1(col) + QString::number(i);
            s->SaveString(QStringLiteral("Published"), key, text(QStringLiteral("Published"), key).trimmed());
        }
    for (const char *k : {"www", "ThirdExe"})
        s->SaveString(QStringLiteral("Software"), QString::fromLatin1(k),
                      text(QStringLiteral("Software"), QString::fromLatin1(k)).trimmed());
    s->SaveFont(QStringLiteral("PublishedCapFont"), ItemAs<TRzEdit>(QStringLiteral("Published"), QStringLiteral("Cap1"))->Look.Font);
    s->SaveFont(QStringLiteral("PublishedTxtFont"), ItemAs<TRzEdit>(QStringLiteral("Published"), QStringLiteral("Txt1"))->Look.Font);

    // Standard window: lines, the two tables (the "VTV" selection colours last), the left panel.
    for (const char *l : {"FormLineLeft1", "FormLineLeft2", "FormLineLeft3", "FormLineBT1", "FormLineBT2", "FormLineM1",
                          "FormLineM2"})
        line(QString::fromLatin1(l));
    s->SavetypteVTV(QStringLiteral("VTVLeft"), LeftTableSample);
    s->SavetypteVTV(QStringLiteral("VTV"), TableSample);
    const QString left = QStringLiteral("FormPanelLeft");
    s->SaveInteger(left, QStringLiteral("LeftPanelColor"), LeftPanel->Color);
    s->SaveInteger(left, QStringLiteral("LeftPanelFlameColor"), LeftPanel->FlatColor);
    s->SaveInteger(left, QStringLiteral("BorderOuter"), LeftPanel->BorderOuter);

    // The switches act at once.
    const QString m = QStringLiteral("Manager");
    s->SetCloseOpenDoorNemu(checked(m, QStringLiteral("CloseOpenDoorNemu")));
    s->SetOpenDoorAskUser(checked(m, QStringLiteral("OpenDoorAskUser")));
    s->SetUseKQ(checked(m, QStringLiteral("UseKQ")));
    TColorConfig colors = s->ColorConfig();
    colors.Elevate_Open = colorOf(m, QStringLiteral("Elevate_Open"));
    colors.Elevate_Close = colorOf(m, QStringLiteral("Elevate_Close"));
    s->SetColorConfig(colors);
}

bool TFrmStypeConfig::SaveStype(bool ASaveAs)
{
    if (!ASaveAs) {
        const QString refused = CheckBeforeSave(false);
        if (!refused.isEmpty()) {
            ShowError(refused);
            return false;
        }
    }
    try {
        SaveItems(ASaveAs);
    } catch (const std::exception &e) {
        ShowError(QString::fromLocal8Bit(e.what()));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- set commands

void TFrmStypeConfig::ComboBoxStypeChange()
{
    const int i = ComboBoxStype->currentIndex();
    if (i < 0)
        return;
    if (locked()) {
        FillStypeList(); // the list shows the set still in use
        return;
    }
    TAllStype *s = GetAllStype();
    s->SetDefaultStype(i);
    s->StypeLoad();
    loadStype(); // the editor alone takes the new set's look; other windows are not told
    LoadStype();
}

void TFrmStypeConfig::ButtonSaveasClick()
{
    if (locked())
        return;
    QString name;
    if (!(AskStypeName ? AskStypeName(name) : [&] {
            TFrmEditStype *d = GetFrmEditStype();
            const bool ok = d->exec() == QDialog::Accepted;
            name = d->Edit_Name->text();
            return ok;
        }()))
        return;
    if (locked())
        return;
    // A name an installed set already has would give the list two entries alike: the operator
    // is asked first.
    for (const RStypte &set : GetAllStype()->StypeSet)
        if (set.StypeName.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            if (!OperatorMessage::Show(OperatorMessage::Icon::Question, OperatorMessage::Buttons::YesNo,
                                       GetConfig()->Software().SoftwareName,
                                       QStringLiteral("风格“%1”已存在，仍另存为一个新的风格？").arg(name.trimmed())))
                return;
            break;
        }
    // Nothing is created before every item is known to be savable.
    const QString refused = CheckBeforeSave(true);
    if (!refused.isEmpty()) {
        ShowError(refused);
        return;
    }
    TAllStype *s = GetAllStype();
    const int previous = s->DefaultStype();
    IniFile setList(ProgramPath::File(SetListFile));
    const QStringList keysBefore = setList.ReadSection(QStringLiteral("Stype"));
    const RSoftware softwareBefore = GetConfig()->Software();
    const QString previousFolder = ProgramPath::Resolve(s->GetSTypePath());
    s->SaveAsStype(name);
    const QString folder = ProgramPath::Resolve(s->GetSTypePath());
    // The new set starts as a copy of the set file, so the keys the editor has no item for
    // (pictures and colours only windows read) keep the look; the save then writes the items.
    ProgramPath::MakeFolder(folder);
    QFile::copy(QDir(previousFolder).filePath(QStringLiteral("Stype.ini")),
                QDir(folder).filePath(QStringLiteral("Stype.ini")));
    QFile::setPermissions(QDir(folder).filePath(QStringLiteral("Stype.ini")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther);
    s->StypeLoad();
    if (!SaveStype(true)) {
        // Back to the previous set: its number, the set list without the new entries, no new folder.
        s->SetDefaultStype(previous);
        s->StypeLoad();
        {
            IniFile::Batch batch(setList);
            for (const QString &k : setList.ReadSection(QStringLiteral("Stype")))
                if (!keysBefore.contains(k, Qt::CaseInsensitive))
                    setList.DeleteKey(QStringLiteral("Stype"), k);
        }
        QDir(folder).removeRecursively();
        s->StypeInit();
        if (!(GetConfig()->Software() == softwareBefore))
            GetConfig()->SetSoftware(softwareBefore);
        return;
    }
    // Pictures that only those keys name come along too.
    for (const TConfigPair &p : *s) {
        const QString bare = p.Value.trimmed();
        if (bare.isEmpty() || bare.contains(QLatin1Char('/')) || bare.contains(QLatin1Char('\\')))
            continue;
        const QString from = QDir(previousFolder).filePath(bare), to = QDir(folder).filePath(bare);
        if (QFileInfo(from).isFile() && !QFileInfo::exists(to))
            QFile::copy(from, to);
    }
    ShowStypeName(name);
    s->StypeInit();
    FillStypeList();
    LoadStype();
    // The sign beside the buttons: which set the save went to (the list may hold the name twice).
    LabelSaved->setText(QStringLiteral("已另存为 %1 (%2) ").arg(name.trimmed()).arg(s->DefaultStype() + 1) +
                        QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void TFrmStypeConfig::ShowStypeName(const QString &AName)
{
    // The label keeps saying what it shows.
    LabelStypeName->setText(QStringLiteral("风格名称: ") + AName);
}

void TFrmStypeConfig::ButtonEditStypeClick()
{
    if (locked())
        return;
    QString name;
    if (!(AskStypeName ? AskStypeName(name) : [&] {
            TFrmEditStype *d = GetFrmEditStype();
            const bool ok = d->exec() == QDialog::Accepted;
            name = d->Edit_Name->text();
            return ok;
        }()))
        return;
    if (locked())
        return;
    GetAllStype()->EditStypeName(name);
    ShowStypeName(name); // the set list keeps the old name until it is next filled
}
