// The map main window: pages, display modes, event and status hand-out.
#include "mapui/TFrmMapMain.h"

#include "foundation/TConfig.h"
#include "foundation/UDataTypeMap.h"
#include "maps/TAllMapObject.h"
#include "mapui/TAllMap.h"
#include "mapui/TFrmMapItem.h"
#include "mapui/TMapItemChangeTimer.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <algorithm>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QMouseEvent>
#include <QToolButton>
#include <utility>
#include <QVBoxLayout>
#include <QWindow>

QPointer<TFrmMapMain> FrmMapMain;

TFrmMapMain::TFrmMapMain(QWidget *AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("FrmMapMain"));
    setWindowTitle(QStringLiteral("地图"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // The caption of the window of its own where no window manager frames it.
    BuildCaptionBar(this, lay, 28, 26, 120);
    PanelFormTop->hide();
    ButtonMin->hide();
    ButtonNamorl->hide();
    connect(ToolButtonClose, &QToolButton::clicked, this, &QWidget::close);
    for (QWidget *w : PanelFormTop->findChildren<QWidget *>())
        if (!qobject_cast<QAbstractButton *>(w))
            w->installEventFilter(this);
    PanelFormTop->installEventFilter(this);
    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("PageControl"));
    lay->addWidget(FPages);
    // The tab bar is the window's caption strip: its double-click switches the mode.
    connect(FPages, &QTabWidget::tabBarDoubleClicked, this, [this] {
        MarkChange();
        ShowMapSelfX();
    });
    connect(FPages, &QTabWidget::currentChanged, this, [this] { FollowActivePage(); });
}

TFrmMapMain::~TFrmMapMain()
{
    if (MapItemChangeTimer && MapItemChangeTimer->parent() == this)
        delete MapItemChangeTimer.data();
}

void TFrmMapMain::InitMap()
{
    if (!AllMap)
        return;
    for (TFrmMapItem *w : *AllMap) {
        if (!w)
            continue;
        FPages->addTab(w, w->MapData().MapName);
        w->ShowObjects(AllMapObject.load());
    }
    if (FPages->count() > 0)
        FPages->setCurrentIndex(std::clamp(AllMap->DefaultMap(), 0, FPages->count() - 1));
    delete MapItemChangeTimer.data();
    MapItemChangeTimer = new TMapItemChangeTimer(FPages, AllMap->ChangeTime(), this);
}

void TFrmMapMain::FollowActivePage()
{
    if (auto *w = qobject_cast<TFrmMapItem *>(FPages->currentWidget()))
        w->MakeCurrent(AllMapObject.load());
}

void TFrmMapMain::ShowMapSelf()
{
    hide();
    // The window manager lets go of the withdrawn window first: put into the dock before that,
    // its late release takes it back to the root, where it stands alone undocked; shown again
    // full screen before it, the release clears the state just asked for (the window comes back
    // framed, not full screen).
    TWindowMover::AwaitWithdrawn(this, 3000);
    const RMapMain place = GetConfig()->MapMain();
    PanelFormTop->setVisible(place.Mode == 1 && !TWindowMover::WindowManagerRuns());
    if (place.Mode == 0 && FDockHost) {
        setParent(FDockHost, Qt::Widget);
        if (QLayout *l = FDockHost->layout()) {
            if (l->indexOf(this) < 0)
                l->addWidget(this);
        } else {
            setGeometry(FDockHost->rect());
        }
        show();
        // The window that had the keys went: they come back to the main window (without a
        // window manager nobody else would give them back, and F11 would go nowhere).
        if (QWidget *main = FDockHost->window(); main && main->isVisible())
            main->activateWindow();
    } else {
        if (FDockHost && FDockHost->layout())
            FDockHost->layout()->removeWidget(this);
        setParent(nullptr, Qt::Window);
        // Before the window is shown again (a state asked of a window being withdrawn reaches
        // the window manager out of turn).
        if (place.Mode != 2)
            leaveFullScreen();
        // On the screen of the main window, whatever that window's state.
        QScreen *screen = nullptr;
        if (MyFrmMain)
            screen = MyFrmMain->screen();
        else if (FDockHost)
            screen = FDockHost->screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (place.Mode == 2) {
            // The whole screen also where no window manager carries out the state.
            if (screen)
                setGeometry(screen->geometry());
            showFullScreen();
        } else {
            // The place is the frame's: brought whole onto the screen, so that the window
            // manager's caption (and its close) is always on it.
            QRect r(place.left, place.Top, place.Width, place.Height);
            if (screen)
                r = PlaceOnScreen(OwnWindowPlace(r, screen->availableGeometry()), screen->availableGeometry());
            if (r.width() > 0 && r.height() > 0) {
                resize(r.size());
                move(r.topLeft());
            }
            showNormal();
            leaveFullScreen();
        }
    }
    FollowActivePage();
    if (TAllMapObject *objects = AllMapObject.load()) {
        objects->StartVideo(false, true);
        objects->SetVideoReConnect();
    }
}

QRect TFrmMapMain::PlaceOnScreen(QRect APlace, const QRect &AFree)
{
    // Room for the window manager's frame around the window (its caption above it).
    constexpr int FrameRoom = 40;
    APlace.setWidth(std::min(APlace.width(), AFree.width()));
    APlace.setHeight(std::min(APlace.height(), std::max(1, AFree.height() - FrameRoom)));
    APlace.moveLeft(std::clamp(APlace.left(), AFree.left(), AFree.x() + AFree.width() - APlace.width()));
    APlace.moveTop(
        std::clamp(APlace.top(), AFree.top(), std::max(AFree.top(), AFree.y() + AFree.height() - FrameRoom - APlace.height())));
    return APlace;
}

QRect TFrmMapMain::OwnWindowPlace(QRect APlace, const QRect &AFree)
{
    if (APlace.width() > 0 && APlace.height() > 0 && APlace.width() < AFree.width() &&
        APlace.height() < AFree.height())
        return APlace;
    const QSize size(AFree.width() * 2 / 3, AFree.height() * 2 / 3);
    return QRect(AFree.topLeft() + QPoint((AFree.width() - size.width()) / 2, (AFree.height() - size.height()) / 2),
                 size);
}

void TFrmMapMain::leaveFullScreen()
{
    if (windowState() & Qt::WindowFullScreen)
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    if (QWindow *h = windowHandle(); h && (h->windowStates() & Qt::WindowFullScreen))
        h->setWindowStates(h->windowStates() & ~Qt::WindowFullScreen);
}

void TFrmMapMain::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (PanelFormTop->isVisible() && !m_captionStyled) {
        m_captionStyled = true;
        ApplyCaptionStype(m_captionImages, windowTitle());
    }
}

bool TFrmMapMain::eventFilter(QObject *o, QEvent *e)
{
    if (!o->isWidgetType() || !isWindow() || !PanelFormTop->isVisible())
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() != Qt::LeftButton)
            break;
        m_dragging = true;
        m_dragFrom = m->globalPosition().toPoint();
        m_dragStart = pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (!m_dragging || !(m->buttons() & Qt::LeftButton))
            break;
        QPoint to = m_dragStart + m->globalPosition().toPoint() - m_dragFrom;
        // The caption stays on the screen, so that the window can be taken again and closed.
        if (QScreen *s = screen()) {
            const QRect a = s->availableGeometry();
            to.setY(std::clamp(to.y(), a.top(), std::max(a.top(), a.bottom() + 1 - PanelFormTop->height())));
            to.setX(std::clamp(to.x(), a.left() + 120 - width(), std::max(a.left(), a.right() + 1 - 120)));
        }
        move(to);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (std::exchange(m_dragging, false))
            return true;
        break;
    default: break;
    }
    return QWidget::eventFilter(o, e);
}

void TFrmMapMain::SaveSelfSize(qint32 mode)
{
    RMapMain place = GetConfig()->MapMain();
    const QWindow *h = windowHandle();
    const bool fullScreen = isFullScreen() || (h && (h->windowStates() & Qt::WindowFullScreen));
    // A window that covers its screen is the full screen whatever its state says: never stored
    // as the window's place.
    const bool wholeScreen = screen() && frameGeometry().contains(screen()->geometry());
    if (isWindow() && place.Mode == 1 && !fullScreen && !wholeScreen) {
        place.left = x(); // the frame's place, as the window is put back
        place.Top = y();
        place.Width = width();
        place.Height = height();
    }
    place.Mode = mode;
    GetConfig()->SetMapMain(place);
}

void TFrmMapMain::ShowMapSelfX()
{
    if (AllMap)
        AllMap->SaveMapLocation();
    hide();
    SaveSelfSize((GetConfig()->MapMain().Mode + 1) % 3);
    ShowMapSelf();
}

void TFrmMapMain::EventDsp(const REventDsp &AData)
{
    if (TAllMapObject *objects = AllMapObject.load())
        objects->EventDsp(AData);
}

void TFrmMapMain::ControlStatusEvent(const RControlStatusDsp &AData)
{
    if (TAllMapObject *objects = AllMapObject.load())
        objects->ControlStatusEvent(AData);
}

void TFrmMapMain::MarkChange()
{
    // The mark keeps the main window from switching again on the same input; the main window
    // sees no later one when the map switched as a window of its own, so it lasts one pass.
    Change = true;
    QTimer::singleShot(0, this, [this] { Change = false; });
}

void TFrmMapMain::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F11) {
        MarkChange();
        ShowMapSelfX();
        return;
    }
    // Alt+F4 closes the window of its own also where no window manager takes the keys.
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier) && isWindow()) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFrmMapMain::closeEvent(QCloseEvent *e)
{
    // Closing a window of its own brings the map back into the map manager window.
    e->ignore();
    MarkChange();
    if (AllMap)
        AllMap->SaveMapLocation();
    SaveSelfSize(0);
    ShowMapSelf();
}
