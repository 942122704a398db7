#pragma once

// The map main window: one tab page per map window, shown in one of three display modes
// stored in section Map of the settings: 0 docked in the map manager window, 1 a window of its
// own at the stored place, 2 full screen. F11, a double-click on its caption strip (the page
// tab bar) and the close button switch the mode and set the Change mark; a double-click
// anywhere else (objects, map background) leaves the mode alone. The active page's map
// window is made current whenever the page or the mode changes; the pages cycle when
// Map\mapform.ini gives a "ChangeTime".

#include "foundation/TCaptionBar.h"
#include "foundation/UDataType.h"

#include <QPointer>
#include <QWidget>

class QTabWidget;
class QVBoxLayout;

// Mode 1 is always a window smaller than the screen that can be moved and closed: under a window
// manager its frame does that; without one the window shows a caption bar of its own (the
// program's caption: its name and a close), moved by its caption. The caption's parts take their
// presses themselves: a camera's native window makes its siblings native windows too, so the
// presses never pass through the map window's own.
class TFrmMapMain : public QWidget, public TCaptionBar
{
    Q_OBJECT
public:
    explicit TFrmMapMain(QWidget *AParent = nullptr);
    ~TFrmMapMain() override;

    // One tab page per map window of AllMap, captioned with the map name; the default map's
    // page active (an index beyond the last page means the last page); the page-change timer.
    void InitMap();
    // Lays the window out for the stored mode and shows it, makes the active page's map window
    // current and reconnects every video object.
    void ShowMapSelf();
    // The active page's map window made current (ShowMapSelf and every page change).
    void FollowActivePage();
    // Saves the map windows' places, stores the next mode (0 → 1 → 2 → 0) and shows it.
    void ShowMapSelfX();
    // Stores the place record with Mode := mode (taking the current bounds first when the
    // window stands alone and the stored mode is 1).
    void SaveSelfSize(qint32 mode);
    // The stored place of the window of its own brought whole onto the screen's free area
    // AFree, with room for the window manager's frame: its caption is always on the screen.
    static QRect PlaceOnScreen(QRect APlace, const QRect &AFree);
    // The stored place of the window of its own, unless it covers the whole free area AFree (a
    // place taken from a full-screen window): then a window of two thirds of it, centred.
    static QRect OwnWindowPlace(QRect APlace, const QRect &AFree);

    void EventDsp(const REventDsp &AData);
    void ControlStatusEvent(const RControlStatusDsp &AData);

    // Where mode 0 docks the window (the map manager window).
    void SetDockHost(QWidget *AHost) { FDockHost = AHost; }
    QTabWidget *Pages() const { return FPages; }

    QPointer<QWidget> MyFrmMain;
    bool Change = false;
    // Sets Change until the event loop has gone round once.
    void MarkChange();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // Leaves full screen on the widget and on its native window, which a camera's native child
    // keeps across the changes of parent: a window that still carries the full-screen state is
    // shown by the window manager over the whole screen without its frame.
    void leaveFullScreen();
    QTabWidget *FPages;
    QPoint m_dragFrom;  // pointer at the caption press (screen), while dragging
    QPoint m_dragStart; // the window's place at that press
    bool m_dragging = false;
    TImageList m_captionImages;
    bool m_captionStyled = false;
    QPointer<QWidget> FDockHost;
};

// The program-wide map main window (start-up step "loadingMap"; owned by the application).
extern QPointer<TFrmMapMain> FrmMapMain;
