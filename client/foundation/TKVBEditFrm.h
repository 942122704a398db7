#pragma once

#include "foundation/RzControls.h"
#include "foundation/TCaptionBar.h"
#include "foundation/TImage.h"
#include "foundation/TImageList.h"
#include "foundation/TVTVHeadManager.h"

#include <QDialog>
#include <functional>
#include <memory>

class QVBoxLayout;
class TVirtualStringTree;

// Colours of the owner-drawn pop-up menus of a window.
struct TXPMenu
{
    TColor Color = 0, DisabledColor = 0, SelectBorderColor = 0, SelectColor = 0, SelectFontColor = 0,
           IconBackColor = 0, SeparatorColor = 0, MenuBarColor = 0;
    bool Gradient = true;
    bool UseSystemColors = true;
    bool Active = false;
};

// The base of most dialogs: a borderless window with its own caption bar, a
// body and a bottom bar with "&OK" and "&Close". It takes the active style and
// language when it is created and again on the messages 0x415 and 0x416, keeps
// a column layout store named after its class, and reports messages and counts
// to its owner. A derived dialog builds its controls into PanelBack (and
// PanelBottom), then calls FormCreate() at the end of its constructor; a dialog
// shown without that call runs it when first shown.
class TKVBEditFrm : public QDialog, public TCaptionBar
{
    Q_OBJECT
public:
    explicit TKVBEditFrm(QWidget *parent = nullptr);
    ~TKVBEditFrm() override;

    // Controls of the form (object names as given; the caption bar's from TCaptionBar).
    TRzPanel *AllPanel, *PanelPa, *PanelBack, *PanelBottom;
    TRzSeparator *LineTop, *SeparatorLine;
    TRzButton *BitBtn_Cancel, *BitBtn_OK;
    TXPMenu XPMenu1;
    QString SaveDialogPrintFileName; // the file name of the save dialog
    TImageList CloseImages;          // close, minimise and maximise pictures of the caption bar

    // Layout of the body, below its top line; derived dialogs add their controls here.
    QVBoxLayout *BodyLayout() const { return m_bodyLayout; }

    TVTVHeadManager *VTVHeadManager() const { return m_headManager.get(); }
    int NumShow = 0;
    int NumSelectShow = 0;
    std::function<void(int)> OnShowNum, OnShowSelNum;
    std::function<void(const QString &)> OnShowMessage, OnShowMessage2;

    void FormCreate();
    // A grid's column captions, stored layout and row height, in this order (after FormCreate).
    void LoadVTVLayout(TVirtualStringTree *AVTV);
    virtual void loadLanguage();
    virtual void loadStype();

    // 1 rtf, 2 txt, 3 html, 4 xls: asks for a file and exports the grid; 0 exports to
    // SaveDialogPrintFileName without asking; other types do nothing. A test or a
    // caller may replace AskFileName.
    void printVTV(int AType, TVirtualStringTree *AVTV, int ATextFlag);
    std::function<QString(const QString &AFilter, const QString &ADefaultExt)> AskFileName;

    // The caption bar's maximise button: the dialog fills the screen's free area, and a second
    // press gives it its place back (by geometry, so it works without a window manager too).
    void ToggleMaximised();
    bool IsMaximisedByCaption() const { return m_normalGeometry.isValid(); }
    // A dialog whose size is fixed (set before it is first shown) offers no maximise and no
    // edges that size it; the others are sized by their outer edges.
    bool Sizeable = true;
    TWindowMover *Mover() const { return m_mover; }

    void ShowMsg(const QString &AText);
    void ShowMsg2(const QString &AText);
    void ShowNum(int ANum);
    void ShowSelectNum(int ANum);
    void RepainNumShow();

protected:
    // Called while the style is applied, before the caption bar takes its look.
    virtual void DoStype() {}
    // The OK button: leaves the dialog open; a dialog checks its inputs and accepts itself.
    virtual void BitBtn_OKClick() {}
    // A press on another part that drags the window (the caption bar drags by itself): the
    // window manager moves the window when there is one; without one the window follows the
    // pointer until the button is released.
    virtual void MouseDown(const QPoint &globalPos);
    // A left press on such a part starts the drag; true when the event was taken.
    bool DragEvent(QEvent *e);

    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

public:
    // A dialog of its own shown while a modal window asks for it belongs to that window (its
    // window's transient parent, set before anything of it is shown): else the native windows
    // inside it (a camera's picture and its siblings), shown before the dialog itself turns
    // modal, stay blocked by the asker, and the pointer's presses on them are dropped.
    void setVisible(bool visible) override;

private:
    // A frameless window draws its own caption: it follows every change of the title.
    void followTitle();
    // Grows the window to the size its layout needs, unless maximised.
    void fitToLayout();

    QVBoxLayout *m_bodyLayout;
    QString m_shownTitle; // the title the drawn caption shows
    bool m_titleDrawn = false;
    std::unique_ptr<TVTVHeadManager> m_headManager;
    bool m_created = false;
    bool m_placed = false;
    bool m_minHiddenForModal = false; // the minimise hidden while the dialog is shown modal // shown once: its place is its own from then on
    TWindowMover *m_mover;
    QRect m_normalGeometry;          // the place before the caption's maximise, while maximised
    int m_fitsLeft = 0;              // growths to the layout's size still allowed after a show
    bool m_ownerSet = false;         // the window's transient parent was set here
};
