// The map main window: pages, display modes, event and status hand-out.
#include "mapui/TFrmMapMain.h"

#include "foundation/TConfig.h"
#include "foundation/UDataTypeMap.h"
#include "maps/TAllMapObject.h"
#include "mapui/TAllMap.h"
#include "mapui/TFrmMapItem.h"
#include "mapui/TMapItemChangeTimer.h"

#include <QCloseEvent>
#include <algorithm>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

QPointer<TFrmMapMain> FrmMapMain;

TFrmMapMain::TFrmMapMain(QWidget *AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("FrmMapMain"));
    setWindowTitle(QStringLiteral("地图"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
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
    const RMapMain place = GetConfig()->MapMain();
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
            if (place.Width > 0 && place.Height > 0) {
                QRect r(place.left, place.Top, place.Width, place.Height);
                if (screen)
                    r = PlaceOnScreen(r, screen->availableGeometry());
                resize(r.size());
                move(r.topLeft());
            }
            showNormal();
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

void TFrmMapMain::SaveSelfSize(qint32 mode)
{
    RMapMain place = GetConfig()->MapMain();
    if (isWindow() && place.Mode == 1 && !isFullScreen()) {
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
