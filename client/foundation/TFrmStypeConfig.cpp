// The style editor window: its tabs, items and samples, and the previews that
// follow each change of an item. Load and save are in TFrmStypeConfigLoad.cpp
// and TFrmStypeConfigSave.cpp.

#include "foundation/TFrmStypeConfig.h"

#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TVirtualStringTree.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>

namespace {

// Null until CreateFrmStypeConfig has run and again after FreeFrmStypeConfig, so the pointer also
// tells whether the editor exists.
std::unique_ptr<TFrmStypeConfig> g_editor;

// Creates a control as a child of AParent, which then owns it, and gives it its object name.
// Nearly every control in this window goes through here; one made without a name is left so on
// purpose, as the title caption in MakeTitleSample shows.
template <class T> T *Named(QWidget *AParent, const QString &AName)
{
    auto *w = new T(AParent);
    w->setObjectName(AName);
    return w;
}

// Joins page and key into the one string that FItems is indexed by: "MainTool" and "VisualStyle"
// give "MainTool/VisualStyle". The constructor writes such joined keys out literally, so the
// separator must not change here alone.
QString Key(const QString &APage, const QString &AKey)
{
    return APage + QLatin1Char('/') + AKey;
}

// Turns the result of a font choice back into a TFont. It starts from AKeep, so that whatever is
// not overwritten below, such as the colour, survives the trip through QFont.
TFont ToTFont(const QFont &AFont, const TFont &AKeep)
{
    TFont f = AKeep;
    f.Name = AFont.family();
    // QFont reports a point size of -1 when its size was set in pixels; the former size is kept in
    // that case.
    if (AFont.pointSize() > 0)
        f.Size = AFont.pointSize();
    // The style is rebuilt from nothing, so a flag the operator cleared disappears. A bold italic
    // font gives fsBold | fsItalic, and a plain one gives 0.
    f.Style = (AFont.bold() ? fsBold : 0u) | (AFont.italic() ? fsItalic : 0u) |
              (AFont.underline() ? fsUnderline : 0u) | (AFont.strikeOut() ? fsStrikeOut : 0u);
    return f;
}

// A sample tree grid with a few rows.
void FillTable(TVirtualStringTree *AVTV)
{
    TVTVModel *m = AVTV->Model();
    // Replaces the sample's columns with two; each row below supplies its texts in this same
    // order.
    m->SetColumns({{QStringLiteral("门"), {}, 110}, {QStringLiteral("控制器"), {}, 90}});
    const char *rows[][2] = {{"前门", "KV-01"}, {"后门", "KV-02"}};
    for (const auto &row : rows) {
        // A null parent makes the node a top-level row.
        TVirtualNode *n = m->AddChild(nullptr);
        n->Texts = {QString::fromUtf8(row[0]), QString::fromUtf8(row[1])};
    }
}

} // namespace

// Starts out empty. Calling an empty std::function throws, so a user of it has to test it first.
std::function<bool()> TFrmStypeConfig::Locked;

// Unlike the getters of the name and column dialogs, this one does not create anything and returns
// null while there is no editor.
TFrmStypeConfig *GetFrmStypeConfig()
{
    return g_editor.get();
}

TFrmStypeConfig *CreateFrmStypeConfig(QWidget *AParent)
{
    // AParent counts only on the call that builds the window; later calls return the existing
    // editor under its first parent.
    if (!g_editor)
        g_editor = std::make_unique<TFrmStypeConfig>(AParent);
    return g_editor.get();
}

void FreeFrmStypeConfig()
{
    // The global is null before the destructor starts, so GetFrmStypeConfig reports no editor
    // during the teardown.
    std::unique_ptr<TFrmStypeConfig> old = std::move(g_editor);
}

// Works in a fixed order: the tabs are built first, which fills FItems, FPanels, FLines and
// FTitles, then the bottom row, then FormCreate. The style and direction lists get their entries
// last, and they are looked up in the tables the builders filled.
TFrmStypeConfig::TFrmStypeConfig(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("FrmStypeConfig"));
    setWindowTitle(QStringLiteral("风格配置"));
    // Wide enough for every tab's two columns and sample; low enough for a 768-pixel screen
    // (taller tabs scroll).
    resize(1000, 700);

    PageControl1 = Named<TRzPageControl>(PanelBack, QStringLiteral("PageControl1"));
    BodyLayout()->addWidget(PageControl1, 1);
    using Builder = void (TFrmStypeConfig::*)(TRzTabSheet *);
    // Each entry pairs a caption with the member function that fills that sheet. The order is the
    // tab order and also decides the sheet names, so inserting an entry renames all the sheets
    // after it.
    const struct
    {
        const char *Caption;
        Builder Build;
    } tabs[] = {{"主界面标题栏", &TFrmStypeConfig::BuildMainTitle}, {"对话框标题栏", &TFrmStypeConfig::BuildDialogTitle},
                {"登录框标题栏", &TFrmStypeConfig::BuildLoginTitle}, {"登录界面", &TFrmStypeConfig::BuildLogin},
                {"菜单风格", &TFrmStypeConfig::BuildMenu},           {"对话界面", &TFrmStypeConfig::BuildDialog},
                {"发行商", &TFrmStypeConfig::BuildPublisher},        {"主界面", &TFrmStypeConfig::BuildMain},
                {"表格", &TFrmStypeConfig::BuildTable},              {"图标", &TFrmStypeConfig::BuildIcons},
                {"其他", &TFrmStypeConfig::BuildOther},              {"关于界面", &TFrmStypeConfig::BuildAbout},
                {"标准界面", &TFrmStypeConfig::BuildStandard}};
    int n = 0;
    for (const auto &t : tabs) {
        // The counter is raised before use, so the names run from TabSheet1 to TabSheet13.
        TRzTabSheet *s =
            PageControl1->AddSheet(QStringLiteral("TabSheet%1").arg(++n), QString::fromUtf8(t.Caption));
        (this->*t.Build)(s);
    }

    // Below the tabs: the set name label and list, the set commands, save and close.
    auto *row = qobject_cast<QHBoxLayout *>(PanelBottom->layout()->itemAt(1)->layout());
    LabelStypeName = Named<TRzLabel>(PanelBottom, QStringLiteral("LabelStypeName"));
    LabelStypeName->setText(QStringLiteral("风格名称:"));
    ComboBoxStype = Named<TRzComboBox>(PanelBottom, QStringLiteral("ComboBoxStype"));
    ComboBoxStype->setMinimumWidth(140);
    ButtonSaveas = Named<TRzButton>(PanelBottom, QStringLiteral("ButtonSaveas"));
    ButtonSaveas->setText(QStringLiteral("另存为..."));
    ButtonEditStype = Named<TRzButton>(PanelBottom, QStringLiteral("ButtonEditStype"));
    ButtonEditStype->setText(QStringLiteral("修改名称..."));
    LabelSaved = Named<TRzLabel>(PanelBottom, QStringLiteral("LabelSaved"));
    // The row comes from the base form's bottom panel, whose layout must have a QHBoxLayout as its
    // second item. Inserting at positions 0 to 4 places these five controls ahead of whatever the
    // row already held.
    int at = 0;
    for (QWidget *w :
         std::initializer_list<QWidget *>{LabelStypeName, ComboBoxStype, ButtonSaveas, ButtonEditStype, LabelSaved})
        row->insertWidget(at++, w);
    BitBtn_OK->setText(QStringLiteral("保存"));
    BitBtn_Cancel->setText(QStringLiteral("关闭"));
    for (TRzButton *b : {ButtonSaveas, ButtonEditStype})
        b->setAutoDefault(false);
    // The activated signal comes only from a choice the operator makes, so filling the list or
    // setting its index in code does not count as switching to another set.
    connect(ComboBoxStype, &QComboBox::activated, this, [this] { ComboBoxStypeChange(); });
    connect(ButtonSaveas, &QPushButton::clicked, this, [this] { ButtonSaveasClick(); });
    connect(ButtonEditStype, &QPushButton::clicked, this, [this] { ButtonEditStypeClick(); });

    PageControl1->setCurrentIndex(0);
    FormCreate();
    // The lists, each at its first entry, then the set list.
    TAllStype *s = GetAllStype();
    // AddPanelGroup and AddLineGroup create their lists without entries, so every such list has to
    // be filled here before it offers a choice.
    for (TPanelGroup &g : FPanels) {
        s->ShowPanelSTypeInCbox(g.Style);
        s->ShowPanelColorDirInCbox(g.Dir);
    }
    for (TLineGroup &g : FLines)
        s->ShowLineColorDirInCbox(g.Mode);
    // These lists belong to no panel group and are found by their joined keys. A key that does not
    // match the AddList call in a builder yields a null list here.
    for (const char *k : {"MainTool/VisualStyle", "MainTool/ButtonVisualStyle", "StatusBar/VisualStyle",
                          "Progress/BarStyle"})
        s->ShowPanelSTypeInCbox(qobject_cast<QComboBox *>(FItems.value(QString::fromLatin1(k))));
    for (const char *k : {"MainTool/GradientDirection", "MainTool/ButtonGradientColorStyle",
                          "StatusBar/GradientDirection", "Progress/GradientDirection"})
        s->ShowPanelColorDirInCbox(qobject_cast<QComboBox *>(FItems.value(QString::fromLatin1(k))));
    // The two edit box frame lists offer frame styles, not the panel styles used above.
    for (const char *k : {"TEdit/FrameStyle", "TEdit/FrameHotStyle"})
        s->ShowStyleInCbox(qobject_cast<QComboBox *>(FItems.value(QString::fromLatin1(k))));
    FillStypeList();
}

TFrmStypeConfig::~TFrmStypeConfig()
{
    // The change handlers use the group tables, which go before the controls do.
    disconnect(this);
    // The call above covers only connections from the form to itself. This loop cuts those from
    // every child to the form, including the lambdas that were connected with the form as context.
    // Qt deletes the children in the base destructor, when the form's own members are already
    // gone, so no signal may reach a handler by then.
    for (QObject *o : findChildren<QObject *>())
        QObject::disconnect(o, nullptr, this, nullptr);
}

// Returns null for a pair that was not registered. Handlers in this file use the typed lookup
// without testing the result, so each key they name must have been registered by a builder.
QWidget *TFrmStypeConfig::Item(const QString &APage, const QString &AKey) const
{
    return FItems.value(Key(APage, AKey));
}

// Finds the group by its page name in a plain search, and returns null when the page has no panel
// group. Page names are unique among the panel groups, so the first match is the only one.
TFrmStypeConfig::TPanelGroup *TFrmStypeConfig::PanelGroup(const QString &APage)
{
    for (TPanelGroup &g : FPanels)
        if (g.Page == APage)
            return &g;
    return nullptr;
}

TFrmStypeConfig::TLineGroup *TFrmStypeConfig::LineGroup(const QString &APage)
{
    // The same search over the separator groups. Separator pages have names of their own, so
    // "MainFormTopLine" and "MainFormTopLine2" are two different groups.
    for (TLineGroup &g : FLines)
        if (g.Page == APage)
            return &g;
    return nullptr;
}

void TFrmStypeConfig::loadLanguage()
{
    // Captions are only taken for controls shown at that moment: show each tab in turn.
    const int current = PageControl1->currentIndex();
    for (int i = 0; i < PageControl1->count(); ++i) {
        PageControl1->setCurrentIndex(i);
        TKVBEditFrm::loadLanguage();
    }
    // The operator's tab comes back to the front once every tab has had its turn.
    PageControl1->setCurrentIndex(current);
}

// ---------------------------------------------------------------- building blocks

void TFrmStypeConfig::Register(const QString &APage, const QString &AKey, QWidget *AWidget)
{
    // The last registration under a pair wins, so two controls must not share a page and key: the
    // earlier one would still be on screen but could no longer be reached through FItems.
    FItems.insert(Key(APage, AKey), AWidget);
}

// Puts a titled box into the column and hands its form layout back through AForm, replacing what
// the caller's pointer held. The builders reuse one variable this way, so every row added after
// the call lands in the newest group.
QGroupBox *TFrmStypeConfig::AddGroup(QBoxLayout *AInto, const QString &AName, const QString &ACaption,
                                     QFormLayout *&AForm)
{
    // A layout knows its parent widget only once it is installed, directly or through an outer
    // layout. TTabLayout nests its columns before any group is added, which makes this work.
    auto *g = Named<QGroupBox>(AInto->parentWidget(), AName);
    g->setTitle(ACaption);
    AForm = new QFormLayout(g);
    AForm->setContentsMargins(6, 4, 6, 4);
    AForm->setVerticalSpacing(3);
    AInto->addWidget(g);
    return g;
}

void TFrmStypeConfig::AddRow(QFormLayout *AForm, const QString &AName, const QString &ACaption, QWidget *AField)
{
    // Without a caption the field spans both columns of the form. Check boxes rely on this, as
    // they carry their own text.
    if (ACaption.isEmpty()) {
        AForm->addRow(AField);
        return;
    }
    // The label's name derives from the field's name: field "TEdit_FrameColor" gets
    // "Label_TEdit_FrameColor".
    auto *label = Named<QLabel>(AForm->parentWidget(), QStringLiteral("Label_") + AName);
    label->setText(ACaption);
    AForm->addRow(label, AField);
}

TRzColorComboBox *TFrmStypeConfig::AddColor(QFormLayout *AForm, const QString &APage, const QString &AKey,
                                            const QString &ACaption, const QString &AName)
{
    // Without an explicit name the control is called page, underscore, key, such as
    // "Button_HotTrackColor". The same rule holds in AddList, AddCheck, AddText and AddFile. The
    // name is separate from the slash-joined key in FItems, so renaming a control does not affect
    // the lookup.
    const QString name = AName.isEmpty() ? APage + QLatin1Char('_') + AKey : AName;
    auto *c = Named<TRzColorComboBox>(AForm->parentWidget(), name);
    AddRow(AForm, name, ACaption, c);
    Register(APage, AKey, c);
    return c;
}

// Fills the list with the numbers 0 to ACount - 1, so that position, text and data agree: a count
// of 4 gives "0" to "3". Lists whose entries come from the style object pass 0 and stay empty
// until the end of the constructor.
TRzComboBox *TFrmStypeConfig::AddList(QFormLayout *AForm, const QString &APage, const QString &AKey,
                                      const QString &ACaption, int ACount, const QString &AName)
{
    const QString name = AName.isEmpty() ? APage + QLatin1Char('_') + AKey : AName;
    auto *c = Named<TRzComboBox>(AForm->parentWidget(), name);
    for (int i = 0; i < ACount; ++i)
        c->addItem(QString::number(i), i);
    AddRow(AForm, name, ACaption, c);
    Register(APage, AKey, c);
    return c;
}

TRzCheckBox *TFrmStypeConfig::AddCheck(QFormLayout *AForm, const QString &APage, const QString &AKey,
                                       const QString &ACaption, const QString &AName)
{
    const QString name = AName.isEmpty() ? APage + QLatin1Char('_') + AKey : AName;
    auto *c = Named<TRzCheckBox>(AForm->parentWidget(), name);
    c->setText(ACaption);
    // The caption is already on the box, so the row is added with an empty one and the box takes
    // the whole width.
    AddRow(AForm, name, QString(), c);
    Register(APage, AKey, c);
    return c;
}

// Only creates and registers the field. No handler is connected, so a caller that wants a preview
// while typing has to connect one itself.
TRzEdit *TFrmStypeConfig::AddText(QFormLayout *AForm, const QString &APage, const QString &AKey,
                                  const QString &ACaption, const QString &AName)
{
    const QString name = AName.isEmpty() ? APage + QLatin1Char('_') + AKey : AName;
    auto *e = Named<TRzEdit>(AForm->parentWidget(), name);
    AddRow(AForm, name, ACaption, e);
    Register(APage, AKey, e);
    return e;
}

TRzButtonEdit *TFrmStypeConfig::AddFile(QFormLayout *AForm, const QString &APage, const QString &AKey,
                                        const QString &ACaption, std::function<void()> AOnPicked,
                                        const QString &AName)
{
    const QString name = AName.isEmpty() ? APage + QLatin1Char('_') + AKey : AName;
    auto *e = Named<TRzButtonEdit>(AForm->parentWidget(), name);
    // AOnPicked runs after a picture was chosen through the button; typing a path by hand does not
    // trigger it. The callback is copied into the lambda, so the caller's copy may go out of
    // scope.
    connect(e, &TRzButtonEdit::ButtonClick, this, [this, e, AOnPicked] { PickPicture(e, AOnPicked); });
    AddRow(AForm, name, ACaption, e);
    Register(APage, AKey, e);
    return e;
}

// A font has no entry in FItems. Its current value lives in the sample control, and the two
// callbacks read it from there and put it back, so the button only needs a way to get and to set.
TRzButton *TFrmStypeConfig::AddFont(QFormLayout *AForm, const QString &AName, const QString &ACaption,
                                    std::function<TFont()> AGet, std::function<void(const TFont &)> ASet,
                                    const QString &ARowCaption)
{
    auto *b = Named<TRzButton>(AForm->parentWidget(), AName);
    b->setText(ACaption);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, AGet, ASet] { PickFont(AGet, ASet); });
    AddRow(AForm, AName, ARowCaption, b);
    return b;
}

void TFrmStypeConfig::PickPicture(TRzButtonEdit *AField, const std::function<void()> &AOnPicked)
{
    // When AskPicture is set it takes the place of the file dialog and receives the current path.
    // Either way an empty answer means cancelled, and the field keeps its text.
    QString name;
    if (AskPicture)
        name = AskPicture(AField->text());
    else
        name = QFileDialog::getOpenFileName(this, QString(), AField->text(),
                                            QStringLiteral("Pictures (*.png *.bmp *.jpg *.jpeg *.gif *.ico);;"
                                                           "All files (*)"));
    if (name.isEmpty())
        return;
    // The field is updated before the callback, because the callbacks read the path from the field
    // and not from an argument.
    AField->setText(name);
    if (AOnPicked)
        AOnPicked();
}

void TFrmStypeConfig::PickFont(std::function<TFont()> AGet, std::function<void(const TFont &)> ASet)
{
    // The font in use is kept because it serves twice: as the starting point of the dialog, and as
    // the source of the attributes that ToTFont cannot take from a QFont.
    const TFont current = AGet();
    QFont f = current.ToQFont();
    bool ok = false;
    // AskFont replaces the font dialog when set; it changes the font in place and returns whether
    // the choice was accepted.
    if (AskFont)
        ok = AskFont(f);
    else
        f = QFontDialog::getFont(&ok, f, this);
    if (ok)
        ASet(ToTFont(f, current));
}

// Adds the four fields of a panel background and ties them to the sample. The returned reference
// lets the caller extend the group, as BuildAbout does by setting After.
TFrmStypeConfig::TPanelGroup &TFrmStypeConfig::AddPanelGroup(QBoxLayout *AInto, const QString &APage,
                                                             const QString &ACaption, TRzPanel *ASample,
                                                             const QString &AFirstName)
{
    FPanels.push_back(TPanelGroup{});
    TPanelGroup &g = FPanels.back();
    g.Page = APage;
    g.Sample = ASample;
    QFormLayout *form = nullptr;
    AddGroup(AInto, QStringLiteral("GBox_") + APage, ACaption, form);
    // Both lists are made with no entries; the constructor walks FPanels to fill them.
    g.Style = AddList(form, APage, QStringLiteral("VisualStyle"), QStringLiteral("背景风格："), 0, AFirstName);
    g.Dir = AddList(form, APage, QStringLiteral("GradientDirection"), QStringLiteral("颜色方向："), 0);
    g.Begin = AddColor(form, APage, QStringLiteral("GradientColorStart"), QStringLiteral("起始颜色："));
    g.End = AddColor(form, APage, QStringLiteral("GradientColorStop"), QStringLiteral("结束颜色："));
    // The handlers hold a reference to the group itself, so FPanels must keep its elements in
    // place while later groups are appended. One handler serves all four fields, since
    // PanelPreview reads the whole group each time.
    auto refresh = [this, &g] { PanelPreview(g); };
    connect(g.Style, &QComboBox::currentIndexChanged, this, refresh);
    connect(g.Dir, &QComboBox::currentIndexChanged, this, refresh);
    connect(g.Begin, &TRzColorComboBox::ColorChanged, this, refresh);
    connect(g.End, &TRzColorComboBox::ColorChanged, this, refresh);
    return g;
}

// The counterpart of AddPanelGroup for a separator line, with a visibility switch in addition. The
// sample line is created by the caller, which also decides where it stands, and gets its name
// here.
TFrmStypeConfig::TLineGroup &TFrmStypeConfig::AddLineGroup(QBoxLayout *AInto, const QString &APage,
                                                           const QString &ACaption, TRzSeparator *ASample,
                                                           const QString &AFirstName)
{
    FLines.push_back(TLineGroup{});
    TLineGroup &g = FLines.back();
    g.Page = APage;
    g.Sample = ASample;
    ASample->setObjectName(QStringLiteral("Sample_") + APage);
    QFormLayout *form = nullptr;
    AddGroup(AInto, QStringLiteral("GBox_") + APage, ACaption, form);
    g.Mode = AddList(form, APage, QStringLiteral("HighlightLocation"), QStringLiteral("颜色模式："), 0, AFirstName);
    g.Begin = AddColor(form, APage, QStringLiteral("HighlightColor"), QStringLiteral("起始颜色："));
    // The key is written "color" in lower case, unlike the "Color" of the table and button pages.
    // Lookups compare the exact spelling.
    g.End = AddColor(form, APage, QStringLiteral("color"), QStringLiteral("结束颜色："));
    g.Visible = AddCheck(form, APage, QStringLiteral("Visible"), QStringLiteral("可视"));
    // As with the panels, the reference must stay valid for the life of the window, so FLines may
    // not move its elements.
    auto refresh = [this, &g] { LinePreview(g); };
    connect(g.Mode, &QComboBox::currentIndexChanged, this, refresh);
    connect(g.Begin, &TRzColorComboBox::ColorChanged, this, refresh);
    connect(g.End, &TRzColorComboBox::ColorChanged, this, refresh);
    connect(g.Visible, &QCheckBox::toggled, this, refresh);
    return g;
}

// Builds a small title bar: icon, name picture, caption, then three buttons. G.Page must be set
// beforehand because the object names are made from it. The builders call this before
// AddPanelGroup, which takes G.Bar as its sample, and before AddTitleItems, whose font button
// works on G.Caption.
TRzPanel *TFrmStypeConfig::MakeTitleSample(QWidget *AParent, TTitleGroup &G)
{
    G.Bar = Named<TRzPanel>(AParent, QStringLiteral("Sample_") + G.Page);
    G.Bar->setFixedHeight(30);
    auto *h = new QHBoxLayout(G.Bar);
    h->setContentsMargins(2, 1, 1, 1);
    h->setSpacing(2);
    G.IcoBox = Named<TRzPanel>(G.Bar, QStringLiteral("SampleIco_") + G.Page);
    G.IcoBox->Transparent = true;
    G.IcoBox->setFixedSize(28, 28);
    auto *ih = new QHBoxLayout(G.IcoBox);
    ih->setContentsMargins(1, 1, 1, 1);
    G.IcoImage = Named<TImage>(G.IcoBox, QStringLiteral("SampleIcoImage_") + G.Page);
    G.IcoImage->Stretch = true;
    ih->addWidget(G.IcoImage);
    h->addWidget(G.IcoBox);
    G.NameView = Named<TImage>(G.Bar, QStringLiteral("SampleNameImage_") + G.Page);
    h->addWidget(G.NameView);
    G.Caption = new TRzPanel(G.Bar); // no name: its caption is the title text, not a language text
    G.Caption->Transparent = true;
    h->addWidget(G.Caption, 1);
    const TRzToolButton::TGlyph glyphs[] = {TRzToolButton::TGlyph::Minimise, TRzToolButton::TGlyph::Maximise,
                                            TRzToolButton::TGlyph::Close};
    int i = 0;
    // The buttons are visited in the order of the glyph table, so minimise, maximise and close
    // each get their own drawing. TitlePreview uses another order, with close first, to match the
    // picture list.
    for (TRzToolButton **b : {&G.SMin, &G.SMax, &G.SClose}) {
        *b = new TRzToolButton(G.Bar);
        (*b)->setFixedSize(24, 24);
        (*b)->SetGlyph(glyphs[i++]); // shown while the bar has no picture for it, as on the windows
        h->addWidget(*b);
    }
    return G.Bar;
}

// Fills the title group with its fields. ACaptions must hold seven entries, because at() does not
// accept an index past the end. The last two mean different things depending on G.Main, so that
// flag has to be set before the call. G is captured by reference, which works because the title
// groups are members of the window.
void TFrmStypeConfig::AddTitleItems(QFormLayout *AForm, TTitleGroup &G, const QStringList &ACaptions)
{
    // Captions: title text, text from picture, title picture, window icon, close icon,
    // [maximize icon, minimize icon | show close icon, hide icon].
    auto preview = [this, &G] { TitlePreview(G); };
    G.Name = AddText(AForm, G.Page, QStringLiteral("Name"), ACaptions.at(0));
    G.FromImage = AddCheck(AForm, G.Page, QStringLiteral("NameFrmImage"), ACaptions.at(1));
    G.NameImage = AddFile(AForm, G.Page, QStringLiteral("NameImage"), ACaptions.at(2), preview);
    G.Ico = AddFile(AForm, G.Page, QStringLiteral("ICO"), ACaptions.at(3), preview);
    G.Close = AddFile(AForm, G.Page, QStringLiteral("CloseICO"), ACaptions.at(4), preview);
    // The clicked signal reports only the operator's clicks. Setting the box from code does not
    // run the preview, so code that does so has to refresh the sample itself.
    connect(G.FromImage, &QCheckBox::clicked, this, preview);
    if (G.Main) {
        // The maximize field is stored as "MinICO" and the minimize field as "MaxICO".
        G.MaxField = AddFile(AForm, G.Page, QStringLiteral("MinICO"), ACaptions.at(5), preview);
        G.MinField = AddFile(AForm, G.Page, QStringLiteral("MaxICO"), ACaptions.at(6), preview);
    } else {
        // Windows other than the main one have no maximise or minimise field; TitlePreview falls
        // back to the loaded names for them.
        G.ShowClose = AddCheck(AForm, G.Page, QStringLiteral("ShowCloseICO"), ACaptions.at(5));
        G.HideIco = AddCheck(AForm, G.Page, QStringLiteral("HideICO"), ACaptions.at(6));
        connect(G.ShowClose, &QCheckBox::clicked, this, preview);
        connect(G.HideIco, &QCheckBox::clicked, this, preview);
    }
    // The chosen font is kept on the sample's caption. The button is named after FontKey and not
    // the page, so page "MainFormTool" gets "SoftName_Font".
    AddFont(AForm, G.FontKey + QStringLiteral("_Font"), QStringLiteral("字体..."),
            [&G] { return G.Caption->Font; },
            [&G](const TFont &f) {
                G.Caption->Font = f;
                G.Caption->ApplyLook();
            });
}

// ---------------------------------------------------------------- tabs

namespace {

// A tab: item groups on the left (one or two columns), samples on the right.
struct TTabLayout
{
    // In a one-column tab Left2 points to the same layout as Left, so code that adds to Left2
    // works in both cases.
    QVBoxLayout *Left, *Left2, *Right;
    explicit TTabLayout(QWidget *ASheet, bool ATwoColumns = false)
    {
        // The items sit in a scroll area, so a tall tab scrolls on a low screen instead of
        // crushing its rows; the sheet's own colour shows through it.
        auto *sheet = new QVBoxLayout(ASheet);
        sheet->setContentsMargins(0, 0, 0, 0);
        auto *scroll = new QScrollArea(ASheet);
        scroll->setObjectName(QStringLiteral("ScrollBox_") + ASheet->objectName());
        scroll->setFrameShape(QFrame::NoFrame);
        // Lets the content grow with the scroll area; without it the content would keep its own
        // size and the columns would not use the sheet's width.
        scroll->setWidgetResizable(true);
        scroll->viewport()->setAutoFillBackground(false);
        auto *content = new QWidget(scroll->viewport());
        content->setAutoFillBackground(false);
        scroll->setWidget(content);
        sheet->addWidget(scroll);
        auto *h = new QHBoxLayout(content);
        h->setContentsMargins(6, 6, 6, 6);
        Left = new QVBoxLayout;
        h->addLayout(Left);
        Left2 = ATwoColumns ? new QVBoxLayout : Left;
        if (ATwoColumns)
            h->addLayout(Left2);
        Right = new QVBoxLayout;
        // Only the sample column has a stretch factor, so it takes the spare width and the item
        // columns stay as narrow as their fields allow.
        h->addLayout(Right, 1);
    }
    // To be called after the last control has been added: the stretch pushes the content to the
    // top, and anything added later would end up below it.
    void End()
    {
        Left->addStretch(1);
        // Without this test a one-column tab would get two stretches in the same layout.
        if (Left2 != Left)
            Left2->addStretch(1);
        Right->addStretch(1);
    }
};

} // namespace

void TFrmStypeConfig::BuildMainTitle(TRzTabSheet *S)
{
    TTabLayout t(S, true);
    // The three title groups have fixed places: 0 for the main window, 1 for dialogs and 2 for the
    // login window.
    TTitleGroup &g = FTitles[0];
    g.Page = QStringLiteral("MainFormTool");
    g.FontKey = QStringLiteral("SoftName");
    // Must be set before AddTitleItems, which then creates the maximise and minimise fields in
    // place of the two check boxes.
    g.Main = true;
    t.Right->addWidget(MakeTitleSample(S, g));
    // Shares the page name with the title items, so the keys of both sets of fields live side by
    // side under "MainFormTool".
    AddPanelGroup(t.Left, g.Page, QStringLiteral("标题栏"), g.Bar, QStringLiteral("SB1_GBox1_Cbox1"));
    auto *top = new TRzSeparator(S), *bottom = new TRzSeparator(S);
    t.Right->addWidget(top);
    t.Right->addWidget(bottom);
    AddLineGroup(t.Left, QStringLiteral("MainFormTopLine"), QStringLiteral("下边栏上间隔线"), top);
    AddLineGroup(t.Left, QStringLiteral("MainFormTopLine2"), QStringLiteral("下边栏下间隔线"), bottom);
    QFormLayout *form = nullptr;
    AddGroup(t.Left2, QStringLiteral("GBox_MainTitleItems"), QStringLiteral("标题栏内容"), form);
    AddTitleItems(form, g,
                  {QStringLiteral("软件名称："), QStringLiteral("软件名称来自图片"), QStringLiteral("软件名称图："),
                   QStringLiteral("主界面图标："), QStringLiteral("主界面关闭图标："),
                   QStringLiteral("主界面最大化图标："), QStringLiteral("主界面最小化图标：")});
    // Registered under "Software" although it stands among the title items: the page of a field is
    // where its value belongs, not the tab it is shown on.
    AddText(form, QStringLiteral("Software"), QStringLiteral("ver"), QStringLiteral("版本："),
            QStringLiteral("Edit_ver"));
    // These three pictures pass no callback, so choosing one fills the field and leaves the sample
    // bar as it is.
    for (const auto &[key, caption] : {std::pair{"LeftBackImage", "标题左边背景图片："},
                                       std::pair{"RightBackImage", "标题右边背景图片："},
                                       std::pair{"BackImage", "标题背景图片："}})
        AddFile(form, g.Page, QString::fromLatin1(key), QString::fromUtf8(caption));
    AddCheck(form, g.Page, QStringLiteral("BackUseImage"), QStringLiteral("标题栏背景使用图片"));
    t.End();
}

void TFrmStypeConfig::BuildDialogTitle(TRzTabSheet *S)
{
    TTabLayout t(S, true);
    // Main is not set for this group, so it gets the check boxes for showing the close icon and
    // hiding the window icon.
    TTitleGroup &g = FTitles[1];
    g.Page = QStringLiteral("CFormTool");
    g.FontKey = QStringLiteral("CFormToolName");
    t.Right->addWidget(MakeTitleSample(S, g));
    AddPanelGroup(t.Left, g.Page, QStringLiteral("标题栏"), g.Bar);
    auto *line = new TRzSeparator(S);
    t.Right->addWidget(line);
    AddLineGroup(t.Left, QStringLiteral("FormTopLine"), QStringLiteral("下边栏间隔线"), line);
    QFormLayout *form = nullptr;
    AddGroup(t.Left2, QStringLiteral("GBox_DialogTitleItems"), QStringLiteral("标题栏内容"), form);
    // The first caption is empty, which makes the name field span the row without a label.
    AddTitleItems(form, g,
                  {QString(), QStringLiteral("标题文字来自图片"), QStringLiteral("标题文字图片文件："),
                   QStringLiteral("界面图标："), QStringLiteral("关闭图标："), QStringLiteral("显示关闭图标"),
                   QStringLiteral("隐藏图标")});
    // Gives the sample bar a text to show. It is the preview that copies it into the caption, so
    // it appears with the first TitlePreview.
    g.Name->setText(QStringLiteral("标题文字"));
    SoftIcon = Named<TImage>(S, QStringLiteral("SampleSoftwareICO"));
    SoftIcon->setFixedSize(48, 48);
    SoftIcon->Stretch = true;
    t.Right->addWidget(SoftIcon);
    // The callback looks the path up by page and key; PickPicture has put the new path into that
    // field by then.
    AddFile(form, QStringLiteral("Software"), QStringLiteral("ICO"), QStringLiteral("软件图标："),
            [this] { GetAllStype()->ShowImage(SoftIcon, ItemAs<QLineEdit>(QStringLiteral("Software"), QStringLiteral("ICO"))->text().trimmed()); });
    t.End();
}

void TFrmStypeConfig::BuildLoginTitle(TRzTabSheet *S)
{
    TTabLayout t(S, true);
    TTitleGroup &g = FTitles[2];
    // Follows BuildDialogTitle step by step, with its own page and font key and without the
    // software icon.
    g.Page = QStringLiteral("LoginTool");
    g.FontKey = QStringLiteral("LoginToolName");
    t.Right->addWidget(MakeTitleSample(S, g));
    AddPanelGroup(t.Left, g.Page, QStringLiteral("标题栏风格"), g.Bar);
    auto *line = new TRzSeparator(S);
    t.Right->addWidget(line);
    AddLineGroup(t.Left, QStringLiteral("FormLoginTopLine"), QStringLiteral("下沿间隔线"), line);
    QFormLayout *form = nullptr;
    AddGroup(t.Left2, QStringLiteral("GBox_LoginTitleItems"), QStringLiteral("标题栏内容"), form);
    AddTitleItems(form, g,
                  {QString(), QStringLiteral("标题文字来自图片"), QStringLiteral("标题文字图片文件："),
                   QStringLiteral("界面图标："), QStringLiteral("关闭图标："), QStringLiteral("显示关闭图标"),
                   QStringLiteral("隐藏图标")});
    // Uses a different sample text from the dialog tab, so the two bars can be told apart.
    g.Name->setText(QStringLiteral("登录框标题栏文字"));
    t.End();
}

void TFrmStypeConfig::BuildLogin(TRzTabSheet *S)
{
    TTabLayout t(S, true);
    // The login sample: frame, top bar, body with logo and picture, line, bottom bar with picture.
    LoginFrame = Named<TRzPanel>(S, QStringLiteral("SampleLoginFrame"));
    // The frame draws the outer border whose colour is chosen further down; the layout's margin of
    // 2 keeps the inner panels off it.
    LoginFrame->BorderOuter = 1;
    LoginFrame->setFixedSize(360, 230);
    auto *v = new QVBoxLayout(LoginFrame);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(0);
    LoginTop = Named<TRzPanel>(LoginFrame, QStringLiteral("SampleLoginTop"));
    LoginTop->setFixedHeight(24);
    v->addWidget(LoginTop);
    // This panel is the sample of the "FormLogin" background group. The pictures are its children,
    // so they stand on the background being edited.
    auto *body = Named<TRzPanel>(LoginFrame, QStringLiteral("Sample_FormLogin"));
    v->addWidget(body, 1);
    auto *bh = new QHBoxLayout(body);
    LoginLogo = Named<TImage>(body, QStringLiteral("SampleLoginLogo"));
    LoginBack = Named<TImage>(body, QStringLiteral("SampleLoginBack"));
    LoginLogo->setFixedSize(40, 40);
    LoginBack->setFixedSize(120, 60);
    LoginLogo->Stretch = LoginBack->Stretch = true;
    bh->addWidget(LoginLogo, 0, Qt::AlignTop);
    bh->addWidget(LoginBack, 0, Qt::AlignBottom);
    bh->addStretch(1);
    auto *line = new TRzSeparator(LoginFrame);
    v->addWidget(line);
    LoginBottom = Named<TRzPanel>(LoginFrame, QStringLiteral("Sample_FormBLogin"));
    LoginBottom->setFixedHeight(40);
    auto *bb = new QHBoxLayout(LoginBottom);
    LoginBottomBack = Named<TImage>(LoginBottom, QStringLiteral("SampleLoginBottomBack"));
    LoginBottomBack->setFixedSize(120, 20);
    LoginBottomBack->Stretch = true;
    bb->addWidget(LoginBottomBack);
    bb->addStretch(1);
    v->addWidget(LoginBottom);
    t.Right->addWidget(LoginFrame);

    AddPanelGroup(t.Left, QStringLiteral("FormLogin"), QStringLiteral("背景风格"), body);
    AddPanelGroup(t.Left, QStringLiteral("FormBLogin"), QStringLiteral("下边栏条风格"), LoginBottom);
    AddLineGroup(t.Left, QStringLiteral("FormLingLine"), QStringLiteral("下边栏间隔线"), line);
    QFormLayout *form = nullptr;
    AddGroup(t.Left2, QStringLiteral("GBox_LoginItems"), QStringLiteral("登录界面"), form);
    const QString page = QStringLiteral("FormLogin");
    // Ties each picture key to the sample image that shows it, so that one loop can make all three
    // fields.
    const struct
    {
        const char *Key, *Caption;
        TImage *View;
    } pictures[] = {{"FormLoginICO", "Log图片文件：", LoginLogo},
                    {"FormLoginBackImage", "背景图片540*215：", LoginBack},
                    {"FormLoginBottomBackImage", "背景图片540*35：", LoginBottomBack}};
    for (const auto &p : pictures) {
        // The view and the key are copied into locals because the lambda runs long after this
        // table has gone out of scope.
        TImage *view = p.View;
        const QString key = QString::fromLatin1(p.Key);
        AddFile(form, page, key, QString::fromUtf8(p.Caption), [this, view, page, key] {
            GetAllStype()->ShowImageTemp(view, ItemAs<QLineEdit>(page, key)->text().trimmed());
        });
    }
    auto *bottomVisible = AddCheck(form, page, QStringLiteral("BToolBarVisible"), QStringLiteral("显示下边栏"));
    // Connected to toggled, which also fires when code changes the box, so the sample bar follows
    // a loaded value as well as a click.
    connect(bottomVisible, &QCheckBox::toggled, this, [this](bool on) { LoginBottom->setVisible(on); });
    auto *topHide = AddCheck(form, page, QStringLiteral("TopToolBarHide"), QStringLiteral("隐藏上边栏"));
    // This switch says "hide", so the state is inverted: ticking it makes the top bar disappear.
    connect(topHide, &QCheckBox::toggled, this, [this](bool on) { LoginTop->setVisible(!on); });
    AddText(form, QStringLiteral("Software"), QStringLiteral("FrmLoginStr1"), QStringLiteral("下边栏文字："),
            QStringLiteral("Edit_FrmLoginStr1"));
    // The frame colour is registered under "FormLingLine", the page of the separator group above,
    // and not under "FormLogin". Its key "FlatColor" does not collide with the four keys of that
    // group.
    auto *frame = AddColor(form, QStringLiteral("FormLingLine"), QStringLiteral("FlatColor"),
                           QStringLiteral("外框颜色："));
    connect(frame, &TRzColorComboBox::ColorChanged, this, [this](TColor c) {
        LoginFrame->FlatColor = c;
        LoginFrame->update();
    });
    t.End();
}

void TFrmStypeConfig::BuildMenu(TRzTabSheet *S)
{
    TTabLayout t(S, true);
    const QString page = QStringLiteral("PopMenuStype");
    QFormLayout *form = nullptr;
    AddGroup(t.Left, QStringLiteral("GBox_PopMenu"), QStringLiteral("菜单风格"), form);
    // The first part is the item key, which RefreshMenuPainter looks up again by the same
    // spelling; the second is the label.
    const std::pair<const char *, const char *> colours[] = {
        {"color", "颜色："},           {"DisabledColor", "屏蔽："},       {"SelectColor", "选中背景色："},
        {"SelectBorderColor", "选中边框色："}, {"SelectFontColor", "选中文字颜色："}, {"IconBackColor", "图标栏背景色："},
        {"SeparatorColor", "间隔线颜色："},   {"MenuBarColor", "菜单条颜色："}};
    for (const auto &[key, caption] : colours) {
        // Only "color" gets a name of its own; for the others the empty string makes AddColor
        // build the default one.
        auto *c = AddColor(form, page, QString::fromLatin1(key), QString::fromUtf8(caption),
                           QByteArray(key) == "color" ? QStringLiteral("ColorEditPopMenuColor") : QString());
        connect(c, &TRzColorComboBox::ColorChanged, this, [this] { RefreshMenuPainter(); });
    }
    // These boxes have no change handler. Their state is read by RefreshMenuPainter, which runs
    // whenever the test menu opens, so a tick takes effect at the next opening.
    for (const auto &[key, caption] : {std::pair{"Gradient", "颜色渐变"}, std::pair{"UseSystemColors", "使用系统色"},
                                       std::pair{"UseSystemStype", "使用系统菜单风格"}})
        AddCheck(form, page, QString::fromLatin1(key), QString::fromUtf8(caption));
    AddGroup(t.Left2, QStringLiteral("GBox_MainMenu"), QStringLiteral("主菜单"), form);
    // The main menu colours go to a page of their own and are only registered; the test menu does
    // not use them.
    AddColor(form, QStringLiteral("MainMenu"), QStringLiteral("FlatColor"), QStringLiteral("主菜单边框颜色："));
    AddColor(form, QStringLiteral("MainMenu"), QStringLiteral("SelectionColorStart"),
             QStringLiteral("主菜单焦点背景色起始："));
    AddColor(form, QStringLiteral("MainMenu"), QStringLiteral("SelectionColorEnd"),
             QStringLiteral("主菜单焦点背景色结束："));

    MenuTestArea = Named<TRzPanel>(S, QStringLiteral("PanelMenuTest"));
    MenuTestArea->Caption = QStringLiteral("右击测试");
    MenuTestArea->BorderOuter = 1;
    MenuTestArea->setFixedSize(240, 120);
    // The right button's press opens the test menu (the menu key too), whatever the window
    // system makes of the press.
    MenuTestArea->installEventFilter(this);
    t.Right->addWidget(MenuTestArea);
    TestMenu = new QMenu(this);
    TestMenu->setObjectName(QStringLiteral("PopupMenuTest"));
    // An empty string stands for a separator, and the last entry is disabled so that the colour
    // for disabled items can be seen.
    for (const char *n : {"测试1", "测试2", "", "测试3", "屏蔽"}) {
        if (!*n) {
            TestMenu->addSeparator();
            continue;
        }
        QAction *a = TestMenu->addAction(QString::fromUtf8(n));
        a->setEnabled(QByteArray(n) != "屏蔽");
    }
    t.End();
}

void TFrmStypeConfig::BuildDialog(TRzTabSheet *S)
{
    // One column only, so the groups and the frame colour stand below each other on the left.
    TTabLayout t(S);
    DialogFrame = Named<TRzPanel>(S, QStringLiteral("SampleDialogFrame"));
    DialogFrame->BorderOuter = 1;
    DialogFrame->setFixedSize(360, 200);
    auto *v = new QVBoxLayout(DialogFrame);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(0);
    // The body and the bottom bar are samples of two separate panel groups, with the line between
    // them driven by the line group.
    auto *body = Named<TRzPanel>(DialogFrame, QStringLiteral("Sample_FormPanel"));
    v->addWidget(body, 1);
    auto *line = new TRzSeparator(DialogFrame);
    v->addWidget(line);
    auto *bottom = Named<TRzPanel>(DialogFrame, QStringLiteral("Sample_FormBPanel"));
    bottom->setFixedHeight(40);
    v->addWidget(bottom);
    t.Right->addWidget(DialogFrame);
    AddPanelGroup(t.Left, QStringLiteral("FormPanel"), QStringLiteral("中间栏风格"), body);
    AddPanelGroup(t.Left, QStringLiteral("FormBPanel"), QStringLiteral("下边栏风格"), bottom);
    AddLineGroup(t.Left, QStringLiteral("FormBLine"), QStringLiteral("下边栏间隔线"), line);
    QFormLayout *form = nullptr;
    AddGroup(t.Left, QStringLiteral("GBox_FormBox"), QStringLiteral("外框"), form);
    // Sets the frame directly from the colour in the signal, because a single property does not
    // need a preview method of its own.
    auto *frame = AddColor(form, QStringLiteral("FormBox"), QStringLiteral("FlatColor"), QStringLiteral("外框边颜色："));
    connect(frame, &TRzColorComboBox::ColorChanged, this, [this](TColor c) {
        DialogFrame->FlatColor = c;
        DialogFrame->update();
    });
    t.End();
}

void TFrmStypeConfig::BuildPublisher(TRzTabSheet *S)
{
    TTabLayout t(S);
    const QString page = QStringLiteral("Published");
    QFormLayout *form = nullptr;
    AddGroup(t.Left, QStringLiteral("GBox_Published"), QStringLiteral("发行商"), form);
    // The column heads stand over their columns (the title fields take a third of the row).
    auto *head = new QHBoxLayout;
    // The factors 1 and 2 must stay equal to those of the two fields in each row below, or the
    // heads no longer line up with them.
    for (const auto &[c, stretch] : {std::pair{"标题", 1}, std::pair{"内容", 2}}) {
        auto *l = Named<QLabel>(S, QStringLiteral("Label_Published_") + QString::fromUtf8(c));
        l->setText(QString::fromUtf8(c));
        head->addWidget(l, stretch);
    }
    form->addRow(new QLabel(S), head);
    const char *rows[] = {"发行人：", "地址：", "电话：", "传真：", "联系人：", "网站：", "邮箱：", "备注："};
    // Names and keys count from 1, the caption table from 0: i = 3 makes "Published_Cap3" and
    // "Published_Txt3", labelled with rows[2].
    for (int i = 1; i <= 8; ++i) {
        auto *cap = Named<TRzEdit>(S, QStringLiteral("Published_Cap%1").arg(i));
        auto *txt = Named<TRzEdit>(S, QStringLiteral("Published_Txt%1").arg(i));
        auto *h = new QHBoxLayout;
        h->addWidget(cap, 1);
        h->addWidget(txt, 2);
        auto *label = Named<QLabel>(S, QStringLiteral("Label_Published%1").arg(i));
        label->setText(QString::fromUtf8(rows[i - 1]));
        form->addRow(label, h);
        Register(page, QStringLiteral("Cap%1").arg(i), cap);
        Register(page, QStringLiteral("Txt%1").arg(i), txt);
    }
    // The font buttons edit the first field's font and give it to all eight of the column.
    for (const auto &[col, column] : {std::pair{"Cap", "标题："}, std::pair{"Txt", "内容："}}) {
        // Copied into a QString that the lambdas can hold, since they run after the loop has
        // ended.
        const QString c = QString::fromLatin1(col);
        // Each font button's row names the column it dresses.
        AddFont(form, QStringLiteral("Published%1Font_Font").arg(c), QStringLiteral("字体..."),
                [this, c] { return ItemAs<TRzEdit>(QStringLiteral("Published"), c + QStringLiteral("1"))->Look.Font; },
                [this, c](const TFont &f) {
                    // All eight fields of the column receive the same font, so reading it back
                    // from field 1 is enough for the next edit.
                    for (int i = 1; i <= 8; ++i) {
                        auto *e = ItemAs<TRzEdit>(QStringLiteral("Published"), c + QString::number(i));
                        e->Look.Font = f;
                        e->ApplyLook();
                    }
                },
                QString::fromUtf8(column));
    }
    AddText(form, QStringLiteral("Software"), QStringLiteral("www"), QStringLiteral("主页网址："));
    AddText(form, QStringLiteral("Software"), QStringLiteral("ThirdExe"), QStringLiteral("第3方软件："));
    t.End();
}

void TFrmStypeConfig::BuildMain(TRzTabSheet *S)
{
    TTabLayout t(S, true);
    const QString tool = QStringLiteral("MainTool");
    // Samples: the tool bar on its panel, the two lines below it, the status bar, the two frames.
    ToolPanel = Named<TRzPanel>(S, QStringLiteral("SampleToolPanel"));
    auto *tv = new QVBoxLayout(ToolPanel);
    tv->setContentsMargins(0, 0, 0, 0);
    ToolSample = Named<TRzToolbar>(ToolPanel, QStringLiteral("Sample_MainTool"));
    tv->addWidget(ToolSample);
    const QStyle *st = style();
    // The same three icons are given to the buttons and kept in FToolIcons in the same order.
    // Clearing a button's icon loses it, so ToolIconsShown needs this copy to bring it back.
    for (const auto &[name, caption, icon] :
         {std::tuple{"ToolButton1", "门禁设备", QStyle::SP_ComputerIcon},
          std::tuple{"ToolButton2", "人员管理", QStyle::SP_DirHomeIcon},
          std::tuple{"ToolButton3", "地图", QStyle::SP_DriveNetIcon}}) {
        const QIcon i = st->standardIcon(icon);
        FToolIcons.append(i);
        ToolSample->AddButton(QString::fromLatin1(name), QString::fromUtf8(caption), i);
    }
    t.Right->addWidget(ToolPanel);
    auto *l1 = new TRzSeparator(S), *l2 = new TRzSeparator(S);
    t.Right->addWidget(l1);
    t.Right->addWidget(l2);
    StatusSample = Named<TRzStatusBar>(S, QStringLiteral("Sample_StatusBar"));
    StatusSample->SimpleCaption = QStringLiteral("状态栏");
    t.Right->addWidget(StatusSample);
    auto *frames = new QHBoxLayout;
    MainInnerFrame = Named<TRzPanel>(S, QStringLiteral("SampleMainInnerFrame"));
    MainOuterFrame = Named<TRzPanel>(S, QStringLiteral("SampleMainOuterFrame"));
    for (TRzPanel *p : {MainInnerFrame, MainOuterFrame}) {
        p->BorderOuter = 1;
        p->setFixedSize(80, 40);
        frames->addWidget(p);
    }
    frames->addStretch(1);
    t.Right->addLayout(frames);

    QFormLayout *form = nullptr;
    AddGroup(t.Left, QStringLiteral("GBox_MainTool"), QStringLiteral("工具栏风格"), form);
    // The style and direction lists here are not part of a panel group. The constructor fills them
    // through the literal keys "MainTool/VisualStyle" and its companions, which must match these
    // calls.
    AddList(form, tool, QStringLiteral("VisualStyle"), QStringLiteral("背景风格："), 0);
    AddList(form, tool, QStringLiteral("GradientDirection"), QStringLiteral("颜色方向："), 0);
    AddColor(form, tool, QStringLiteral("GradientColorStart"), QStringLiteral("起始颜色："));
    AddColor(form, tool, QStringLiteral("GradientColorStop"), QStringLiteral("结束颜色："));
    AddGroup(t.Left, QStringLiteral("GBox_MainToolButton"), QStringLiteral("工具栏选中按钮颜色"), form);
    // Button settings share the page "MainTool" with the bar itself and differ by the prefix in
    // their keys.
    AddList(form, tool, QStringLiteral("ButtonVisualStyle"), QStringLiteral("背景风格："), 0,
            QStringLiteral("ComboBoxToolbutton"));
    AddList(form, tool, QStringLiteral("ButtonGradientColorStyle"), QStringLiteral("颜色方向："), 0);
    AddColor(form, tool, QStringLiteral("ButtonGradientColorStart"), QStringLiteral("起始颜色："));
    AddColor(form, tool, QStringLiteral("ButtonGradientColorStop"), QStringLiteral("结束颜色："));
    AddColor(form, tool, QStringLiteral("SelectionFrameColor"), QStringLiteral("边框颜色："));
    AddGroup(t.Left, QStringLiteral("GBox_MainToolOther"), QStringLiteral("工具栏"), form);
    // Only registered: the height has no handler among the connections below, so typing here does
    // not resize the sample.
    AddText(form, tool, QStringLiteral("Heigh"), QStringLiteral("工具栏高度："));
    // Offers the numbers 0 to 3; the chosen position is passed to the sample as its TextOptions
    // value.
    AddList(form, tool, QStringLiteral("TextOptions"), QStringLiteral("按钮图像位置："), 4);
    AddCheck(form, tool, QStringLiteral("HideImage"), QStringLiteral("隐藏图标"));
    AddFont(form, QStringLiteral("MainToolFont_Font"), QStringLiteral("按钮字体..."),
            [this] { return ToolSample->Font; },
            [this](const TFont &f) {
                ToolSample->Font = f;
                ToolSample->ApplyLook();
            });
    auto *fontColor = AddColor(form, QStringLiteral("MainToolFont"), QStringLiteral("Color"), QStringLiteral("字体颜色："));
    // Changes just the colour inside the sample's font. The font button above keeps that colour,
    // because ToTFont starts from the font in use.
    connect(fontColor, &TRzColorComboBox::ColorChanged, this, [this](TColor c) {
        ToolSample->Font.Color = c;
        ToolSample->ApplyLook();
    });
    // After the first load every control of the tool bar groups refreshes the whole sample.
    for (const char *k : {"VisualStyle", "GradientDirection", "ButtonVisualStyle", "ButtonGradientColorStyle",
                          "TextOptions"})
        connect(ItemAs<QComboBox>(tool, QString::fromLatin1(k)), &QComboBox::currentIndexChanged, this,
                [this] { ToolbarPreview(); });
    // These connections come after the AddColor calls because they find the controls through
    // FItems; placed earlier, the lookup would find nothing.
    for (const char *k : {"GradientColorStart", "GradientColorStop", "ButtonGradientColorStart",
                          "ButtonGradientColorStop", "SelectionFrameColor"})
        connect(ItemAs<TRzColorComboBox>(tool, QString::fromLatin1(k)), &TRzColorComboBox::ColorChanged, this,
                [this] { ToolbarPreview(); });
    connect(ItemAs<QCheckBox>(tool, QStringLiteral("HideImage")), &QCheckBox::toggled, this,
            [this] { ToolbarPreview(); });

    // The status bar.
    AddGroup(t.Left2, QStringLiteral("GBox_StatusBar"), QStringLiteral("状态栏颜色"), form);
    const QString sb = QStringLiteral("StatusBar");
    // The returned pointers are used for the connections, so no lookup by key is needed here. The
    // entries of both lists are added in the constructor.
    auto *sStyle = AddList(form, sb, QStringLiteral("VisualStyle"), QStringLiteral("背景风格："), 0,
                           QStringLiteral("ComboBoxStatus"));
    auto *sDir = AddList(form, sb, QStringLiteral("GradientDirection"), QStringLiteral("颜色方向："), 0);
    auto *sBegin = AddColor(form, sb, QStringLiteral("GradientColorStart"), QStringLiteral("起始颜色："));
    auto *sEnd = AddColor(form, sb, QStringLiteral("GradientColorStop"), QStringLiteral("结束颜色："));
    for (QComboBox *c : {static_cast<QComboBox *>(sStyle), static_cast<QComboBox *>(sDir)})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { StatusPreview(); });
    for (TRzColorComboBox *c : {sBegin, sEnd})
        connect(c, &TRzColorComboBox::ColorChanged, this, [this] { StatusPreview(); });

    // These groups drive the two lines placed between the tool bar and the status bar samples, the
    // upper one first.
    AddLineGroup(t.Left2, QStringLiteral("MainTopLine"), QStringLiteral("上间隔线颜色"), l1,
                 QStringLiteral("Cbox_MainLine"));
    AddLineGroup(t.Left2, QStringLiteral("MainTopLine2"), QStringLiteral("下间隔线颜色"), l2);
    AddGroup(t.Left2, QStringLiteral("GBox_MainFormBox"), QStringLiteral("主界面边框"), form);
    AddColor(form, QStringLiteral("MainFormBox"), QStringLiteral("FlatColor"), QStringLiteral("主界面内框颜色："));
    AddColor(form, QStringLiteral("MainFormBox"), QStringLiteral("WboxColor"), QStringLiteral("主界面外框颜色："));
    t.End();
}

void TFrmStypeConfig::BuildTable(TRzTabSheet *S)
{
    TTabLayout t(S);
    TableSample = Named<TVirtualStringTree>(S, QStringLiteral("Sample_VTV"));
    // The sample needs its columns and rows before a colour change can show anything useful.
    FillTable(TableSample);
    TableSample->setFixedSize(300, 160);
    t.Right->addWidget(TableSample);
    const QString page = QStringLiteral("VTV");
    QFormLayout *form = nullptr;
    AddGroup(t.Left, QStringLiteral("GBox_VTV"), QStringLiteral("表格"), form);
    const std::pair<const char *, const char *> colours[] = {
        {"HeadBackColor", "标题栏颜色："}, {"Background", "标题栏背景色："}, {"Color", "背景色："},
        {"GridLineColor", "表格线颜色："}, {"BorderColor", "外框线颜色："},
        {"FocusedSelectionColor", "选择行背景色："}, {"UnfocusedSelectionColor", "非焦点选择行背景色："}};
    // Each colour runs the full TablePreview, which reads the whole page again, so the sample does
    // not depend on which field changed.
    for (const auto &[key, caption] : colours) {
        auto *c = AddColor(form, page, QString::fromLatin1(key), QString::fromUtf8(caption),
                           QByteArray(key) == "HeadBackColor" ? QStringLiteral("TBHeadColor") : QString());
        connect(c, &TRzColorComboBox::ColorChanged, this, [this] { TablePreview(TableSample, false); });
    }
    // The value behind this box is a width: TablePreview turns a tick into 1 and no tick into 0.
    auto *line = AddCheck(form, page, QStringLiteral("BorderWidth"), QStringLiteral("表格框线可视"));
    connect(line, &QCheckBox::toggled, this, [this] { TablePreview(TableSample, false); });
    // The header and the cells have separate fonts. Both are set straight on the sample, and
    // TablePreview leaves them alone, so a colour change does not undo a font choice.
    AddFont(form, QStringLiteral("VTVHeaderFont_Font"), QStringLiteral("标题栏字体："),
            [this] { return TableSample->Header.Font; },
            [this](const TFont &f) {
                TableSample->Header.Font = f;
                TableSample->ApplyLook();
            });
    AddFont(form, QStringLiteral("VTVFont_Font"), QStringLiteral("表格内容字体："), [this] { return TableSample->Font; },
            [this](const TFont &f) {
                TableSample->Font = f;
                TableSample->ApplyLook();
            });
    t.End();
}

void TFrmStypeConfig::BuildIcons(TRzTabSheet *S)
{
    TTabLayout t(S, true);
    // The position in this table decides the key of the icon, so entries may not be reordered
    // without moving the stored icons to other commands.
    const char *commands[] = {"门禁设备：", "门禁权限：", "人员管理：", "地图：",   "刷卡记录：", "报警记录：",
                              "假日管理：", "事件类型：", "摄像头：",   "选项：",   "日志：",     "用户：",
                              "关于：",     "锁定：",     "主页：",     "刷卡计数：", "巡更：",     "第3方程序："};
    QFormLayout *form = nullptr;
    // Both pages use the same 18 captions. The fourth entry, for example, gives "MainTool/ICO4" in
    // the left column and "MainMenu/ICO4" in the middle one.
    for (const auto &[page, caption, column] : {std::tuple{"MainTool", "主界面工具栏图标", t.Left},
                                                std::tuple{"MainMenu", "主界面菜单图标", t.Left2}}) {
        AddGroup(column, QStringLiteral("GBox_Icons_") + QLatin1String(page), QString::fromUtf8(caption), form);
        // The limit must equal the number of captions in the table above, as the index is used
        // without a check.
        for (int i = 0; i < 18; ++i)
            AddFile(form, QString::fromLatin1(page), QStringLiteral("ICO%1").arg(i + 1),
                    QString::fromUtf8(commands[i]));
    }
    const std::pair<const char *, const char *> hardware[] = {
        {"485Online", "串口："},          {"Dis485", "屏蔽串口："},        {"UnLink485", "断开串口："},
        {"Tcpip", "TCP\\IP："},           {"ControlOnline", "在线控制器："}, {"ControlDis", "屏蔽控制器："},
        {"ControlUnline", "离线控制器："}, {"DoorOnlineB", "开门（大）："},  {"DoorOnlineM", "开（中）："},
        {"DoorOnlineS", "开（小）："},     {"DoorUnlineB", "关门（大）："},  {"DoorUnlineM", "关门（中）："},
        {"DoorUnlineS", "关门（小）："},   {"DoorDislineB", "门未知（大）："}, {"DoorDislineM", "门未知（中）："},
        {"DoorDislineS", "门未知（小）："}};
    // This tab has no samples, so the third group takes the column that holds them elsewhere.
    AddGroup(t.Right, QStringLiteral("GBox_Icons_Hardware"), QStringLiteral("设备图标"), form);
    for (const auto &[key, caption] : hardware)
        AddFile(form, QStringLiteral("Hardware"), QString::fromLatin1(key), QString::fromUtf8(caption));
    t.End();
}

void TFrmStypeConfig::BuildOther(TRzTabSheet *S)
{
    TTabLayout t(S, true);
    QFormLayout *form = nullptr;
    // Buttons.
    AddGroup(t.Left, QStringLiteral("GBox_Button"), QStringLiteral("按钮风格"), form);
    ButtonSample = Named<TRzButton>(S, QStringLiteral("Sample_Button"));
    ButtonSample->setText(QStringLiteral("按钮样本"));
    // The page name is held in a short local because the fields and the connections below must use
    // exactly the same one.
    const QString b = QStringLiteral("Button");
    AddColor(form, b, QStringLiteral("Color"), QStringLiteral("背景颜色："), QStringLiteral("BottonColor"));
    AddColor(form, b, QStringLiteral("HotTrackColor"), QStringLiteral("焦点色："));
    AddCheck(form, b, QStringLiteral("HotTrack"), QStringLiteral("热点追踪"));
    AddCheck(form, b, QStringLiteral("ThemeAware"), QStringLiteral("系统风格"));
    // The lambdas reach the sample through the window when the button is pressed, so they see the
    // font it has at that moment.
    AddFont(form, QStringLiteral("ButtonFont_Font"), QStringLiteral("字体..."), [this] { return ButtonSample->Font; },
            [this](const TFont &f) {
                ButtonSample->Font = f;
                ButtonSample->ApplyLook();
            });
    // Colours and boxes are connected in separate loops because they raise different signals; all
    // of them end in the same preview.
    for (const char *k : {"Color", "HotTrackColor"})
        connect(ItemAs<TRzColorComboBox>(b, QString::fromLatin1(k)), &TRzColorComboBox::ColorChanged, this,
                [this] { ButtonPreview(); });
    for (const char *k : {"HotTrack", "ThemeAware"})
        connect(ItemAs<QCheckBox>(b, QString::fromLatin1(k)), &QCheckBox::toggled, this, [this] { ButtonPreview(); });
    t.Right->addWidget(ButtonSample, 0, Qt::AlignLeft);

    // Page frames.
    AddGroup(t.Left, QStringLiteral("GBox_PageControl"), QStringLiteral("页框风格"), form);
    const QString p = QStringLiteral("PageControl");
    AddColor(form, p, QStringLiteral("TabColor"), QStringLiteral("背景颜色："), QStringLiteral("ColorComboBoxPageB"));
    AddColor(form, p, QStringLiteral("FlatColor"), QStringLiteral("边框颜色："));
    AddColor(form, p, QStringLiteral("Unselected"), QStringLiteral("未选中颜色颜色："));
    // Finds the three controls just registered; the keys repeat those of the AddColor calls above.
    for (const char *k : {"TabColor", "FlatColor", "Unselected"})
        connect(ItemAs<TRzColorComboBox>(p, QString::fromLatin1(k)), &TRzColorComboBox::ColorChanged, this,
                [this] { PagePreview(); });
    PageSample = Named<TRzPageControl>(S, QStringLiteral("Sample_PageControl"));
    // Two sheets are needed to show both a selected and an unselected tab.
    PageSample->AddSheet(QStringLiteral("SamplePage1"), QStringLiteral("页1"));
    PageSample->AddSheet(QStringLiteral("SamplePage2"), QStringLiteral("页2"));
    PageSample->setFixedSize(220, 90);
    t.Right->addWidget(PageSample);

    // Default text font.
    AddGroup(t.Left, QStringLiteral("GBox_FormFont"), QStringLiteral("界面默认文字"), form);
    // A panel with only a caption shows the default font. The font is stored on it, so it is also
    // where the next font dialog starts from.
    OtherText = Named<TRzPanel>(S, QStringLiteral("Sample_FormFont"));
    OtherText->Caption = QStringLiteral("界面默认");
    OtherText->Transparent = true;
    OtherText->setFixedSize(160, 30);
    AddFont(form, QStringLiteral("FormFont_Font"), QStringLiteral("字体..."), [this] { return OtherText->Font; },
            [this](const TFont &f) {
                OtherText->Font = f;
                OtherText->ApplyLook();
            });
    t.Right->addWidget(OtherText);

    // Edit boxes.
    AddGroup(t.Left, QStringLiteral("GBox_TEdit"), QStringLiteral("编辑框风格"), form);
    const QString e = QStringLiteral("TEdit");
    // Both lists stay empty here and are filled by ShowStyleInCbox in the constructor.
    AddList(form, e, QStringLiteral("FrameStyle"), QStringLiteral("边框形状模式："), 0);
    AddList(form, e, QStringLiteral("FrameHotStyle"), QStringLiteral("焦点边框模式："), 0);
    AddColor(form, e, QStringLiteral("BColor"), QStringLiteral("背景颜色："), QStringLiteral("ColorComboBoxEditBox"));
    AddColor(form, e, QStringLiteral("FrameColor"), QStringLiteral("边框颜色："));
    AddColor(form, e, QStringLiteral("FrameHotColor"), QStringLiteral("焦点边框颜色："));
    AddColor(form, e, QStringLiteral("FocusColor"), QStringLiteral("焦点背景颜色："));
    EditSample = Named<TRzEdit>(S, QStringLiteral("Sample_TEdit"));
    EditSample->setText(QStringLiteral("text"));
    EditSample->setFixedWidth(160);
    // For edit boxes the font is part of the Look record and not a property of the control, which
    // is why these callbacks differ from those of the button.
    AddFont(form, QStringLiteral("TEdit_Font"), QStringLiteral("字体..."), [this] { return EditSample->Look.Font; },
            [this](const TFont &f) {
                EditSample->Look.Font = f;
                EditSample->ApplyLook();
            });
    for (const char *k : {"FrameStyle", "FrameHotStyle"})
        connect(ItemAs<QComboBox>(e, QString::fromLatin1(k)), &QComboBox::currentIndexChanged, this,
                [this] { EditPreview(); });
    for (const char *k : {"BColor", "FrameColor", "FrameHotColor", "FocusColor"})
        connect(ItemAs<TRzColorComboBox>(e, QString::fromLatin1(k)), &TRzColorComboBox::ColorChanged, this,
                [this] { EditPreview(); });
    t.Right->addWidget(EditSample);

    // Progress bars.
    AddGroup(t.Left2, QStringLiteral("GBox_Progress"), QStringLiteral("进度条颜色"), form);
    const QString g = QStringLiteral("Progress");
    AddList(form, g, QStringLiteral("BarStyle"), QStringLiteral("背景风格："), 0, QStringLiteral("ComboBoxProgress"));
    AddList(form, g, QStringLiteral("GradientDirection"), QStringLiteral("颜色变化模式："), 0);
    const std::pair<const char *, const char *> colours[] = {
        {"BarColor", "进度条起始色："}, {"BarColorStop", "进度条色："}, {"BackColor", "背景起始色："},
        {"BackColorStop", "背景结束色："}, {"FlatColor", "边框："},     {"BorderColor", "边框外沿颜色："}};
    // AddColor returns the control, so creating and connecting it take one statement.
    for (const auto &[key, caption] : colours)
        connect(AddColor(form, g, QString::fromLatin1(key), QString::fromUtf8(caption)),
                &TRzColorComboBox::ColorChanged, this, [this] { ProgressPreview(); });
    for (const char *k : {"BarStyle", "GradientDirection"})
        connect(ItemAs<QComboBox>(g, QString::fromLatin1(k)), &QComboBox::currentIndexChanged, this,
                [this] { ProgressPreview(); });
    ProgressSample = Named<TRzProgressBar>(S, QStringLiteral("Sample_Progress"));
    // At 60 percent both the bar colours and the background colours are visible.
    ProgressSample->SetPercent(60);
    ProgressSample->setFixedSize(220, 20);
    t.Right->addWidget(ProgressSample);

    // Other colours and the switches.
    AddGroup(t.Left2, QStringLiteral("GBox_OtherColors"), QStringLiteral("其他颜色"), form);
    // These fields and the switches below are registered without a handler or a sample; they only
    // hold values.
    AddColor(form, QStringLiteral("Form"), QStringLiteral("FormOtherColor"), QStringLiteral("其他空白背景颜色："));
    AddColor(form, QStringLiteral("Form"), QStringLiteral("FormDoorColor"), QStringLiteral("门面板背景颜色："));
    AddColor(form, QStringLiteral("Manager"), QStringLiteral("Elevate_Close"), QStringLiteral("电梯关闭颜色："),
             QStringLiteral("ColorConfig_Elevate_Close"));
    AddColor(form, QStringLiteral("Manager"), QStringLiteral("Elevate_Open"), QStringLiteral("电梯开启颜色："),
             QStringLiteral("ColorConfig_Elevate_Open"));
    AddCheck(form, QStringLiteral("Manager"), QStringLiteral("CloseOpenDoorNemu"),
             QStringLiteral("关闭直接控制开关门菜单"), QStringLiteral("Config_CloseOpenDoorNemu"));
    AddCheck(form, QStringLiteral("Manager"), QStringLiteral("OpenDoorAskUser"),
             QStringLiteral("直接控制前必须进行账户登录"), QStringLiteral("Config_OpenDoorAskUser"));
    AddCheck(form, QStringLiteral("Manager"), QStringLiteral("UseKQ"), QStringLiteral("打开考勤功能"),
             QStringLiteral("Config_UseKQ"));
    t.End();
}

void TFrmStypeConfig::BuildAbout(TRzTabSheet *S)
{
    TTabLayout t(S);
    AboutFrame = Named<TRzPanel>(S, QStringLiteral("SampleAboutFrame"));
    AboutFrame->BorderOuter = 1;
    AboutFrame->setFixedSize(380, 240);
    auto *v = new QVBoxLayout(AboutFrame);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(0);
    AboutTop = Named<TRzPanel>(AboutFrame, QStringLiteral("SampleAboutTop"));
    AboutTop->setFixedHeight(24);
    v->addWidget(AboutTop);
    auto *topLine = new TRzSeparator(AboutFrame);
    v->addWidget(topLine);
    auto *body = Named<TRzPanel>(AboutFrame, QStringLiteral("Sample_FormAbort"));
    auto *bh = new QHBoxLayout(body);
    AboutLogo = Named<TImage>(body, QStringLiteral("SampleAboutLogo"));
    AboutBack = Named<TImage>(body, QStringLiteral("SampleAboutBack"));
    AboutLogo->setFixedSize(40, 40);
    AboutBack->setFixedSize(140, 80);
    // Both pictures are scaled to their fixed sizes, so a large file does not stretch the sample
    // window.
    AboutLogo->Stretch = AboutBack->Stretch = true;
    bh->addWidget(AboutLogo, 0, Qt::AlignTop);
    bh->addWidget(AboutBack, 0, Qt::AlignBottom);
    bh->addStretch(1);
    v->addWidget(body, 1);
    auto *line = new TRzSeparator(AboutFrame);
    v->addWidget(line);
    t.Right->addWidget(AboutFrame);

    // The reference is kept because the group gets an extra step below, once the frame colour
    // field exists.
    TPanelGroup &g = AddPanelGroup(t.Left, QStringLiteral("FormAbort"), QStringLiteral("背景风格"), body);
    QFormLayout *form = nullptr;
    AddGroup(t.Left, QStringLiteral("GBox_FormAbortBox"), QStringLiteral("边框"), form);
    auto *frame = AddColor(form, QStringLiteral("FormAbortBox"), QStringLiteral("FlatColor"), QStringLiteral("边框颜色："));
    // PanelPreview calls this after restyling the body, so a change of the background also puts
    // the frame colour on the sample again. It reads the field at that time and not a colour saved
    // here.
    g.After = [this, frame] {
        AboutFrame->FlatColor = frame->SelectedColor();
        AboutFrame->update();
    };
    connect(frame, &TRzColorComboBox::ColorChanged, this, [this](TColor c) {
        AboutFrame->FlatColor = c;
        AboutFrame->update();
    });
    auto *top = AddCheck(form, QStringLiteral("FormAbortBox"), QStringLiteral("AbortTop"), QStringLiteral("标题栏可视"));
    // AboutTop has no fields of its own for colours in this tab; the switch only shows or hides
    // it.
    connect(top, &QCheckBox::toggled, this, [this](bool on) { AboutTop->setVisible(on); });
    AddLineGroup(t.Left, QStringLiteral("FormAbortTopLine"), QStringLiteral("上边栏间隔线"), topLine);
    AddLineGroup(t.Left, QStringLiteral("FormAbortLine"), QStringLiteral("下边栏间隔线"), line);
    // The pictures belong to "FormAbout", while the background, frame and lines use pages that
    // begin with "FormAbort". The two spellings are different keys and must stay as they are.
    const QString page = QStringLiteral("FormAbout");
    for (const auto &[key, caption, view] : {std::tuple{"FormAboutBack", "背景图片570*338：", AboutBack},
                                             std::tuple{"FormAboutLog", "Log图片文件：", AboutLogo}}) {
        // Plain local copies are captured, since the loop's bindings end with each pass while the
        // callback lives as long as the field.
        TImage *img = view;
        const QString k = QString::fromLatin1(key);
        AddFile(form, page, k, QString::fromUtf8(caption), [this, img, page, k] {
            GetAllStype()->ShowImageTemp(img, ItemAs<QLineEdit>(page, k)->text().trimmed());
        });
    }
    t.End();
}

void TFrmStypeConfig::BuildStandard(TRzTabSheet *S)
{
    TTabLayout t(S, true);
    // The standard window: a left panel with its table, and seven separator lines.
    LeftPanel = Named<TRzPanel>(S, QStringLiteral("Sample_FormPanelLeft"));
    LeftPanel->setFixedSize(320, 170);
    auto *lv = new QVBoxLayout(LeftPanel);
    lv->setContentsMargins(4, 4, 4, 4);
    LeftTableSample = Named<TVirtualStringTree>(LeftPanel, QStringLiteral("Sample_VTVLeft"));
    FillTable(LeftTableSample);
    lv->addWidget(LeftTableSample);
    t.Right->addWidget(LeftPanel);
    // The order of this table is the order of the sample lines and also decides which column a
    // group goes to.
    const std::pair<const char *, const char *> lines[] = {
        {"FormLineLeft1", "左隔线颜色1"}, {"FormLineLeft2", "左隔线颜色2"}, {"FormLineLeft3", "左隔线颜色3"},
        {"FormLineM1", "下中隔线颜色1"},  {"FormLineBT1", "下间隔线颜色1"}, {"FormLineBT2", "下中间隔线颜色2"},
        {"FormLineM2", "下间隔线颜色2"}};
    int n = 0;
    for (const auto &[page, caption] : lines) {
        auto *sep = new TRzSeparator(S);
        t.Right->addWidget(sep);
        // The first four groups go to the left column and the other three to the second: n = 3 is
        // the last one on the left. Only the first passes a name for its list.
        AddLineGroup(n < 4 ? t.Left : t.Left2, QString::fromLatin1(page), QString::fromUtf8(caption), sep,
                     n == 0 ? QStringLiteral("CBox_ST2_LineDir1") : QString());
        ++n;
    }
    QFormLayout *form = nullptr;
    AddGroup(t.Left2, QStringLiteral("GBox_VTVLeft"), QStringLiteral("左表格"), form);
    const QString page = QStringLiteral("VTVLeft");
    const std::pair<const char *, const char *> colours[] = {{"HeadBackColor", "标题栏颜色："},
                                                             {"Background", "标题栏背景色："},
                                                             {"Color", "背景色："},
                                                             {"GridLineColor", "表格线颜色："},
                                                             {"BorderColor", "表格框线颜色："}};
    // Numbers the control names from ColorCBox_ST2_1 to ColorCBox_ST2_5, following the order of
    // the table above.
    int c = 0;
    for (const auto &[key, caption] : colours)
        connect(AddColor(form, page, QString::fromLatin1(key), QString::fromUtf8(caption),
                         QStringLiteral("ColorCBox_ST2_%1").arg(++c)),
                &TRzColorComboBox::ColorChanged, this, [this] { TablePreview(LeftTableSample, true); });
    // The true argument makes TablePreview read the page "VTVLeft" and not the one of the main
    // table.
    connect(AddCheck(form, page, QStringLiteral("BorderWidth"), QStringLiteral("表格框线可视")), &QCheckBox::toggled,
            this, [this] { TablePreview(LeftTableSample, true); });
    AddFont(form, QStringLiteral("VTVLeftHeaderFont_Font"), QStringLiteral("标题栏字体"),
            [this] { return LeftTableSample->Header.Font; },
            [this](const TFont &f) {
                LeftTableSample->Header.Font = f;
                LeftTableSample->ApplyLook();
            });
    AddFont(form, QStringLiteral("VTVLeftFont_Font"), QStringLiteral("内容字体"),
            [this] { return LeftTableSample->Font; },
            [this](const TFont &f) {
                LeftTableSample->Font = f;
                LeftTableSample->ApplyLook();
            });
    const QString left = QStringLiteral("FormPanelLeft");
    AddColor(form, left, QStringLiteral("LeftPanelFlameColor"), QStringLiteral("外框线颜色："));
    AddColor(form, left, QStringLiteral("LeftPanelColor"), QStringLiteral("外框背景色："));
    // Offers 0 to 11; LeftPanelPreview assigns the position itself as the border kind, so the
    // entries must stay in numeric order.
    AddList(form, left, QStringLiteral("BorderOuter"), QStringLiteral("外边框："), 12);
    for (const char *k : {"LeftPanelFlameColor", "LeftPanelColor"})
        connect(ItemAs<TRzColorComboBox>(left, QString::fromLatin1(k)), &TRzColorComboBox::ColorChanged, this,
                [this] { LeftPanelPreview(); });
    connect(ItemAs<QComboBox>(left, QStringLiteral("BorderOuter")), &QComboBox::currentIndexChanged, this,
            [this] { LeftPanelPreview(); });
    t.End();
}

// ---------------------------------------------------------------- previews

void TFrmStypeConfig::PanelPreview(TPanelGroup &G)
{
    // Takes all five inputs from the group, so the same call serves every panel on every tab.
    GetAllStype()->SetPanelStype(G.Sample, G.Style->currentIndex(), G.Dir->currentIndex(), G.Begin->SelectedColor(),
                                 G.End->SelectedColor());
    // Most groups leave this empty; only a group that has something to refresh besides its own
    // panel sets it.
    if (G.After)
        G.After();
}

// Copies the four fields to the sample line. The list position is used directly as the highlight
// location, so its entries must keep the order of those values.
void TFrmStypeConfig::LinePreview(TLineGroup &G)
{
    G.Sample->HighlightLocation = G.Mode->currentIndex();
    G.Sample->HighlightColor = G.Begin->SelectedColor();
    G.Sample->Color = G.End->SelectedColor();
    // Clearing the box really hides the line on the tab, and the controls below it move up.
    G.Sample->setVisible(G.Visible->isChecked());
    G.Sample->ApplyLook();
}

void TFrmStypeConfig::TitlePreview(TTitleGroup &G)
{
    // The maximize field goes in as "MinICO" (image 2, the maximize button) and the minimize field as
    // "MaxICO" (image 1, the minimize button), as they are stored.
    const QString aMin = G.Main ? G.MaxField->text().trimmed() : G.LoadedMin;
    // Only the main group has the two fields. For the others MaxField and MinField were not
    // created by AddTitleItems, so the names remembered in LoadedMin and LoadedMax are passed on.
    const QString aMax = G.Main ? G.MinField->text().trimmed() : G.LoadedMax;
    // The main window's bar shows its icon and close button in any case. In the other groups one
    // box says "hide" and the other "show", which is why only the first is negated.
    const bool vIco = G.Main || !G.HideIco->isChecked();
    const bool vClose = G.Main || G.ShowClose->isChecked();
    GetAllStype()->TestToolPaStype(G.Caption, G.SClose, G.IcoImage, G.NameView, &G.PngList, G.Ico->text().trimmed(),
                                   aMin, aMax, G.Close->text().trimmed(), G.NameImage->text().trimmed(),
                                   G.Name->text(), vIco, vClose, G.FromImage->isChecked());
    // The order follows the picture list: image 0 is close, 1 minimise and 2 maximise.
    TRzToolButton *const buttons[] = {G.SClose, G.SMin, G.SMax};
    for (int i = 0; i < 3; ++i) {
        // When the list is shorter than three, the remaining buttons get an empty icon, and the
        // glyph set in MakeTitleSample shows in its place.
        buttons[i]->setIcon(i < G.PngList.Count() ? QIcon(QPixmap::fromImage(G.PngList.Image(i))) : QIcon());
        // The caption buttons of every window take the tool button look of "MainTool".
        GetAllStype()->GetToolButtonStype(QStringLiteral("MainTool"), buttons[i]);
    }
    G.PreviewRan = true;
}

void TFrmStypeConfig::ToolIconsShown(bool AShown)
{
    const QList<TRzToolButton *> buttons = ToolSample->Buttons();
    // Buttons and icons are matched by position, and the loop stops at the shorter list. Hiding
    // sets an empty icon; showing takes the saved one.
    for (int i = 0; i < buttons.size() && i < FToolIcons.size(); ++i)
        buttons[i]->setIcon(AShown ? FToolIcons[i] : QIcon());
}

void TFrmStypeConfig::ToolbarPreview()
{
    // Until this flag is set the changes made while the lists are filled are ignored, so the
    // sample is not restyled from half-filled fields.
    if (!FToolBound)
        return;
    const QString t = QStringLiteral("MainTool");
    ToolSample->VisualStyle = ItemAs<QComboBox>(t, QStringLiteral("VisualStyle"))->currentIndex();
    ToolSample->GradientDirection = ItemAs<QComboBox>(t, QStringLiteral("GradientDirection"))->currentIndex();
    ToolSample->GradientColorStart = ItemAs<TRzColorComboBox>(t, QStringLiteral("GradientColorStart"))->SelectedColor();
    ToolSample->GradientColorStop = ItemAs<TRzColorComboBox>(t, QStringLiteral("GradientColorStop"))->SelectedColor();
    // The plain colour follows the start of the gradient, as there is no separate field for it.
    ToolSample->Color = ToolSample->GradientColorStart;
    // Each button carries its own copy of the selection look, so all of them have to be updated
    // and redrawn one by one.
    for (TRzToolButton *b : ToolSample->Buttons()) {
        b->VisualStyle = ItemAs<QComboBox>(t, QStringLiteral("ButtonVisualStyle"))->currentIndex();
        b->GradientColorStyle = ItemAs<QComboBox>(t, QStringLiteral("ButtonGradientColorStyle"))->currentIndex();
        b->SelectionColorStart = ItemAs<TRzColorComboBox>(t, QStringLiteral("ButtonGradientColorStart"))->SelectedColor();
        b->SelectionColorStop = ItemAs<TRzColorComboBox>(t, QStringLiteral("ButtonGradientColorStop"))->SelectedColor();
        b->SelectionFrameColor = ItemAs<TRzColorComboBox>(t, QStringLiteral("SelectionFrameColor"))->SelectedColor();
        b->ApplyLook();
    }
    ToolSample->TextOptions = ItemAs<QComboBox>(t, QStringLiteral("TextOptions"))->currentIndex();
    // The box says "hide", so its state is negated.
    ToolIconsShown(!ItemAs<QCheckBox>(t, QStringLiteral("HideImage"))->isChecked());
    ToolSample->ApplyLook();
}

// Serves both sample tables; ALeft chooses the page the values come from. ASample has to be the
// table that belongs to that page, as the two are not checked against each other.
void TFrmStypeConfig::TablePreview(TVirtualStringTree *ASample, bool ALeft)
{
    const QString page = ALeft ? QStringLiteral("VTVLeft") : QStringLiteral("VTV");
    // Shortens the lookups below. Every key passed to it must be registered for both pages, except
    // those used only inside the branch for the main table.
    auto color = [&](const char *k) { return ItemAs<TRzColorComboBox>(page, QString::fromLatin1(k))->SelectedColor(); };
    ASample->Header.HeadColor = color("HeadBackColor");
    ASample->Header.Background = color("Background");
    ASample->Color = color("Color");
    ASample->Colors.GridLineColor = color("GridLineColor");
    ASample->Colors.BorderColor = color("BorderColor");
    // The left table's page has no fields for the selected rows, so looking them up there would
    // find no control.
    if (!ALeft) {
        // The selected-row colours (the grid draws selections with their borders in the same colour).
        ASample->Colors.FocusedSelectionColor = color("FocusedSelectionColor");
        ASample->Colors.UnfocusedSelectionColor = color("UnfocusedSelectionColor");
    }
    ASample->BorderWidth = ItemAs<QCheckBox>(page, QStringLiteral("BorderWidth"))->isChecked() ? 1 : 0;
    ASample->ApplyLook();
    // The cells are painted on the viewport, a separate widget inside the scroll area, so it has
    // to be told to repaint itself.
    ASample->viewport()->update();
}

void TFrmStypeConfig::EditPreview()
{
    const QString e = QStringLiteral("TEdit");
    // A reference, so the assignments change the sample's own record. Look.Font is not touched and
    // keeps what the font button set.
    TRzFrameLook &look = EditSample->Look;
    look.FrameStyle = ItemAs<QComboBox>(e, QStringLiteral("FrameStyle"))->currentIndex();
    look.FrameHotStyle = ItemAs<QComboBox>(e, QStringLiteral("FrameHotStyle"))->currentIndex();
    look.Color = ItemAs<TRzColorComboBox>(e, QStringLiteral("BColor"))->SelectedColor();
    look.FrameColor = ItemAs<TRzColorComboBox>(e, QStringLiteral("FrameColor"))->SelectedColor();
    look.FrameHotColor = ItemAs<TRzColorComboBox>(e, QStringLiteral("FrameHotColor"))->SelectedColor();
    look.FocusColor = ItemAs<TRzColorComboBox>(e, QStringLiteral("FocusColor"))->SelectedColor();
    EditSample->ApplyLook();
}

void TFrmStypeConfig::ButtonPreview()
{
    // Four of the button's settings are copied here; the font is left out because the font button
    // writes it to the sample directly.
    const QString b = QStringLiteral("Button");
    ButtonSample->Color = ItemAs<TRzColorComboBox>(b, QStringLiteral("Color"))->SelectedColor();
    ButtonSample->HotTrackColor = ItemAs<TRzColorComboBox>(b, QStringLiteral("HotTrackColor"))->SelectedColor();
    ButtonSample->HotTrack = ItemAs<QCheckBox>(b, QStringLiteral("HotTrack"))->isChecked();
    ButtonSample->ThemeAware = ItemAs<QCheckBox>(b, QStringLiteral("ThemeAware"))->isChecked();
    ButtonSample->ApplyLook();
}

void TFrmStypeConfig::PagePreview()
{
    const QString p = QStringLiteral("PageControl");
    const TColor tab = ItemAs<TRzColorComboBox>(p, QStringLiteral("TabColor"))->SelectedColor();
    // The background colour is a property of each sheet, while the border and the unselected tab
    // colour belong to the page control, so one field has to be spread over all sheets.
    for (TRzTabSheet *s : PageSample->Sheets())
        s->Color = tab;
    PageSample->FlatColor = ItemAs<TRzColorComboBox>(p, QStringLiteral("FlatColor"))->SelectedColor();
    PageSample->UnselectedTabColor = ItemAs<TRzColorComboBox>(p, QStringLiteral("Unselected"))->SelectedColor();
    PageSample->ApplyLook();
}

void TFrmStypeConfig::ProgressPreview()
{
    const QString g = QStringLiteral("Progress");
    auto color = [&](const char *k) { return ItemAs<TRzColorComboBox>(g, QString::fromLatin1(k))->SelectedColor(); };
    // The two lists are passed on by position. Bar and background each have a start and a stop
    // colour, and the two frame colours complete the set.
    ProgressSample->BarStyle = ItemAs<QComboBox>(g, QStringLiteral("BarStyle"))->currentIndex();
    ProgressSample->GradientDirection = ItemAs<QComboBox>(g, QStringLiteral("GradientDirection"))->currentIndex();
    ProgressSample->BarColor = color("BarColor");
    ProgressSample->BarColorStop = color("BarColorStop");
    ProgressSample->BackColor = color("BackColor");
    ProgressSample->BackColorStop = color("BackColorStop");
    ProgressSample->FlatColor = color("FlatColor");
    ProgressSample->BorderColor = color("BorderColor");
    ProgressSample->ApplyLook();
}

void TFrmStypeConfig::StatusPreview()
{
    const QString s = QStringLiteral("StatusBar");
    // The position in each list is the value itself, so the order in which the constructor fills
    // them has to match what the status bar expects.
    StatusSample->VisualStyle = ItemAs<QComboBox>(s, QStringLiteral("VisualStyle"))->currentIndex();
    StatusSample->GradientDirection = ItemAs<QComboBox>(s, QStringLiteral("GradientDirection"))->currentIndex();
    StatusSample->GradientColorStart = ItemAs<TRzColorComboBox>(s, QStringLiteral("GradientColorStart"))->SelectedColor();
    StatusSample->GradientColorStop = ItemAs<TRzColorComboBox>(s, QStringLiteral("GradientColorStop"))->SelectedColor();
    StatusSample->ApplyLook();
}

void TFrmStypeConfig::LeftPanelPreview()
{
    const QString l = QStringLiteral("FormPanelLeft");
    // The frame and fill colours and the border kind are applied together, since ApplyLook then
    // redraws the panel only once.
    LeftPanel->FlatColor = ItemAs<TRzColorComboBox>(l, QStringLiteral("LeftPanelFlameColor"))->SelectedColor();
    LeftPanel->Color = ItemAs<TRzColorComboBox>(l, QStringLiteral("LeftPanelColor"))->SelectedColor();
    LeftPanel->BorderOuter = ItemAs<QComboBox>(l, QStringLiteral("BorderOuter"))->currentIndex();
    LeftPanel->ApplyLook();
}

// Copies the menu fields into MenuPainter and, when the painter is active, dresses the test menu
// with a style sheet made from them. It is called on every colour change and again each time the
// menu opens.
void TFrmStypeConfig::RefreshMenuPainter()
{
    const QString page = QStringLiteral("PopMenuStype");
    auto color = [&](const char *k) { return ItemAs<TRzColorComboBox>(page, QString::fromLatin1(k))->SelectedColor(); };
    MenuPainter.Color = color("color");
    MenuPainter.DisabledColor = color("DisabledColor");
    MenuPainter.SelectColor = color("SelectColor");
    MenuPainter.SelectBorderColor = color("SelectBorderColor");
    MenuPainter.SelectFontColor = color("SelectFontColor");
    MenuPainter.IconBackColor = color("IconBackColor");
    MenuPainter.SeparatorColor = color("SeparatorColor");
    MenuPainter.MenuBarColor = color("MenuBarColor");
    // The painter receives every setting, also those the style sheet below makes no use of, such
    // as the gradient switch and the icon column colour.
    MenuPainter.Gradient = ItemAs<QCheckBox>(page, QStringLiteral("Gradient"))->isChecked();
    MenuPainter.UseSystemColors = ItemAs<QCheckBox>(page, QStringLiteral("UseSystemColors"))->isChecked();
    // Desktops after the old ones draw their own menus: the painter stays off there.
    MenuPainter.Active =
        !ItemAs<QCheckBox>(page, QStringLiteral("UseSystemStype"))->isChecked() && TConfig::GetOSVer() <= 5;
    // An empty style sheet takes back an earlier one, so the menu returns to the desktop's own
    // look when the system style is switched on.
    if (!MenuPainter.Active) {
        TestMenu->setStyleSheet(QString());
        return;
    }
    // Six of the eight colours are used: %1 is the background, %2 the disabled text, %3 to %5 the
    // selected item's fill, border and text, and %6 the separator. Passing them in one arg() call
    // replaces all places in a single pass. QColor::name() supplies each as "#rrggbb".
    TestMenu->setStyleSheet(
        QStringLiteral("QMenu { background-color: %1; }\n"
                       "QMenu::item:disabled { color: %2; }\n"
                       "QMenu::item:selected { background-color: %3; border: 1px solid %4; color: %5; }\n"
                       "QMenu::separator { height: 1px; background: %6; }")
            .arg(ColorToQColor(MenuPainter.Color).name(), ColorToQColor(MenuPainter.DisabledColor).name(),
                 ColorToQColor(MenuPainter.SelectColor).name(), ColorToQColor(MenuPainter.SelectBorderColor).name(),
                 ColorToQColor(MenuPainter.SelectFontColor).name(), ColorToQColor(MenuPainter.SeparatorColor).name()));
}

bool TFrmStypeConfig::eventFilter(QObject *o, QEvent *e)
{
    // Receives the events of the test area because BuildMenu installed the window as its filter.
    if (o == MenuTestArea) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() == Qt::RightButton) {
                // The press position is already in screen coordinates, which is what popup()
                // expects. Returning true ends the handling of the press here.
                ShowTestMenu(m->globalPosition().toPoint());
                return true;
            }
        } else if (e->type() == QEvent::ContextMenu) {
            auto *c = static_cast<QContextMenuEvent *>(e);
            // A mouse's menu request follows the press that already opened the menu.
            if (c->reason() != QContextMenuEvent::Mouse)
                ShowTestMenu(c->globalPos());
            // Swallowed in both cases, so a mouse request does not open a second menu and one from
            // the keyboard is not passed on after being served.
            return true;
        }
    }
    // Everything else, including left clicks on the test area, takes the base form's normal path.
    return TKVBEditFrm::eventFilter(o, e);
}

void TFrmStypeConfig::ShowTestMenu(const QPoint &AGlobal)
{
    // Refreshing first picks up the check boxes, which have no handlers of their own, so the menu
    // opens with the current settings.
    RefreshMenuPainter();
    TestMenu->popup(AGlobal);
}
