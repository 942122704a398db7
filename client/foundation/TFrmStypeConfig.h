#pragma once

// The style editor: every item of the active style set beside live samples on
// thirteen tabs; the load and save of those items, and the set commands
// (switch, save as a new set, rename).

#include "foundation/TKVBEditFrm.h"

#include <QHash>
#include <deque>
#include <functional>

class QBoxLayout;
class QFormLayout;
class QGroupBox;
class QMenu;
class TVirtualStringTree;

class TFrmStypeConfig : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmStypeConfig(QWidget *parent = nullptr);
    ~TFrmStypeConfig() override;

    // A panel look: background style, colour direction, start and end colour, shown on a sample panel.
    struct TPanelGroup
    {
        QString Page;
        TRzComboBox *Style = nullptr, *Dir = nullptr;
        TRzColorComboBox *Begin = nullptr, *End = nullptr;
        TRzPanel *Sample = nullptr;
        std::function<void()> After; // a further preview step of the group
    };
    // A separator line: colour mode, start and end colour, visibility.
    struct TLineGroup
    {
        QString Page;
        TRzComboBox *Mode = nullptr;
        TRzColorComboBox *Begin = nullptr, *End = nullptr;
        TRzCheckBox *Visible = nullptr;
        TRzSeparator *Sample = nullptr;
    };
    // A title bar: its items and its sample.
    struct TTitleGroup
    {
        QString Page, FontKey;
        bool Main = false; // the main window: maximize and minimize fields, icon and close button always shown
        TRzEdit *Name = nullptr;
        TRzCheckBox *FromImage = nullptr, *ShowClose = nullptr, *HideIco = nullptr;
        TRzButtonEdit *NameImage = nullptr, *Ico = nullptr, *Close = nullptr, *MaxField = nullptr,
                      *MinField = nullptr;
        TRzPanel *Bar = nullptr, *IcoBox = nullptr, *Caption = nullptr;
        TImage *IcoImage = nullptr, *NameView = nullptr;
        TRzToolButton *SClose = nullptr, *SMin = nullptr, *SMax = nullptr;
        TImageList PngList;
        QString LoadedMin, LoadedMax; // the dialogs' stored pictures, previewed as loaded
        bool PreviewRan = false;
    };

    // Replaceable dialogs (tests run without them). A font dialog on the given font: false when
    // cancelled. A picture file dialog starting at the given name: empty when cancelled. The name
    // dialog of the set commands: false when cancelled, else the name as typed.
    std::function<bool(QFont &AFont)> AskFont;
    std::function<QString(const QString &AFileName)> AskPicture;
    std::function<bool(QString &AName)> AskStypeName;
    // The client is locked (its refusal shown): every command of the editor asks at the moment
    // it acts. The program sets it; none: never locked.
    static std::function<bool()> Locked;

    TRzPageControl *PageControl1;
    TRzLabel *LabelStypeName;
    TRzLabel *LabelSaved; // "已保存" and the time after a save went through
    TRzComboBox *ComboBoxStype;
    TRzButton *ButtonSaveas, *ButtonEditStype;

    // The item control of a style key ("Page/Key"), of a settings text ("Software/<field>") or of a
    // manager value ("Manager/<property>"); null when there is none.
    QWidget *Item(const QString &APage, const QString &AKey) const;
    template <class T> T *ItemAs(const QString &APage, const QString &AKey) const
    {
        return qobject_cast<T *>(Item(APage, AKey));
    }
    TPanelGroup *PanelGroup(const QString &APage);
    TLineGroup *LineGroup(const QString &APage);
    TTitleGroup &TitleGroup(int AIndex) { return FTitles[AIndex]; } // 0 main, 1 dialogs, 2 login

    // Samples that are not part of a panel, line or title group.
    TRzPanel *LoginFrame, *LoginTop, *LoginBottom, *DialogFrame, *AboutFrame, *AboutTop, *MainInnerFrame,
        *MainOuterFrame, *ToolPanel, *LeftPanel, *MenuTestArea, *OtherText;
    TImage *LoginLogo, *LoginBack, *LoginBottomBack, *AboutBack, *AboutLogo, *SoftIcon;
    TRzToolbar *ToolSample;
    TRzStatusBar *StatusSample;
    TRzProgressBar *ProgressSample;
    TRzEdit *EditSample;
    TRzButton *ButtonSample;
    TRzPageControl *PageSample;
    TVirtualStringTree *TableSample, *LeftTableSample;
    QMenu *TestMenu;
    TXPMenu MenuPainter;

    // The load: every item and sample shows the active set.
    void LoadStype();
    // The save into the active set. Refuses (writing nothing) when an item cannot be saved; false,
    // with the reason shown, when refused or failed.
    bool SaveStype(bool ASaveAs = false);
    void ComboBoxStypeChange();
    void ButtonSaveasClick();
    void ButtonEditStypeClick();
    // The label below the tabs: "风格名称: " and the set's name (after a rename or a save-as).
    void ShowStypeName(const QString &AName);
    // Opens the test menu at a point of the test area (refreshing its painter first).
    void ShowTestMenu(const QPoint &AGlobal);
    void RefreshMenuPainter();

    void loadLanguage() override;

protected:
    void showEvent(QShowEvent *e) override;
    void BitBtn_OKClick() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Building (TFrmStypeConfig.cpp).
    QGroupBox *AddGroup(QBoxLayout *AInto, const QString &AName, const QString &ACaption, QFormLayout *&AForm);
    void AddRow(QFormLayout *AForm, const QString &AName, const QString &ACaption, QWidget *AField);
    TRzColorComboBox *AddColor(QFormLayout *AForm, const QString &APage, const QString &AKey,
                               const QString &ACaption, const QString &AName = QString());
    TRzComboBox *AddList(QFormLayout *AForm, const QString &APage, const QString &AKey, const QString &ACaption,
                         int ACount, const QString &AName = QString());
    TRzCheckBox *AddCheck(QFormLayout *AForm, const QString &APage, const QString &AKey, const QString &ACaption,
                          const QString &AName = QString());
    TRzEdit *AddText(QFormLayout *AForm, const QString &APage, const QString &AKey, const QString &ACaption,
                     const QString &AName = QString());
    TRzButtonEdit *AddFile(QFormLayout *AForm, const QString &APage, const QString &AKey, const QString &ACaption,
                           std::function<void()> AOnPicked = {}, const QString &AName = QString());
    TRzButton *AddFont(QFormLayout *AForm, const QString &AName, const QString &ACaption,
                       std::function<TFont()> AGet, std::function<void(const TFont &)> ASet,
                       const QString &ARowCaption = QString());
    TPanelGroup &AddPanelGroup(QBoxLayout *AInto, const QString &APage, const QString &ACaption,
                               TRzPanel *ASample, const QString &AFirstName = QString());
    TLineGroup &AddLineGroup(QBoxLayout *AInto, const QString &APage, const QString &ACaption,
                             TRzSeparator *ASample, const QString &AFirstName = QString());
    void AddTitleItems(QFormLayout *AForm, TTitleGroup &G, const QStringList &ACaptions);
    void Register(const QString &APage, const QString &AKey, QWidget *AWidget);
    void BuildMainTitle(TRzTabSheet *S);
    void BuildDialogTitle(TRzTabSheet *S);
    void BuildLoginTitle(TRzTabSheet *S);
    void BuildLogin(TRzTabSheet *S);
    void BuildMenu(TRzTabSheet *S);
    void BuildDialog(TRzTabSheet *S);
    void BuildPublisher(TRzTabSheet *S);
    void BuildMain(TRzTabSheet *S);
    void BuildTable(TRzTabSheet *S);
    void BuildIcons(TRzTabSheet *S);
    void BuildOther(TRzTabSheet *S);
    void BuildAbout(TRzTabSheet *S);
    void BuildStandard(TRzTabSheet *S);
    TRzPanel *MakeTitleSample(QWidget *AParent, TTitleGroup &G);
    void PickPicture(TRzButtonEdit *AField, const std::function<void()> &AOnPicked);
    void PickFont(std::function<TFont()> AGet, std::function<void(const TFont &)> ASet);

    // Previews.
    void PanelPreview(TPanelGroup &G);
    void LinePreview(TLineGroup &G);
    void TitlePreview(TTitleGroup &G);
    void ToolbarPreview();
    void TablePreview(TVirtualStringTree *ASample, bool ALeft);
    void EditPreview();
    void ButtonPreview();
    void PagePreview();
    void ProgressPreview();
    void StatusPreview();
    void LeftPanelPreview();
    void ToolIconsShown(bool AShown);

    // Load and save parts (TFrmStypeConfigLoad.cpp, TFrmStypeConfigSave.cpp).
    void LoadPanel(const QString &APage);
    void LoadLine(const QString &APage);
    void LoadTitle(TTitleGroup &G);
    void LoadToolbar();
    void SaveTitle(TTitleGroup &G, bool ASaveAs);
    void SaveItems(bool ASaveAs);
    QString CheckBeforeSave(bool ASaveAs) const;
    QList<QPair<QString, QString>> PicturesToSave(bool ASaveAs) const;
    void ShowError(const QString &AText) const;
    void FillStypeList();

    std::deque<TPanelGroup> FPanels;
    std::deque<TLineGroup> FLines;
    TTitleGroup FTitles[3];
    QHash<QString, QWidget *> FItems;
    QList<QIcon> FToolIcons;
    bool FToolBound = false;
    bool FLoading = false;
};

// The one editor of the program: made by the start-up sequence, freed by the shut-down sequence.
TFrmStypeConfig *GetFrmStypeConfig();
TFrmStypeConfig *CreateFrmStypeConfig(QWidget *AParent = nullptr);
void FreeFrmStypeConfig();
