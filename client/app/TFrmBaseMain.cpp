// The borderless base of the main windows: caption bar, size modes, edges, style and captions.
#include "app/TFrmBaseMain.h"

#include "foundation/FormMessages.h"
#include "foundation/TAllStype.h"
#include "foundation/TFormLang.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWindow>

namespace {

template <class T> T *Make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TFrmBaseMain::TFrmBaseMain(QWidget *parent) : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmBaseMain"));
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    AllPanel = Make<TRzPanel>(central, "AllPanel");
    outer->addWidget(AllPanel);
    auto *all = new QVBoxLayout(AllPanel);
    all->setContentsMargins(1, 1, 1, 1);
    PanelPa = Make<TRzPanel>(AllPanel, "PanelPa");
    all->addWidget(PanelPa);
    m_body = new QVBoxLayout(PanelPa);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);

    BuildCaptionBar(PanelPa, m_body, 32, 30, 160);
    connect(ToolButtonClose, &QToolButton::clicked, this, &QWidget::close);
    connect(ButtonNamorl, &QToolButton::clicked, this, &TFrmBaseMain::ToggleMaximised);
    connect(ButtonMin, &QToolButton::clicked, this, &TFrmBaseMain::Minimise);
    // Moved by the caption and sized by the edges only in the normal mode.
    m_mover = new TWindowMover(this, this);
    m_mover->CanMove = [this] { return !isDClick && GetConfig()->MainFormSize().Mode == 0; };
    m_mover->CanResize = [] { return GetConfig()->MainFormSize().Mode == 0; };
    m_mover->OnCaptionDoubleClick = [this] { ToggleMaximised(); };
}

void TFrmBaseMain::FormCreate()
{
    loadLanguage();
    loadStype();
    MainFormSize = GetConfig()->MainFormSize();
    // A window closed while minimised opens normal: a start that shows only a scrap of the
    // window (or nothing) looks broken.
    if (MainFormSize.Mode == 2)
        MainFormSize.Mode = 0;
    const bool stored = IniFile(ProgramPath::Folder() + QStringLiteral("Config.ini"))
                            .ValueExists(QStringLiteral("MainFormSize"), QStringLiteral("width"));
    if (QScreen *screen = QGuiApplication::primaryScreen())
        MainFormSize = FitToScreen(MainFormSize, stored, screen->availableGeometry());
    ShowForm(MainFormSize.Mode);
}

RMainFormSize TFrmBaseMain::FitToScreen(RMainFormSize ASize, bool AStored, const QRect &free)
{    if (!AStored || ASize.width <= 0 || ASize.Height <= 0) {
        // The first start: a large window in the middle of the screen.
        ASize.width = std::min(DefaultSize.width(), free.width() - 40);
        ASize.Height = std::min(DefaultSize.height(), free.height() - 40);
        ASize.Left = free.x() + (free.width() - ASize.width) / 2;
        ASize.Top = free.y() + (free.height() - ASize.Height) / 2;
        return ASize;
    }
    // A place from a larger screen, or off this one: the window comes back whole.
    ASize.width = std::min(ASize.width, free.width());
    ASize.Height = std::min(ASize.Height, free.height());
    ASize.Left = std::clamp(ASize.Left, free.left(), free.x() + free.width() - ASize.width);
    ASize.Top = std::clamp(ASize.Top, free.top(), free.y() + free.height() - ASize.Height);
    return ASize;
}

void TFrmBaseMain::ShowForm(int mode)
{
    m_sizeHandler = false;
    setWindowFlag(Qt::FramelessWindowHint, true);
    switch (mode) {
    case 1: {
        QScreen *screen = QGuiApplication::screenAt(geometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            setGeometry(screen->geometry());
        setWindowState(Qt::WindowMaximized);
        break;
    }
    case 2:
        setWindowState(Qt::WindowMinimized);
        break;
    default: {
        setWindowState(Qt::WindowNoState);
        MainFormSize.Left = std::max(0, MainFormSize.Left);
        MainFormSize.Top = std::max(0, MainFormSize.Top);
        // The place comes back whole on the screen it is nearest to: its caption and close
        // button always within reach.
        const QRect want(MainFormSize.Left, MainFormSize.Top, MainFormSize.width, MainFormSize.Height);
        QScreen *screen = QGuiApplication::screenAt(want.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            MainFormSize = FitToScreen(MainFormSize, true, screen->availableGeometry());
        setGeometry(MainFormSize.Left, MainFormSize.Top, MainFormSize.width, MainFormSize.Height);
        break;
    }
    }
    ShowCaptionMaximised(mode == 1);
    PanelSoftNameX->update();
    ImageSoftName->update();
    GetConfig()->SetMainFormSize(MainFormSize);
    m_sizeHandler = true;
}

void TFrmBaseMain::ShowFormAndSave(int mode, bool Loc)
{
    ShowForm(mode);
    MainFormSize.Mode = mode;
    SaveFormSize(Loc);
}

void TFrmBaseMain::SaveFormSize(bool Loc)
{
    if (Loc && MainFormSize.Mode == 0) {
        MainFormSize.Left = x();
        MainFormSize.Top = y();
        MainFormSize.width = width();
        MainFormSize.Height = height();
    }
    GetConfig()->SetMainFormSize(MainFormSize);
}

void TFrmBaseMain::ShowMsg(const QString &Msg)
{
    if (FOnShowMessage)
        FOnShowMessage(Msg);
}

void TFrmBaseMain::ShowMsg2(const QString &Msg)
{
    if (FOnShowMessage2)
        FOnShowMessage2(Msg);
}

void TFrmBaseMain::ToggleMaximised()
{
    isDClick = true;
    const int mode = MainFormSize.Mode == 0 ? 1 : 0;
    ShowFormAndSave(mode, false);
    isDClick = false;
}

void TFrmBaseMain::Minimise()
{
    const bool tray = QSystemTrayIcon::isSystemTrayAvailable();
    // A mode nothing carries out is not stored: without a tray to hide in and without a window
    // manager to minimise it, the window stays as it is (and keeps moving by its caption).
    if (!tray && !TWindowMover::WindowManagerRuns())
        return;
    ShowFormAndSave(2, false);
    // Without a tray nothing could bring a hidden window back: it stays minimised.
    if (tray)
        hide();
}

void TFrmBaseMain::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // The window manager restored (or minimised, or maximised) the window itself: the stored
    // mode follows what the window is, so that the caption moves it again once it is normal.
    if (e->type() != QEvent::WindowStateChange || !m_sizeHandler || isDClick || !isVisible())
        return;
    const int mode = isMinimized() ? 2 : (isMaximized() || isFullScreen()) ? 1 : 0;
    if (mode == MainFormSize.Mode)
        return;
    MainFormSize.Mode = mode;
    ShowCaptionMaximised(mode == 1);
    SaveFormSize(mode == 0);
}

void TFrmBaseMain::loadLanguage()
{
    GetFormLanguage()->LoadCaption(this);
}

void TFrmBaseMain::loadStype()
{
    TAllStype *s = GetAllStype();
    const QString pop = QStringLiteral("PopMenuStype");
    XPMenu1.Color = s->Readnteger(pop, QStringLiteral("color"));
    XPMenu1.SelectColor = s->Readnteger(pop, QStringLiteral("SelectColor"));
    XPMenu1.SelectFontColor = s->Readnteger(pop, QStringLiteral("SelectFontColor"));
    XPMenu1.SeparatorColor = s->Readnteger(pop, QStringLiteral("SeparatorColor"));
    XPMenu1.UseSystemColors = s->ReadBool(pop, QStringLiteral("UseSystemColors"));
    // The desktop draws its own menus on this platform.
    XPMenu1.Active = false;
    TFont formFont;
    formFont.Size = font().pointSize();
    s->GetFont(formFont, QStringLiteral("FormFont"));
    if (!formFont.Name.isEmpty())
        setFont(formFont.ToQFont());
    ApplyCaptionStype(ImageListClose, windowTitle(), [this] { LoadIcons(); });
    // Without a window manager's frame the caption bar's close button is the only way out.
    ToolButtonClose->show();
}

bool TFrmBaseMain::event(QEvent *e)
{
    if (e->type() == WM_RELOADSTYPE) {
        loadStype();
        return true;
    }
    if (e->type() == WM_RELOADCAPTION) {
        loadLanguage();
        return true;
    }
    return QMainWindow::event(e);
}

void TFrmBaseMain::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    m_mover->Attach();
}

void TFrmBaseMain::moveEvent(QMoveEvent *e)
{
    QMainWindow::moveEvent(e);
    // A move by the window manager (or by the pointer without one) keeps the place.
    if (m_sizeHandler && MainFormSize.Mode == 0 && !isMaximized() && !isMinimized() && isVisible())
        SaveFormSize(true);
}

void TFrmBaseMain::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    if (m_sizeHandler && MainFormSize.Mode == 0 && !isMaximized() && !isMinimized() && isVisible())
        SaveFormSize(true);
}
