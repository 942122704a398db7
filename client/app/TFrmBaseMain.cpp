// The borderless base of the main windows: caption bar, size modes, edges, style and captions.
#include "app/TFrmBaseMain.h"

#include "foundation/FormMessages.h"
#include "foundation/TAllStype.h"
#include "foundation/TFormLang.h"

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

} // namespace

THitTest TFrmBaseMain::HitTest(QPoint Point, QSize Size, int Mode)
{
    if (Mode != 0)
        return THitTest::Nowhere;
    const int x = std::max(0, Point.x()), y = std::max(0, Point.y());
    const int W = Size.width(), H = Size.height(), Z = EdgeZone;
    auto in = [&](int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; };
    // Tested in this order: corners first, then the edges.
    const struct
    {
        int l, t, r, b;
        THitTest zone;
    } zones[] = {
        {0, 0, Z, Z, THitTest::TopLeft},         {W - Z, H - Z, W, H, THitTest::BottomRight},
        {W - Z, 0, W, Z, THitTest::TopRight},    {0, H - Z, Z, H, THitTest::BottomLeft},
        {Z, 0, W - Z, Z, THitTest::Top},         {0, Z, Z, H - Z, THitTest::Left},
        {W - Z, Z, W, H - Z, THitTest::Right},   {Z, H - Z, W - Z, H, THitTest::Bottom},
    };
    for (const auto &z : zones)
        if (in(z.l, z.t, z.r, z.b))
            return z.zone;
    return THitTest::Client;
}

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

    PanelFormTop = Make<TRzPanel>(PanelPa, "PanelFormTop");
    m_body->addWidget(PanelFormTop);
    auto *top = new QVBoxLayout(PanelFormTop);
    top->setContentsMargins(0, 0, 0, 0);
    HeaderPanelTop = Make<TRzPanel>(PanelFormTop, "HeaderPanelTop");
    top->addWidget(HeaderPanelTop);
    auto *header = new QVBoxLayout(HeaderPanelTop);
    header->setContentsMargins(0, 0, 0, 0);
    cntHeader = Make<TRzPanel>(HeaderPanelTop, "cntHeader");
    cntHeader->setFixedHeight(32);
    header->addWidget(cntHeader);
    auto *cap = new QHBoxLayout(cntHeader);
    cap->setContentsMargins(2, 0, 0, 0);
    cap->setSpacing(2);
    HeaderPanelICO = Make<TRzPanel>(cntHeader, "HeaderPanelICO");
    HeaderPanelICO->setFixedWidth(30);
    auto *ico = new QHBoxLayout(HeaderPanelICO);
    ico->setContentsMargins(1, 1, 1, 1);
    MainImageICO = Make<TImage>(HeaderPanelICO, "MainImageICO");
    ico->addWidget(MainImageICO);
    cap->addWidget(HeaderPanelICO);
    ImageSoftName = Make<TImage>(cntHeader, "ImageSoftName");
    ImageSoftName->hide();
    cap->addWidget(ImageSoftName);
    PanelSoftNameX = Make<TRzPanel>(cntHeader, "PanelSoftNameX");
    PanelSoftNameX->setMinimumWidth(160);
    cap->addWidget(PanelSoftNameX);
    LabelName = Make<TRzLabel>(cntHeader, "LabelName");
    cap->addWidget(LabelName, 1);
    PanelSystemICO = Make<TRzPanel>(cntHeader, "PanelSystemICO");
    auto *sys = new QHBoxLayout(PanelSystemICO);
    sys->setContentsMargins(0, 0, 0, 0);
    sys->setSpacing(0);
    ButtonMin = Make<TRzToolButton>(PanelSystemICO, "ButtonMin");
    ButtonNamorl = Make<TRzToolButton>(PanelSystemICO, "ButtonNamorl");
    ToolButtonClose = Make<TRzToolButton>(PanelSystemICO, "ToolButtonClose");
    // Without pictures the caption buttons draw their signs.
    ButtonMin->SetGlyph(TRzToolButton::TGlyph::Minimise);
    ButtonNamorl->SetGlyph(TRzToolButton::TGlyph::Maximise);
    ToolButtonClose->SetGlyph(TRzToolButton::TGlyph::Close);
    ButtonMin->setToolTip(QStringLiteral("最小化"));
    ButtonNamorl->setToolTip(QStringLiteral("最大化"));
    ToolButtonClose->setToolTip(QStringLiteral("关闭"));
    for (TRzToolButton *b : {ButtonMin, ButtonNamorl, ToolButtonClose})
        sys->addWidget(b);
    cap->addWidget(PanelSystemICO, 0, Qt::AlignTop);
    for (TRzPanel *p : {HeaderPanelICO, PanelSoftNameX, PanelSystemICO})
        p->Transparent = true;

    connect(ToolButtonClose, &QToolButton::clicked, this, &QWidget::close);
    connect(ButtonNamorl, &QToolButton::clicked, this, &TFrmBaseMain::ToggleMaximised);
    connect(ButtonMin, &QToolButton::clicked, this, &TFrmBaseMain::Minimise);
    for (QWidget *w : QList<QWidget *>{cntHeader, ImageSoftName, PanelSoftNameX, LabelName, MainImageICO})
        w->installEventFilter(this);
    for (QWidget *w : QList<QWidget *>{AllPanel, PanelPa})
        w->installEventFilter(this);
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
    if (MainFormSize.width <= 0 || MainFormSize.Height <= 0) {
        MainFormSize.width = 1024;
        MainFormSize.Height = 700;
    }
    ShowForm(MainFormSize.Mode);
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
    default:
        setWindowState(Qt::WindowNoState);
        MainFormSize.Left = std::max(0, MainFormSize.Left);
        MainFormSize.Top = std::max(0, MainFormSize.Top);
        setGeometry(MainFormSize.Left, MainFormSize.Top, MainFormSize.width, MainFormSize.Height);
        break;
    }
    ButtonNamorl->SetGlyph(mode == 1 ? TRzToolButton::TGlyph::Restore : TRzToolButton::TGlyph::Maximise);
    ButtonNamorl->setToolTip(mode == 1 ? QStringLiteral("还原") : QStringLiteral("最大化"));
    // The buttons moved away under a still pointer: none of them stays lit.
    for (TRzToolButton *b : {ButtonMin, ButtonNamorl, ToolButtonClose})
        b->update();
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
    ShowFormAndSave(2, false);
    // Without a tray nothing could bring a hidden window back: it stays minimised.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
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
    ToolButtonClose->setFixedSize(cntHeader->height(), cntHeader->height());
    LoadIcons();
    const QString tool = QStringLiteral("CFormTool");
    s->GetPanelStype(tool, cntHeader);
    s->ApplyToolPa(tool, PanelSoftNameX, MainImageICO, ImageSoftName, &ImageListClose, ToolButtonClose);
    // Without a window manager's frame the caption bar's close button is the only way out.
    ToolButtonClose->show();
    const int w = ImageListClose.Count() > 0 ? ImageListClose.Width : cntHeader->height();
    ToolButtonClose->setIcon(IconOf(ImageListClose, 0));
    ButtonMin->setIcon(IconOf(ImageListClose, 1));
    ButtonNamorl->setIcon(IconOf(ImageListClose, 2));
    // The three caption buttons are as high as the close button.
    for (TRzToolButton *b : {ToolButtonClose, ButtonNamorl, ButtonMin})
        b->setFixedSize(w, ToolButtonClose->height());
    PanelSystemICO->setFixedWidth(3 * w + 1);
    if (ImageSoftName->isHidden()) {
        PanelSoftNameX->Caption = windowTitle();
        s->GetFont(PanelSoftNameX->Font, QStringLiteral("CFormToolName"));
        PanelSoftNameX->ApplyLook();
    }
    for (TRzToolButton *b : {ToolButtonClose, ButtonNamorl, ButtonMin})
        s->GetToolButtonStype(QStringLiteral("MainTool"), b);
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

bool TFrmBaseMain::eventFilter(QObject *o, QEvent *e)
{
    auto *w = qobject_cast<QWidget *>(o);
    if (!w)
        return QMainWindow::eventFilter(o, e);
    const int mode = GetConfig()->MainFormSize().Mode;
    if (e->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() != Qt::LeftButton)
            return false;
        const QPoint local = mapFromGlobal(m->globalPosition().toPoint());
        const THitTest zone = HitTest(local, size(), mode);
        const bool caption = w == cntHeader || w->parentWidget() == cntHeader || w == MainImageICO;
        if (zone != THitTest::Client && zone != THitTest::Nowhere) {
            // Without a window manager nothing resizes: a press on the caption then drags.
            QWindow *h = windowHandle();
            if ((h && h->startSystemResize(EdgesOf(zone))) || !caption)
                return true;
        }
        if (mode == 0 && caption) {
            isCaptionDrag = true;
            // Screen coordinates: a move event whose local position was taken before the window
            // had followed the previous one would otherwise count that distance twice.
            const QPoint p = m->globalPosition().toPoint();
            fx = p.x() - x();
            fy = p.y() - y();
            return false;
        }
    } else if (e->type() == QEvent::MouseMove) {
        auto *m = static_cast<QMouseEvent *>(e);
        // Only a drag that a caption press started: a move after a press elsewhere (an edge, a
        // button) must not pull the window to the pointer.
        if ((m->buttons() & Qt::LeftButton) && isCaptionDrag && !isDClick && MainFormSize.Mode == 0 &&
            (w == cntHeader || w->parentWidget() == cntHeader || w == MainImageICO)) {
            const QPoint p = m->globalPosition().toPoint();
            move(p.x() - fx, p.y() - fy);
            SaveFormSize(true);
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease) {
        isCaptionDrag = false;
    } else if (e->type() == QEvent::MouseButtonDblClick) {
        if (w == cntHeader || w == ImageSoftName || w == PanelSoftNameX || w == LabelName) {
            ToggleMaximised();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void TFrmBaseMain::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    if (m_sizeHandler && MainFormSize.Mode == 0 && !isMaximized() && !isMinimized() && isVisible())
        SaveFormSize(true);
}
