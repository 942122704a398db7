// The caption bar of the frameless windows and their move and resize by caption and edges.
#include "foundation/TCaptionBar.h"

#include "foundation/TAllStype.h"

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QThread>
#include <QWindow>

#include <algorithm>

namespace {

template <class T> T *Make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QIcon IconOf(const TImageList &AList, int i)
{
    return i < AList.Count() ? QIcon(QPixmap::fromImage(AList.Image(i))) : QIcon();
}

Qt::Edges EdgesOf(THitTest h)
{
    switch (h) {
    case THitTest::TopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case THitTest::BottomRight: return Qt::BottomEdge | Qt::RightEdge;
    case THitTest::TopRight: return Qt::TopEdge | Qt::RightEdge;
    case THitTest::BottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case THitTest::Top: return Qt::TopEdge;
    case THitTest::Left: return Qt::LeftEdge;
    case THitTest::Right: return Qt::RightEdge;
    case THitTest::Bottom: return Qt::BottomEdge;
    default: return {};
    }
}

Qt::CursorShape CursorOf(THitTest h)
{
    switch (h) {
    case THitTest::TopLeft:
    case THitTest::BottomRight: return Qt::SizeFDiagCursor;
    case THitTest::TopRight:
    case THitTest::BottomLeft: return Qt::SizeBDiagCursor;
    case THitTest::Top:
    case THitTest::Bottom: return Qt::SizeVerCursor;
    default: return Qt::SizeHorCursor;
    }
}

bool IsEdge(THitTest h)
{
    return h != THitTest::Client && h != THitTest::Nowhere;
}

// The X11 window manager's own move (ADirection 8) or size (0 top-left to 7 left, clockwise) of
// AWindow, from the pointer at AGlobal; false when it offers none (at the end of the file, away
// from the X11 macros).
bool X11MoveResize(void *ADisplay, QWindow *AWindow, const QPoint &AGlobal, int ADirection);
bool X11WindowManagerRuns(void *ADisplay, void *AConnection);
bool X11HeldByManager(void *ADisplay, void *AConnection, WId AWindow);

// The protocol's direction of a zone (Client: a move).
int DirectionOf(THitTest h)
{
    switch (h) {
    case THitTest::TopLeft: return 0;
    case THitTest::Top: return 1;
    case THitTest::TopRight: return 2;
    case THitTest::Right: return 3;
    case THitTest::BottomRight: return 4;
    case THitTest::Bottom: return 5;
    case THitTest::BottomLeft: return 6;
    case THitTest::Left: return 7;
    default: return 8;
    }
}

// The window system's move (AZone Client) or resize from an edge; false when it offers none.
bool SystemMoveResize(QWindow *AWindow, const QPoint &AGlobal, THitTest AZone)
{
    if (!AWindow)
        return false;
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        // A property an ended manager left on the root offers a move nobody carries out.
        return x11->display() && TWindowMover::WindowManagerRuns() &&
               X11MoveResize(x11->display(), AWindow, AGlobal, DirectionOf(AZone));
    return AZone == THitTest::Client ? AWindow->startSystemMove() : AWindow->startSystemResize(EdgesOf(AZone));
}

// The window's own surfaces (panels, lines, labels, pictures, plain containers): a press there
// belongs to the window. Buttons, fields, lists and scroll bars keep their presses, also in an
// edge zone.
bool IsSurface(QWidget *w)
{
    if (!w)
        return false;
    if (w->isWindow() || w->metaObject() == &QWidget::staticMetaObject)
        return true;
    return qobject_cast<TRzPanel *>(w) || qobject_cast<TRzSeparator *>(w) || qobject_cast<TRzStatusBar *>(w) ||
           qobject_cast<QLabel *>(w);
}

} // namespace

void TCaptionBar::BuildCaptionBar(QWidget *AParent, QBoxLayout *ALayout, int AHeight, int AIconWidth, int ANameWidth)
{
    PanelFormTop = Make<TRzPanel>(AParent, "PanelFormTop");
    ALayout->addWidget(PanelFormTop);
    auto *top = new QVBoxLayout(PanelFormTop);
    top->setContentsMargins(0, 0, 0, 0);
    HeaderPanelTop = Make<TRzPanel>(PanelFormTop, "HeaderPanelTop");
    top->addWidget(HeaderPanelTop);
    auto *header = new QVBoxLayout(HeaderPanelTop);
    header->setContentsMargins(0, 0, 0, 0);
    cntHeader = Make<TRzPanel>(HeaderPanelTop, "cntHeader");
    cntHeader->setFixedHeight(AHeight);
    header->addWidget(cntHeader);
    auto *cap = new QHBoxLayout(cntHeader);
    cap->setContentsMargins(2, 0, 0, 0);
    cap->setSpacing(2);
    HeaderPanelICO = Make<TRzPanel>(cntHeader, "HeaderPanelICO");
    HeaderPanelICO->setFixedWidth(AIconWidth);
    auto *ico = new QHBoxLayout(HeaderPanelICO);
    ico->setContentsMargins(1, 1, 1, 1);
    MainImageICO = Make<TImage>(HeaderPanelICO, "MainImageICO");
    ico->addWidget(MainImageICO);
    cap->addWidget(HeaderPanelICO);
    ImageSoftName = Make<TImage>(cntHeader, "ImageSoftName");
    ImageSoftName->hide();
    cap->addWidget(ImageSoftName);
    PanelSoftNameX = Make<TRzPanel>(cntHeader, "PanelSoftNameX");
    PanelSoftNameX->setMinimumWidth(ANameWidth);
    cap->addWidget(PanelSoftNameX);
    LabelName = Make<TRzLabel>(cntHeader, "LabelName");
    cap->addWidget(LabelName, 1);
    PanelSystemICO = Make<TRzPanel>(cntHeader, "PanelSystemICO");
    auto *sys = new QHBoxLayout(PanelSystemICO);
    sys->setContentsMargins(0, 0, 0, 0);
    sys->setSpacing(0);
    sys->addStretch(1); // a hidden button leaves its room on the left
    ButtonMin = Make<TRzToolButton>(PanelSystemICO, "ButtonMin");
    ButtonNamorl = Make<TRzToolButton>(PanelSystemICO, "ButtonNamorl");
    ToolButtonClose = Make<TRzToolButton>(PanelSystemICO, "ToolButtonClose");
    for (TRzToolButton *b : {ButtonMin, ButtonNamorl, ToolButtonClose})
        sys->addWidget(b);
    cap->addWidget(PanelSystemICO, 0, Qt::AlignTop);
    // The parts of the caption bar show the bar's own look through them.
    for (TRzPanel *p : {HeaderPanelICO, PanelSoftNameX, PanelSystemICO})
        p->Transparent = true;
    // Without pictures the caption buttons draw their signs; the Chinese tips name them.
    ButtonMin->SetGlyph(TRzToolButton::TGlyph::Minimise);
    ToolButtonClose->SetGlyph(TRzToolButton::TGlyph::Close);
    ButtonMin->setToolTip(QStringLiteral("最小化"));
    ToolButtonClose->setToolTip(QStringLiteral("关闭"));
    ShowCaptionMaximised(false);
}

void TCaptionBar::ShowCaptionMaximised(bool AMaximised)
{
    ButtonNamorl->SetGlyph(AMaximised ? TRzToolButton::TGlyph::Restore : TRzToolButton::TGlyph::Maximise);
    ButtonNamorl->setToolTip(AMaximised ? QStringLiteral("还原") : QStringLiteral("最大化"));
    // The buttons moved away under a still pointer: none of them stays lit.
    for (TRzToolButton *b : {ButtonMin, ButtonNamorl, ToolButtonClose})
        b->update();
}

bool TCaptionBar::ApplyCaptionStype(TImageList &AImages, const QString &ATitle, const std::function<void()> &BeforeLook)
{
    TAllStype *s = GetAllStype();
    ToolButtonClose->setFixedSize(cntHeader->height(), cntHeader->height());
    if (BeforeLook)
        BeforeLook();
    const QString tool = QStringLiteral("CFormTool");
    s->GetPanelStype(tool, cntHeader);
    s->ApplyToolPa(tool, PanelSoftNameX, MainImageICO, ImageSoftName, &AImages, ToolButtonClose);
    MainImageICO->Stretch = true;
    MainImageICO->Proportional = true;
    MainImageICO->PictureChanged();
    // The shared caption pictures: image 0 closes, 1 minimises, 2 maximises.
    const int w = AImages.Count() > 0 ? AImages.Width : cntHeader->height();
    ToolButtonClose->setIcon(IconOf(AImages, 0));
    ButtonMin->setIcon(IconOf(AImages, 1));
    ButtonNamorl->setIcon(IconOf(AImages, 2));
    // The three caption buttons are as high as the close button.
    for (TRzToolButton *b : {ToolButtonClose, ButtonNamorl, ButtonMin}) {
        b->setFixedSize(w, ToolButtonClose->height());
        if (AImages.Count() > 0)
            b->setIconSize(QSize(AImages.Width, AImages.Height));
    }
    PanelSystemICO->setFixedWidth(3 * w + 1);
    const bool title = ImageSoftName->isHidden();
    if (title) {
        PanelSoftNameX->Caption = ATitle;
        s->GetFont(PanelSoftNameX->Font, QStringLiteral("CFormToolName"));
        PanelSoftNameX->ApplyLook();
    }
    for (TRzToolButton *b : {ToolButtonClose, ButtonNamorl, ButtonMin})
        s->GetToolButtonStype(QStringLiteral("MainTool"), b);
    return title;
}

// ---------------------------------------------------------------- moving and sizing

THitTest TWindowMover::HitTest(QPoint APoint, QSize ASize, int AMode)
{
    if (AMode != 0)
        return THitTest::Nowhere;
    const int x = std::max(0, APoint.x()), y = std::max(0, APoint.y());
    const int W = ASize.width(), H = ASize.height(), Z = EdgeZone;
    auto in = [&](int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; };
    // Tested in this order: corners first, then the edges.
    const struct
    {
        int l, t, r, b;
        THitTest zone;
    } zones[] = {
        {0, 0, Z, Z, THitTest::TopLeft},       {W - Z, H - Z, W, H, THitTest::BottomRight},
        {W - Z, 0, W, Z, THitTest::TopRight},  {0, H - Z, Z, H, THitTest::BottomLeft},
        {Z, 0, W - Z, Z, THitTest::Top},       {0, Z, Z, H - Z, THitTest::Left},
        {W - Z, Z, W, H - Z, THitTest::Right}, {Z, H - Z, W - Z, H, THitTest::Bottom},
    };
    for (const auto &z : zones)
        if (in(z.l, z.t, z.r, z.b))
            return z.zone;
    return THitTest::Client;
}

bool TWindowMover::WindowManagerRuns()
{
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->display() && x11->connection() && X11WindowManagerRuns(x11->display(), x11->connection());
    // Wayland has its compositor; the platforms without a screen of their own have nothing.
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
           platform != QLatin1String("vnc");
}

bool TWindowMover::AwaitWithdrawn(QWidget *AWindow, int ABoundMs)
{
    if (!AWindow || !AWindow->isWindow() || !AWindow->testAttribute(Qt::WA_WState_Created))
        return true;
    QWindow *h = AWindow->windowHandle();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!h || !x11 || !x11->connection() || !x11->display())
        return true;
    QElapsedTimer clock;
    clock.start();
    while (X11HeldByManager(x11->display(), x11->connection(), h->winId())) {
        if (clock.elapsed() >= ABoundMs)
            return false;
        QThread::msleep(5);
    }
    return true;
}

TWindowMover::TWindowMover(QWidget *AWindow, const TCaptionBar *ABar) : QObject(AWindow), m_window(AWindow), m_bar(ABar)
{
    CanMove = [] { return true; };
    CanResize = [] { return false; };
}

void TWindowMover::Attach()
{
    QWindow *h = m_window->windowHandle();
    if (!h || h == m_watched)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = h;
    h->installEventFilter(this);
}

bool TWindowMover::IsCaptionPart(QWidget *AWidget) const
{
    return m_bar && AWidget && IsSurface(AWidget) &&
           (AWidget == m_bar->PanelFormTop || m_bar->PanelFormTop->isAncestorOf(AWidget));
}

THitTest TWindowMover::ZoneAt(QWidget *AWidget, const QPoint &APos) const
{
    if (CanResize()) {
        const QSize size = m_window->size();
        const bool band = APos.x() < EdgeGrip || APos.y() < EdgeGrip || APos.x() >= size.width() - EdgeGrip ||
                          APos.y() >= size.height() - EdgeGrip;
        if (band)
            return HitTest(APos, size, 0);
    }
    if (!IsSurface(AWidget))
        return THitTest::Nowhere;
    const bool caption = IsCaptionPart(AWidget);
    THitTest zone = CanResize() ? HitTest(APos, m_window->size(), 0) : THitTest::Client;
    // The edges keep their width at the outer edges, but the caption's middle moves.
    if (caption && zone == THitTest::Top && APos.y() >= CaptionTopEdge)
        zone = THitTest::Client;
    if (IsEdge(zone))
        return zone;
    return caption && CanMove() ? THitTest::Client : THitTest::Nowhere;
}

void TWindowMover::BeginMove(const QPoint &AGlobal)
{
    if (!CanMove())
        return;
    m_press = AGlobal;
    m_start = m_window->geometry();
    m_drag = SystemMoveResize(m_window->windowHandle(), AGlobal, THitTest::Client) ? TDrag::Idle : TDrag::Move;
}

bool TWindowMover::press(QMouseEvent *m)
{
    const QPoint pos = m->position().toPoint();
    QWidget *under = m_window->childAt(pos);
    const THitTest zone = ZoneAt(under ? under : m_window, pos);
    if (zone == THitTest::Nowhere)
        return false;
    m_press = m->globalPosition().toPoint();
    m_start = m_window->geometry();
    QWindow *h = m_window->windowHandle();
    if (zone == THitTest::Client) {
        // The second press of a double click starts no move: the double click follows.
        const bool second = m_lastPress.isValid() &&
                            m_lastPress.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
                            (m_press - m_lastPressAt).manhattanLength() < 6;
        m_lastPress.start();
        m_lastPressAt = m_press;
        m_drag = TDrag::Idle;
        if (!second && !SystemMoveResize(h, m_press, zone))
            m_drag = TDrag::Move;
        return true;
    }
    m_edges = EdgesOf(zone);
    m_drag = SystemMoveResize(h, m_press, zone) ? TDrag::Idle : TDrag::Resize;
    return true;
}

bool TWindowMover::motion(QMouseEvent *m)
{
    if (m_drag == TDrag::Idle || !(m->buttons() & Qt::LeftButton)) {
        if (m_drag != TDrag::Idle)
            m_drag = TDrag::Idle; // the release went elsewhere (the window manager had the pointer)
        if (m->buttons() == Qt::NoButton) {
            const QPoint pos = m->position().toPoint();
            QWidget *under = m_window->childAt(pos);
            setEdgeCursor(ZoneAt(under ? under : m_window, pos));
        }
        return false;
    }
    const QPoint d = m->globalPosition().toPoint() - m_press;
    switch (m_drag) {
    case TDrag::Move: {
        // Followed without a window manager: the caption stays on the screen, so the window
        // can always be taken again and its close button reached.
        QPoint to = m_start.topLeft() + d;
        QScreen *s = QGuiApplication::screenAt(m->globalPosition().toPoint());
        if (!s)
            s = m_window->screen();
        if (s) {
            const QRect a = s->availableGeometry();
            constexpr int Keep = 120; // of the caption's width, at least
            to.setY(std::clamp(to.y(), a.top(), std::max(a.top(), a.bottom() + 1 - 2 * EdgeZone)));
            to.setX(std::clamp(to.x(), a.left() + Keep - m_start.width(), std::max(a.left(), a.right() + 1 - Keep)));
        }
        m_window->move(to);
        return true;
    }
    case TDrag::Resize: {
        QRect r = m_start;
        const QSize least = m_window->minimumSize().expandedTo(QSize(2 * EdgeZone, 2 * EdgeZone));
        const QSize most = m_window->maximumSize();
        if (m_edges & Qt::LeftEdge)
            r.setLeft(std::clamp(r.left() + d.x(), r.right() + 1 - most.width(), r.right() + 1 - least.width()));
        if (m_edges & Qt::RightEdge)
            r.setRight(std::clamp(r.right() + d.x(), r.left() - 1 + least.width(), r.left() - 1 + most.width()));
        if (m_edges & Qt::TopEdge)
            r.setTop(std::clamp(r.top() + d.y(), r.bottom() + 1 - most.height(), r.bottom() + 1 - least.height()));
        if (m_edges & Qt::BottomEdge)
            r.setBottom(
                std::clamp(r.bottom() + d.y(), r.top() - 1 + least.height(), r.top() - 1 + most.height()));
        m_window->setGeometry(r);
        return true;
    }
    default: return false;
    }
}

void TWindowMover::setEdgeCursor(THitTest AZone)
{
    const bool edge = IsEdge(AZone);
    if (edge)
        m_window->setCursor(CursorOf(AZone));
    else if (m_edgeCursor)
        m_window->unsetCursor();
    m_edgeCursor = edge;
}

bool TWindowMover::eventFilter(QObject *o, QEvent *e)
{
    if (o != m_watched)
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        return m->button() == Qt::LeftButton && press(m);
    }
    case QEvent::MouseMove: return motion(static_cast<QMouseEvent *>(e));
    case QEvent::MouseButtonRelease: {
        const bool mine = m_drag != TDrag::Idle;
        m_drag = TDrag::Idle;
        return mine;
    }
    case QEvent::MouseButtonDblClick: {
        auto *m = static_cast<QMouseEvent *>(e);
        const QPoint pos = m->position().toPoint();
        QWidget *under = m_window->childAt(pos);
        if (m->button() != Qt::LeftButton || !OnCaptionDoubleClick || !IsCaptionPart(under) ||
            IsEdge(ZoneAt(under, pos)))
            return false;
        m_drag = TDrag::Idle;
        OnCaptionDoubleClick();
        return true;
    }
    case QEvent::Leave:
        setEdgeCursor(THitTest::Client);
        return false;
    default: return false;
    }
}

// ---------------------------------------------------------------- X11

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {

// The window a property of type WINDOW on AWindow names; 0 when there is none, or when AWindow
// does not exist (xcb hands the error back instead of ending the program as Xlib would).
xcb_window_t WindowProperty(xcb_connection_t *c, xcb_window_t AWindow, xcb_atom_t AName)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, AWindow, AName, XCB_ATOM_WINDOW, 0, 1), &error);
    xcb_window_t w = 0;
    if (r && xcb_get_property_value_length(r) >= int(sizeof(xcb_window_t)))
        w = *static_cast<const xcb_window_t *>(xcb_get_property_value(r));
    free(r);
    free(error);
    return w;
}

// EWMH: the root names the manager's check window, which names itself while the manager runs.
bool X11WindowManagerRuns(void *ADisplay, void *AConnection)
{
    auto *d = static_cast<Display *>(ADisplay);
    auto *c = static_cast<xcb_connection_t *>(AConnection);
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *a =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof(name) - 1, name), nullptr);
    const xcb_atom_t check = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(a);
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t w = WindowProperty(c, xcb_window_t(DefaultRootWindow(d)), check);
    return w != 0 && WindowProperty(c, w, check) == w;
}

// Whether a window manager still holds AWindow: the WM_STATE it sets while it manages a window
// is there and not Withdrawn (0; some managers leave that, others take the property away), or
// the window still sits in the manager's frame rather than on the root.
bool X11HeldByManager(void *ADisplay, void *AConnection, WId AWindow)
{
    auto *d = static_cast<Display *>(ADisplay);
    auto *c = static_cast<xcb_connection_t *>(AConnection);
    const auto w = xcb_window_t(AWindow);
    static const char name[] = "WM_STATE";
    xcb_intern_atom_reply_t *a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof(name) - 1, name), nullptr);
    const xcb_atom_t wmState = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(a);
    bool held = false;
    if (wmState != XCB_ATOM_NONE) {
        xcb_generic_error_t *error = nullptr;
        xcb_get_property_reply_t *r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), &error);
        held = r && r->type != XCB_ATOM_NONE && xcb_get_property_value_length(r) >= int(sizeof(quint32)) &&
               *static_cast<const quint32 *>(xcb_get_property_value(r)) != 0;
        free(r);
        free(error);
    }
    if (!held) {
        xcb_generic_error_t *error = nullptr;
        xcb_query_tree_reply_t *t = xcb_query_tree_reply(c, xcb_query_tree(c, w), &error);
        held = t && t->parent != xcb_window_t(DefaultRootWindow(d));
        free(t);
        free(error);
    }
    return held;
}

// _NET_WM_MOVERESIZE from the pointer as the server reported it: the position Qt's own request
// derives from its idea of the window's place can be stale just after the window manager placed
// the window, and the window then jumps by that place.
bool X11MoveResize(void *ADisplay, QWindow *AWindow, const QPoint &AGlobal, int ADirection)
{
    auto *d = static_cast<Display *>(ADisplay);
    const Window root = DefaultRootWindow(d);
    const Atom moveResize = XInternAtom(d, "_NET_WM_MOVERESIZE", False);
    const Atom supported = XInternAtom(d, "_NET_SUPPORTED", True);
    if (supported == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    bool offered = false;
    if (XGetWindowProperty(d, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (format == 32) {
            const auto *atoms = reinterpret_cast<const Atom *>(data);
            offered = std::find(atoms, atoms + count, moveResize) != atoms + count;
        }
        XFree(data);
    }
    if (!offered)
        return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = Window(AWindow->winId());
    ev.xclient.message_type = moveResize;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = AGlobal.x();
    ev.xclient.data.l[1] = AGlobal.y();
    ev.xclient.data.l[2] = ADirection;
    ev.xclient.data.l[3] = Button1;
    ev.xclient.data.l[4] = 1; // asked by a normal program
    // The press's implicit grab goes, so that the window manager can take the pointer.
    XUngrabPointer(d, CurrentTime);
    XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XFlush(d);
    return true;
}

} // namespace
