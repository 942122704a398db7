// The main window's pictures: the caption bar's background pictures and their layout, the
// separator lines, the menu and action picture strips and the drawn lock pictures.
#include "app/TFrmLiveEventMain.h"

#include "foundation/TAllStype.h"
#include "foundation/TMyImage.h"

#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace {

// The strips hold ICO1 ... ICO15 of their section, one picture each at positions 0 ... 14.
constexpr int StripPictures = 15;
// Pictures wider or higher than this are scaled down before they enter a strip.
constexpr int LargestIcon = 40;

// The picture of each action and of its system menu entry: the position of its row in the
// strips (the style editor names the rows: 4 map, 8 event types, 10 options, 12 user,
// 13 about, 14 lock). Actions without a row show no picture.
struct RActionPicture
{
    QAction *TFrmLiveEventMain::*Action;
    QAction *TFrmLiveEventMain::*Entry; // the system menu entry, or none
    int Picture;
};
const RActionPicture ActionPictures[] = {
    {&TFrmLiveEventMain::Action_Lock, &TFrmLiveEventMain::N_UserLock, 13},
    {&TFrmLiveEventMain::Action_Unlock, nullptr, 13},
    {&TFrmLiveEventMain::Action_Option, &TFrmLiveEventMain::N2, 9},
    {&TFrmLiveEventMain::Action_EventType, &TFrmLiveEventMain::N_EventType, 7},
    {&TFrmLiveEventMain::Action_Map, &TFrmLiveEventMain::N_Map, 3},
    {&TFrmLiveEventMain::Action_User, nullptr, 11},
    {&TFrmLiveEventMain::Action_About, &TFrmLiveEventMain::About1, 12},
};

QIcon IconOf(const TImageList &AList, int i)
{
    return i >= 0 && i < AList.Count() ? QIcon(QPixmap::fromImage(AList.Image(i))) : QIcon();
}

// One picture of "MainMenu", sized as the strip's pictures are; none when the key names no file.
QIcon MenuPicture(const char *Key)
{
    TImageList one;
    GetMyImage()->SetPngImageListSize(
        GetAllStype()->GetFileNames(QStringLiteral("MainMenu"), QString::fromLatin1(Key)), &one);
    return IconOf(one, 0);
}

// A strip: ICO1 sizes the list, ICO2 ... ICO15 are appended (a missing file adds nothing).
void LoadStrip(const QString &Section, TImageList &AList)
{
    TAllStype *s = GetAllStype();
    TMyImage *img = GetMyImage();
    AList.Clear();
    img->SetPngImageListSize(s->GetFileNames(Section, QStringLiteral("ICO1")), &AList);
    for (int i = 2; i <= StripPictures; ++i)
        img->AddPngList(s->GetFileNames(Section, QStringLiteral("ICO%1").arg(i)), &AList);
}

template <class T> T *Make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

void TFrmLiveEventMain::buildLook()
{
    // The pictures lie in the header below the caption bar, which lets them show through.
    ImageTop = Make<TImage>(HeaderPanelTop, "ImageTop");
    ImageTop->Stretch = true;
    ImageTopLeft = Make<TImage>(HeaderPanelTop, "ImageTopLeft");
    ImagetopRight = Make<TImage>(HeaderPanelTop, "ImagetopRight");
    for (TImage *i : {ImagetopRight, ImageTopLeft, ImageTop}) {
        i->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        i->lower();
    }
    HeaderPanelTop->installEventFilter(this);

    SeparatorTop = Make<TRzSeparator>(PanelFormTop, "SeparatorTop");
    SeparatorTop2 = Make<TRzSeparator>(PanelFormTop, "SeparatorTop2");
    PanelFormTop->layout()->addWidget(SeparatorTop);
    PanelFormTop->layout()->addWidget(SeparatorTop2);
    SeparatorUp2 = Make<TRzSeparator>(PanelPa, "SeparatorUp2");
    BodyLayout()->insertWidget(BodyLayout()->indexOf(PanelFormTop) + 1, SeparatorUp2);
    Separator1 = Make<TRzSeparator>(PanelPa, "Separator1");
    Separator2 = Make<TRzSeparator>(PanelPa, "Separator2");
    BodyLayout()->insertWidget(BodyLayout()->indexOf(StatusBar), Separator1);
    BodyLayout()->insertWidget(BodyLayout()->indexOf(StatusBar), Separator2);

    DrawLockImages(ImageListLogin);
}

void TFrmLiveEventMain::DrawLockImages(TImageList &AList)
{
    constexpr int Size = 16;
    AList.Clear();
    AList.Width = AList.Height = Size;
    for (const bool locked : {false, true}) {
        QImage img(Size, Size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The shackle: closed, both legs reach into the body; open, it is lifted and its
        // right leg stands free above the body.
        const qreal lift = locked ? 0 : 2;
        QPainterPath shackle;
        shackle.moveTo(5, 8);
        shackle.lineTo(5, 6 - lift);
        shackle.arcTo(QRectF(5, 3 - lift, 6, 6), 180, -180);
        shackle.lineTo(11, locked ? 8 : 5);
        p.setPen(QPen(QColor(0x60, 0x60, 0x68), 2, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shackle);
        // The body with its keyhole.
        p.setPen(QPen(QColor(0x80, 0x58, 0x00), 1));
        p.setBrush(QColor(0xE8, 0xB0, 0x20));
        p.drawRoundedRect(QRectF(2.5, 7.5, 11, 8), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x40, 0x28, 0x00));
        p.drawEllipse(QPointF(8, 10.5), 1.3, 1.3);
        p.drawRect(QRectF(7.4, 11, 1.2, 2.6));
        p.end();
        AList.Add(img);
    }
}

void TFrmLiveEventMain::LoadIcons()
{
    GetMyImage()->SetMaxSize(LargestIcon);
    LoadStrip(QStringLiteral("MainMenu"), ImageListMenu);
    LoadStrip(QStringLiteral("MainTool"), ImageListAct);
    const QString ico = GetAllStype()->GetFileNames(QStringLiteral("Software"), QStringLiteral("ICO"));
    if (Tray && QFileInfo(ico).isFile())
        Tray->setIcon(QIcon(ico));
    showIcons();
}

void TFrmLiveEventMain::showIcons()
{
    for (const RActionPicture &a : ActionPictures) {
        (this->*a.Action)->setIcon(IconOf(ImageListAct, a.Picture));
        if (a.Entry)
            (this->*a.Entry)->setIcon(IconOf(ImageListMenu, a.Picture));
    }
    // The system menu entries without a row take a "MainMenu" key of their own, numbered on
    // after the style editor's eighteen rows.
    const std::pair<QAction *, const char *> own[] = {{N13, "ICO19"},
                                                      {N_FrmStype->menuAction(), "ICO20"},
                                                      {N1, "ICO21"},
                                                      {N_Language->menuAction(), "ICO22"},
                                                      {N7, "ICO23"}};
    for (const auto &[entry, key] : own)
        entry->setIcon(MenuPicture(key));
}

void TFrmLiveEventMain::loadLook()
{
    TAllStype *s = GetAllStype();
    const QString tool = QStringLiteral("MainFormTool");
    s->LoadImage(MainImageICO, QStringLiteral("EditMainFormICO"));
    // With background pictures the caption bar is transparent and the side pictures show; the
    // lines below it show instead when the pictures are off.
    const bool pictures = s->ReadBool(tool, QStringLiteral("BackUseImage"));
    cntHeader->Transparent = pictures;
    cntHeader->ApplyLook();
    ImageTopLeft->setVisible(pictures);
    ImagetopRight->setVisible(pictures);
    s->ShowImage(ImageTopLeft, s->ReadImage(tool, QStringLiteral("LeftBackImage")));
    s->ShowImage(ImagetopRight, s->ReadImage(tool, QStringLiteral("RightBackImage")));
    s->ShowImage(ImageTop, s->ReadImage(tool, QStringLiteral("BackImage")));
    const std::pair<TRzSeparator *, const char *> lines[] = {
        {SeparatorTop, "MainFormTopLine"}, {SeparatorTop2, "MainFormTopLine2"}, {SeparatorUp2, "MainTopLine2"},
        {Separator1, "FormLineBT1"},       {Separator2, "FormLineBT2"},
    };
    for (const auto &[line, page] : lines)
        s->ShowLine(QString::fromLatin1(page), line);
    if (pictures) {
        SeparatorTop->hide();
        SeparatorTop2->hide();
    }
    LayoutHeader();
}

void TFrmLiveEventMain::LayoutHeader()
{
    const int W = HeaderPanelTop->width(), H = HeaderPanelTop->height();
    auto pictureWidth = [](const TImage *i) { return i->Picture().Empty() ? 0 : i->Picture().Width(); };
    ImageTop->setGeometry(0, 0, std::max(W, pictureWidth(ImageTop)), H);
    const int left = pictureWidth(ImageTopLeft), right = pictureWidth(ImagetopRight);
    ImageTopLeft->setGeometry(0, 0, left, H);
    // The right picture keeps to the right edge, but never covers the left one.
    ImagetopRight->setGeometry(std::max(W - right, left), 0, right, H);
}

bool TFrmLiveEventMain::eventFilter(QObject *o, QEvent *e)
{
    if (o == HeaderPanelTop && e->type() == QEvent::Resize)
        LayoutHeader();
    if (o == cntHeader && e->type() == QEvent::Resize)
        PlaceMenuPanel();
    return TFrmBaseMain::eventFilter(o, e);
}
