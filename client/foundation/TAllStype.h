#pragma once

// The style manager: the installed style sets, the active one, every read and
// write of a style value, and the application of style sections to controls.

#include "foundation/TFont.h"
#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class IniFile;
class QAction;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;
class TDateTimePicker;
class TImage;
class TImageList;
struct TRzFrameLook;
class TRzButton;
class TRzButtonEdit;
class TRzCheckBox;
class TRzColorComboBox;
class TRzComboBox;
class TRzEdit;
class TRzMemo;
class TRzPageControl;
class TRzPanel;
class TRzProgressBar;
class TRzSeparator;
class TRzStatusBar;
class TRzTabSheet;
class TRzToolButton;
class TRzToolbar;
class TVirtualStringTree;

// The tool panel group of a title bar section, as read.
struct RToolPaStype
{
    QString ICO, MinICO, MaxICO, CloseICO, NameImage; // set folder + file name
    QString Name;
    bool ShowICO = true;
    bool ShowCloseICO = false;
    bool NameFrmImage = false;
};

// The key list (TConfigPair: section, key, value) is the copy of the active set's
// file taken at the last StypeLoad, plus what SaveString wrote since.
class TAllStype : public QList<TConfigPair>
{
public:
    // The largest font size a style set gives (points); a larger stored size reads as this.
    static constexpr int MaxFontSize = 72;
    TAllStype();
    ~TAllStype();
    TAllStype(const TAllStype &) = delete;
    TAllStype &operator=(const TAllStype &) = delete;

    QList<RStypte> StypeSet; // names of the installed sets; the position is the set number

    // Set list and active set.
    int DefaultStype() const { return FDefaultSType; }
    void SetDefaultStype(int AValue); // stores and writes the number; callers then call StypeLoad
    QString STypePath() const { return GetSTypePath(); }
    QString GetSTypePath() const;
    QString DefaultStypeName() const { return GetDefaultStypeName(); }
    QString GetDefaultStypeName() const;
    // The active set's file; valid until the next StypeLoad.
    IniFile *SaveInifiles() const { return FSaveInifiles.get(); }
    void StypeInit();
    void StypeLoad();
    void EditStypeName(const QString &AName);
    // Makes a new set and makes it active; the number is one that no installed set
    // uses (neither as a key of the set list nor as a folder).
    bool SaveAsStype(const QString &AName);

    // Options of the set, read once at creation.
    bool CloseOpenDoorNemu() const { return FCloseOpenDoorNemu; }
    void SetCloseOpenDoorNemu(bool AValue);
    bool OpenDoorAskUser() const { return FOpenDoorAskUser; }
    void SetOpenDoorAskUser(bool AValue);
    bool UseKQ() const { return FUseKQ; }
    void SetUseKQ(bool AValue);
    TColorConfig ColorConfig() const { return FColorConfig; }
    void SetColorConfig(const TColorConfig &AValue);

    // One value of the active set, read from its file.
    int Readnteger(const QString &page, const QString &Key) const;
    bool ReadBool(const QString &page, const QString &Key) const;
    QString ReadString(const QString &page, const QString &Key) const;
    // Two colours a set may leave out, as the windows then draw them: the panels' own colour
    // (button face) for the empty background ("Form"/"FormOtherColor") and for the main window
    // ("MainFormBox"/"WboxColor"). The editor shows and saves the same, so a save without a
    // change leaves the look as it was.
    static constexpr TColor PanelFaceColor = static_cast<TColor>(0xFF00000F);
    TColor FormOtherColor() const;
    TColor MainWindowColor() const;
    QString ReadImage(const QString &page, const QString &Key, const QString &ACurrent = QString()) const;
    QString GetFileNames(const QString &page, const QString &Key) const;
    TFont &GetFont(TFont &AFont, const QString &Key) const;
    QFont &GetFont(QFont &AFont, const QString &Key) const;

    // Through the key list: the first entry with that key, in any section.
    QString GetCaption(const QString &ComponetName) const;
    int Getinteger(const QString &Key) const;
    int GetCaptionInt(const QString &Key) const { return Getinteger(Key); }
    int GetCaptionIntx(const QString &Key) const;
    int GetCaptionColor(const QString &Key) const { return GetCaptionIntx(Key); }
    bool GetCaptionBool(const QString &Key) const;
    // An empty or missing value is false; a value that is neither a Boolean word nor a
    // number is false as well, and clears *AOk when given.
    bool GetBool(const QString &Key, bool *AOk = nullptr) const;
    QString GetImageFile(const QString &Key) const;
    void LoadString(QLabel *ALabel, const QString &Key) const;
    void LoadString(TRzPanel *APanel, const QString &Key) const;
    void LoadImage(TImage *Image, const QString &Key) const;
    void ShowImage(const QString &Key, QLineEdit *AEdit) const;

    // Writing, to the file at once.
    bool SaveInteger(const QString &page, const QString &Key, int Value);
    bool SaveBool(const QString &page, const QString &Key, bool Value);
    bool SaveString(const QString &page, const QString &Key, const QString &Value);
    void SaveData(const TConfigPair &AData);
    bool SaveFont(const QString &Key, const TFont &Font);
    bool SaveFont(const QString &Key, const QFont &Font);
    // Copies the picture into the set folder and stores its bare name; throws
    // std::runtime_error when the copy fails.
    bool SaveImage(const QString &page, const QString &Key, const QString &filsName);
    void SaveImageFile(const QString &page, const QString &Key, const QString &FileName);
    RToolPaStype ReadToolPaStype(const QString &Key) const;
    void SaveToolPanStype(const QString &Key, const QString &aico, const QString &aMin, const QString &aMax,
                          const QString &aClose, const QString &aNameImage, const QString &aNameStr,
                          bool vIco, bool vClose, bool frmImge);

    // ---- Application to controls.
    void GetEditStype(TRzEdit *Edit) const;
    void GetMemoStype(TRzMemo *Memo) const;
    void GetComboxStype(TRzComboBox *Combox) const;
    void GetButtonEditStype(TRzButtonEdit *ButtonEdit) const;
    void GetPickerStype(TDateTimePicker *Picker) const;
    void ShowAllEditStype(TRzPanel *Panel) const;
    void ShowAllEditStype(TRzTabSheet *Panel) const;
    void SaveEditStype(TRzEdit *Edit);

    void ShowStypte(TRzButton *Button) const;
    void Savetypte(TRzButton *Button);
    void ShowStypte(TRzPageControl *Pages) const;
    void Savetypte(TRzPageControl *Pages);

    void GetPanelStype(const QString &Key, TRzPanel *Panel) const;
    void ShowPanelStypte(const QString &page, TRzPanel *Panel) const;
    void SetPanelStype(TRzPanel *Panel, int VStype, int GradientDirection, TColor BeginColor,
                       TColor StopColor) const;
    void ShowStyptePanel(const RPanelStyle &AStyle, TRzPanel *APanel) const;
    void SavePanelStype(const QString &Key, TRzPanel *Panel);
    void SavePaneltypte(const QString &page, TRzPanel *Panel);

    void ShowLine(const QString &page, TRzSeparator *ALine) const;
    void SaveLine(const QString &page, TRzSeparator *ALine);

    void GetStatusBarStype(TRzStatusBar *StatusBar) const;
    void SaveStatusBarStype(TRzStatusBar *StatusBar);
    void GetProgressStype(TRzProgressBar *Progress) const;
    void SaveProgressBarStype(TRzProgressBar *Progress);

    void ShowToolPaStype(const QString &Key, TRzToolbar *ToolPa) const;
    void GetToolButtonStype(const QString &Key, TRzToolButton *ToolButton) const;
    void GetToolPaHeight(TRzToolbar *ToolPa, QWidget *Panel) const;
    void SaveToolPaStype(const QString &Key, TRzToolbar *ToolPa);
    void ShowMainMenu(const QString &page, TRzToolButton *CMainMenu) const;

    void ApplyToolPa(const QString &Key, TRzPanel *Panel, TImage *Ico, TImage *NameImage, TImageList *PngList,
                     QWidget *SClose) const;

    void ShowStypteVTV(const QString &page, TVirtualStringTree *VTV) const;
    void ShowStypteVTV(const RVTVStyle &VTVStyle, TVirtualStringTree *VTV) const;
    void SavetypteVTV(const QString &page, TVirtualStringTree *VTV);
    void DoHeadBackColor(TVirtualStringTree *VTV, const QString &ColorName) const;

    bool ShowImage(TImage *Image, const QString &filsName) const;
    bool ShowImageTemp(TImage *Image, const QString &filsName) const;
    bool ApplyImage(TImage *Image, const QString &filsName) const;
    int SetPngImageListSize(const QString &fileName, TImageList *Imagelist) const;
    void AddPngList(const QString &fileName, TImageList *Imagelist) const;
    void AddImageList(const QString &fileName, TImageList *Imagelist) const;

    // Style editor views: stored values shown in the editor's selection controls. A
    // control's change signals are blocked while its value is set where a change would
    // count as an edit.
    void ShowLine(const QString &page, TRzComboBox *CBox, TRzColorComboBox *CBegin, TRzColorComboBox *CEnd,
                  TRzCheckBox *vCbox) const;
    void ShowMainMenu(const QString &page, TRzColorComboBox *CBegin, TRzColorComboBox *CEnd) const;
    void SaveMainMenu(const QString &page, TRzColorComboBox *CBegin, TRzColorComboBox *CEnd);
    void ShowPanelStypte(const QString &page, TRzComboBox *CboxTy, TRzComboBox *dir, TRzComboBox *FrameType,
                         TRzColorComboBox *CBegin, TRzColorComboBox *CEnd, TRzColorComboBox *CBox) const;
    void ShowStatusBarStype(TRzComboBox *VStype, TRzComboBox *ColorStype, TRzColorComboBox *SColor,
                            TRzColorComboBox *EColor) const;
    void ShowProgressStype(TRzComboBox *VStype, TRzComboBox *ColorStype, TRzColorComboBox *SColor,
                           TRzColorComboBox *EColor, TRzColorComboBox *SbColor, TRzColorComboBox *EbColor,
                           TRzColorComboBox *WColor, TRzColorComboBox *CBox) const;
    void ShowToolPaStype(const QString &Key, TRzComboBox *VStype, TRzComboBox *ColorStype,
                         TRzComboBox *ImageLoc, TRzColorComboBox *SColor, TRzColorComboBox *EColor) const;
    void ShowToolPaButtonStype(const QString &Key, TRzToolbar *Tool, TRzComboBox *VStype,
                               TRzComboBox *ColorStype, TRzColorComboBox *SColor, TRzColorComboBox *EColor,
                               TRzColorComboBox *BoxColor) const;
    void ShowStypteVTVLeft(const QString &page, TRzColorComboBox *C1, TRzColorComboBox *C2,
                           TRzColorComboBox *C3, TRzColorComboBox *C4, TRzColorComboBox *C5,
                           TRzColorComboBox *C6, TRzColorComboBox *C7, TRzCheckBox *boxLine) const;
    // Previews a title bar from values being edited.
    void TestToolPaStype(TRzPanel *Panel, QWidget *SClose, TImage *Ico, TImage *NameImage,
                         TImageList *PngList, const QString &aico, const QString &aMin, const QString &aMax,
                         const QString &aClose, const QString &aNameImage, const QString &aNameStr, bool vIco,
                         bool vClose, bool frmImage) const;

    void ShowSTypeInCbox(QComboBox *CBox) const;
    void ShowStyleInCbox(QComboBox *CBox) const;
    void ShowPanelSTypeInCbox(QComboBox *CBox) const;
    void ShowPanelColorDirInCbox(QComboBox *CBox) const;
    void ShowLineColorDirInCbox(QComboBox *CBox) const;

    // Fills the style menu: one radio item per set (below MaxNum), the active one checked,
    // tagged (data) with the set number.
    void ShowSTypeInMenu(int MaxNum, QMenu *PopupMenu, const std::function<void(QAction *)> &OnClick) const;
    void SetActMenu(QAction *Menu) const;

private:
    void OpenStypeConfig();
    void InstallShippedSet(const QString &AFolder) const;
    void LoadPairs();
    void SetPair(const QString &Page, const QString &Key, const QString &Value);
    const TConfigPair *FindKey(const QString &Key) const;
    void ApplyFrame(TRzFrameLook &Look, bool AEdit) const;

    std::unique_ptr<IniFile> FStypeInifiles;
    std::unique_ptr<IniFile> FSaveInifiles;
    int FDefaultSType = 0;
    bool FCloseOpenDoorNemu = true;
    bool FOpenDoorAskUser = true;
    bool FUseKQ = false;
    TColorConfig FColorConfig;
};

// The style set the program carries, as a folder (in the program, a resource folder): installed
// as set 0 when that set's folder is missing or holds no (or an empty) Stype.ini, and the set list
// written when there is none. Files already in the set folder are never replaced, so an
// operator's own set stays as it is. Empty (the default, for tests and tools): nothing is
// installed.
void SetShippedStypeFolder(const QString &AFolder);
QString ShippedStypeFolder();

// The program-wide style manager, created (and everything loaded) on first use.
TAllStype *GetAllStype();
// Frees it (shut-down; tests start again from another program folder).
void FreeAllStype();

// A Boolean as the style files write it: "true"/"false" in any letter case, or a
// number (non-zero is true). False in *AOk when it is neither.
bool StyleTextToBool(const QString &AText, bool *AOk);
