#pragma once
// The borderless base of the client's main windows: its own caption bar with close,
// maximise/normal and minimise buttons, dragging by the caption bar, resizing by 20-pixel
// edges, a remembered size and position, and style and language reloading (0x415, 0x416).

#include "foundation/RzControls.h"
#include "foundation/TCaptionBar.h"
#include "foundation/TConfig.h"
#include "foundation/TImage.h"
#include "foundation/TImageList.h"
#include "foundation/TKVBEditFrm.h"

#include <QMainWindow>

#include <functional>

class QVBoxLayout;

class TFrmBaseMain : public QMainWindow, public TCaptionBar
{
    Q_OBJECT
public:
    explicit TFrmBaseMain(QWidget *parent = nullptr);

    static constexpr int EdgeZone = TWindowMover::EdgeZone;
    // The zone of a point in client coordinates (negative values count as 0) of a window of
    // size Size in size mode Mode: zones only in mode 0, else Nowhere.
    static THitTest HitTest(QPoint Point, QSize Size, int Mode) { return TWindowMover::HitTest(Point, Size, Mode); }

    // The size of a first start, at most (a smaller screen gets a window that fits it).
    static constexpr QSize DefaultSize{1280, 720};
    // The stored place made to fit the screen's free area AFree: centred at the first start
    // (nothing stored), else kept whole on the screen.
    static RMainFormSize FitToScreen(RMainFormSize ASize, bool AStored, const QRect &AFree);

    bool isDClick = false;
    std::function<void(const QString &)> FOnShowMessage, FOnShowMessage2;
    RMainFormSize MainFormSize;

    TRzPanel *AllPanel, *PanelPa; // the caption bar's parts come from TCaptionBar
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
    // Applies mode 2, saves it and hides the window when a tray can take it; without a tray
    // and without a window manager nothing can minimise the window, and nothing changes.
    void Minimise();

protected:
    // Called at the end of a derived window's constructor: language, style, stored size mode.
    void FormCreate();
    // Where a derived window builds its body (below the caption bar).
    QVBoxLayout *BodyLayout() const { return m_body; }

    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QVBoxLayout *m_body;
    TWindowMover *m_mover;
    bool m_sizeHandler = true; // the resize handler is attached
};
