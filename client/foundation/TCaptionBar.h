#pragma once
// The caption bar of the frameless windows (the main windows and the dialogs), built in one
// place, and TWindowMover, the one place where such a window is moved by its caption and sized
// by its edges: through the window manager's own move and resize when there is one (its
// snapping and limits apply), by following the pointer when there is none.

#include "foundation/RzControls.h"
#include "foundation/TImage.h"
#include "foundation/TImageList.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QBoxLayout;
class QWindow;

// What part of a window a point is over (the edge zones size the window).
enum class THitTest { Nowhere, Client, TopLeft, BottomRight, TopRight, BottomLeft, Top, Left, Right, Bottom };

// PanelFormTop > HeaderPanelTop > cntHeader holding the icon panel HeaderPanelICO with
// MainImageICO, the name picture ImageSoftName, the name panel PanelSoftNameX, LabelName and
// PanelSystemICO with the buttons ButtonMin, ButtonNamorl and ToolButtonClose (signs drawn
// while no picture is given, Chinese tips). The widgets belong to the window; a window class
// takes the bar as a base, so the parts carry the window's own names.
class TCaptionBar
{
public:
    // Builds the bar into ALayout (a layout of AParent): AHeight high, the icon panel
    // AIconWidth wide, the name panel at least ANameWidth wide.
    void BuildCaptionBar(QWidget *AParent, QBoxLayout *ALayout, int AHeight, int AIconWidth, int ANameWidth);

    TRzPanel *PanelFormTop = nullptr, *HeaderPanelTop = nullptr, *cntHeader = nullptr, *HeaderPanelICO = nullptr,
             *PanelSoftNameX = nullptr, *PanelSystemICO = nullptr;
    TRzLabel *LabelName = nullptr;
    TImage *ImageSoftName = nullptr, *MainImageICO = nullptr;
    TRzToolButton *ToolButtonClose = nullptr, *ButtonNamorl = nullptr, *ButtonMin = nullptr;

    // The maximise button's sign and tip for a maximised (restore) or normal window.
    void ShowCaptionMaximised(bool AMaximised);
    // The style's caption look ("CFormTool" panel and pictures, the shared caption button
    // pictures into AImages, "CFormToolName" and "MainTool"); the name panel shows ATitle when
    // the name picture is hidden. BeforeLook runs once the close button has its size, before
    // the panel look. Answers whether the name panel shows ATitle.
    bool ApplyCaptionStype(TImageList &AImages, const QString &ATitle, const std::function<void()> &BeforeLook = {});
};

class TWindowMover : public QObject
{
public:
    static constexpr int EdgeZone = 20;
    // The outer band of every edge sizes the window whatever lies under the pointer there (a
    // list, a page, a button): an edge a pointer can always find. Over the caption bar the top
    // edge is only this band: the rest of the caption moves.
    static constexpr int EdgeGrip = 6;
    static constexpr int CaptionTopEdge = EdgeGrip;

    // The zone of a point in client coordinates (negative values count as 0) of a window of size
    // ASize in size mode AMode: 20-pixel zones, corners first, only in mode 0, else Nowhere.
    static THitTest HitTest(QPoint APoint, QSize ASize, int AMode);

    // Whether a window manager runs on the display (one that minimises, frames and places
    // windows): on X11 the manager's check window must exist, not just a stale property that
    // an ended one left on the root window.
    static bool WindowManagerRuns();

    // After the hide of AWindow's own native window: waits, up to ABoundMs, until the window
    // manager has let go of it (ICCCM: a withdrawn window is used again only once the manager
    // took its WM_STATE away). A window put into another window before that is taken back to
    // the root by the manager's late release and stands there alone. True when it was let go
    // (or nothing held it).
    static bool AwaitWithdrawn(QWidget *AWindow, int ABoundMs);

    // ABar may be null (a window dragged only by the parts that call BeginMove).
    TWindowMover(QWidget *AWindow, const TCaptionBar *ABar);

    std::function<bool()> CanMove;        // default: always
    std::function<bool()> CanResize;      // default: never
    std::function<void()> OnCaptionDoubleClick;

    // Watches the window's native window (call when it is shown; once is enough).
    void Attach();
    // A press at AGlobal on another part that drags the window.
    void BeginMove(const QPoint &AGlobal);
    // The zone a press at APos (window coordinates) on AWidget starts: an edge (in the outer
    // band on any widget, further in on the window's own surfaces), Client (the caption: a
    // move) or Nowhere (the widget keeps the press).
    THitTest ZoneAt(QWidget *AWidget, const QPoint &APos) const;
    bool IsCaptionPart(QWidget *AWidget) const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    enum class TDrag { Idle, Move, Resize };
    bool press(QMouseEvent *m);
    bool motion(QMouseEvent *m);
    void setEdgeCursor(THitTest AZone);

    QWidget *m_window;
    const TCaptionBar *m_bar;
    QPointer<QWindow> m_watched;
    TDrag m_drag = TDrag::Idle;
    Qt::Edges m_edges;
    QPoint m_press; // pointer at the press, screen coordinates
    QRect m_start;  // the window's frame at the press
    QElapsedTimer m_lastPress; // the last caption press, to tell a double click
    QPoint m_lastPressAt;
    bool m_edgeCursor = false;
};
