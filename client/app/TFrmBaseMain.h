#pragma once
// The borderless base of the client's main windows: its own caption bar with close,
// maximise/normal and minimise buttons, dragging by the caption bar, resizing by 20-pixel
// edges, a remembered size and position, and style and language reloading (0x415, 0x416).

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TImage.h"
#include "foundation/TImageList.h"
#include "foundation/TKVBEditFrm.h"

#include <QMainWindow>

#include <functional>

class QVBoxLayout;

// What part of the window a point is over (the edge zones resize the window).
enum class THitTest { Nowhere, Client, TopLeft, BottomRight, TopRight, BottomLeft, Top, Left, Right, Bottom };

class TFrmBaseMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFrmBaseMain(QWidget *parent = nullptr);

    static constexpr int EdgeZone = 20;
    // The zone of a point in client coordinates (negative values count as 0) of a window of
    // size Size in size mode Mode: zones only in mode 0, else Nowhere.
    static THitTest HitTest(QPoint Point, QSize Size, int Mode);

    bool isDClick = false;
    int fx = 0, fy = 0; // the grab point of a caption drag, in window coordinates
    bool isCaptionDrag = false; // a caption press started a drag that has not ended
    std::function<void(const QString &)> FOnShowMessage, FOnShowMessage2;
    RMainFormSize MainFormSize;

    TRzPanel *AllPanel, *PanelPa, *PanelFormTop, *HeaderPanelTop, *cntHeader, *HeaderPanelICO, *PanelSoftNameX,
        *PanelSystemICO;
    TRzLabel *LabelName;
    TImage *ImageSoftName, *MainImageICO;
    TRzToolButton *ToolButtonClose, *ButtonNamorl, *ButtonMin;
    TImageList ImageListClose;
    TXPMenu XPMenu1;

    // Size modes: 0 normal at MainFormSize, 1 maximised on the nearest screen, 2 minimised.
    void ShowForm(int mode);
    void ShowFormAndSave(int mode, bool Loc);
    void SaveFormSize(bool Loc);
    void ShowMsg(const QString &Msg);
    void ShowMsg2(const QString &Msg);

    virtual void loadLanguage();
    virtual void loadStype();
    // Pictures of the window (icon lists); empty in the base.
    virtual void LoadIcons() {}

    // Toggles between modes 0 and 1 (2 becomes 0) and saves it (caption double-click, button).
    void ToggleMaximised();
    // Applies mode 2, saves it and hides the window when a tray can take it.
    void Minimise();

protected:
    // Called at the end of a derived window's constructor: language, style, stored size mode.
    void FormCreate();
    // Where a derived window builds its body (below the caption bar).
    QVBoxLayout *BodyLayout() const { return m_body; }

    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QVBoxLayout *m_body;
    bool m_sizeHandler = true; // the resize handler is attached
};
