// The start screen and about box.
#include "data/TFrmStart.h"

#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicFun.h"
#include "foundation/TPublicObject.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

// This pointer owns the one dialog, which has no parent widget to delete it. FreeFrmStart lets it
// go at a chosen moment; left to static destruction, it would outlive an application object that
// is local to main, and widgets must be gone before that.
std::unique_ptr<TFrmStart> g_frmStart;

// The parent given here owns the new widget. The requires test drops the setText call for types
// without one, so the same helper also builds pictures, panels and bars.
template <class T> T *Make(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (requires { w->setText(QString()); }) {
        if (!text.isEmpty())
            w->setText(text);
    }
    return w;
}

const char *const kCaptions[8] = {"发行：", "地址：", "电话：", "传真：", "联系人：", "邮编：", "网址：", "邮箱："};

} // namespace

// A changed total starts a new count, while a repeated one keeps the parts already done. Callers
// can therefore pass the total with every step. A second run of the same length does not restart
// by itself.
void TFrmStart::RBar::SetTotal(int ATotal)
{
    if (ATotal != Total)
        Parts = 0;
    Total = ATotal;
}

// The count stops at Total, so extra steps leave the bar at 100 percent. With a total of zero or
// less it stays where it is.
void TFrmStart::RBar::Step()
{
    if (Parts < Total)
        ++Parts;
}

int TFrmStart::RBar::Percent() const
{
    // Rounds to the nearest whole percent: 1 of 3 gives 33 and 2 of 3 gives 67. The test for zero
    // comes first because the division needs a positive total.
    return Total <= 0 ? 0 : int(std::lround(Parts * 100.0 / Total));
}

// Builds the dialog again if it was freed before, with new counts. Pointers kept from before
// FreeFrmStart are invalid, so fetch it anew for each use.
TFrmStart *GetFrmStart()
{
    if (!g_frmStart)
        g_frmStart = std::make_unique<TFrmStart>();
    return g_frmStart.get();
}

void FreeFrmStart()
{
    g_frmStart.reset();
}

// Advances the caller's counter, but the percentage comes from the dialog's own StepBar count.
void ShowStartStep(const QString &text, int &counter, int MaxStep)
{
    ++counter;
    GetFrmStart()->Showstart(text, counter, MaxStep);
    // Start-up work holds the thread between steps, so pending paints are handled here. Clicks and
    // timers are delivered too, which means other handlers can run inside this call.
    QCoreApplication::processEvents();
    QThread::msleep(1);
}

TFrmStart::TFrmStart(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("FrmStart"));
    setWindowTitle(QStringLiteral("关于"));
    resize(480, 330);
    Sizeable = false; // a form of fixed size: no maximise, no sizing edges
    PanelBottom->hide();
    ButtonMin->hide();
    ButtonNamorl->hide();
    ToolButtonClose->hide();

    auto *body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 4);
    ImageBack = Make<TImage>(PanelBack, "ImageBack");
    ImageBack->hide();
    ImageICO = Make<TImage>(PanelBack, "ImageICO");
    ImageICO->setFixedSize(96, 96);
    body->addWidget(ImageICO, 0, Qt::AlignVCenter);
    auto *right = new QVBoxLayout;
    LabelSoftName = Make<TRzLabel>(PanelBack, "LabelSoftName");
    LabelFileVer = Make<TRzLabel>(PanelBack, "LabelFileVer");
    right->addWidget(LabelSoftName);
    right->addWidget(LabelFileVer);
    PanelInfo = Make<TRzPanel>(PanelBack, "PanelInfo");
    PanelInfo->Transparent = true;
    PanelInfo->setMinimumHeight(160);
    for (int i = 0; i < 8; ++i) {
        // The temporary Latin-1 bytes live until the end of this statement, long enough for Make
        // to copy the name into a QString.
        auto *c = Make<TRzLabel>(PanelInfo, QStringLiteral("RLabel%1").arg(i + 1).toLatin1().constData(),
                                 QString::fromUtf8(kCaptions[i]));
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Rows are 20 pixels apart: the eighth starts at 140 and ends at 158, within the panel's
        // minimum height of 160.
        c->setGeometry(0, 20 * i, 70, 18);
        auto *v = Make<TRzLabel>(PanelInfo, QStringLiteral("Label%1").arg(i + 1).toLatin1().constData());
        v->setGeometry(76, 20 * i, 260, 18);
        CaptionLabels << c;
        ValueLabels << v;
    }
    right->addWidget(PanelInfo, 1);
    body->addLayout(right, 1);
    BodyLayout()->addLayout(body, 1);

    PanelBottomInfo = Make<TRzPanel>(PanelBack, "PanelBottomInfo");
    PanelBottomInfo->Transparent = true;
    auto *bars = new QGridLayout(PanelBottomInfo);
    bars->setContentsMargins(8, 0, 8, 4);
    LabelStart = Make<TRzLabel>(PanelBottomInfo, "LabelStart");
    LabelPerent = Make<TRzLabel>(PanelBottomInfo, "LabelPerent");
    LabelPerent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ProgressBar = Make<TRzProgressBar>(PanelBottomInfo, "ProgressBar");
    ProgressBar->setFixedHeight(14);
    ProgressBarEmp = Make<TRzProgressBar>(PanelBottomInfo, "ProgressBarEmp");
    ProgressBarEmp->setFixedHeight(6);
    {
        // Hidden between employee loads, it keeps its room: the screen does not jump.
        QSizePolicy keep = ProgressBarEmp->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        ProgressBarEmp->setSizePolicy(keep);
    }
    // The style sets only the step bar; the employee bar keeps a look of its own that reads on
    // any set: a blue bar on a light ground in a grey frame (stored colours: red in the low byte).
    ProgressBarEmp->BarColor = ProgressBarEmp->BarColorStop = 0xC07000;
    ProgressBarEmp->BackColor = ProgressBarEmp->BackColorStop = 0xF0F0F0;
    ProgressBarEmp->FlatColor = ProgressBarEmp->BorderColor = 0x808080;
    bars->addWidget(LabelStart, 0, 0);
    bars->addWidget(LabelPerent, 0, 1);
    bars->addWidget(ProgressBar, 1, 0, 1, 2);
    bars->addWidget(ProgressBarEmp, 2, 0, 1, 2);
    BodyLayout()->addWidget(PanelBottomInfo);
    for (QWidget *w : {LabelStart, LabelPerent})
        w->hide();
    ProgressBar->hide();
    ProgressBarEmp->hide();

    for (QWidget *w : QList<QWidget *>{ImageBack, PanelBack, ImageICO, PanelInfo, PanelBottomInfo})
        w->installEventFilter(this);
    // This connection survives the later disconnect of the same button because that one names only
    // the reject slot.
    connect(ToolButtonClose, &QToolButton::clicked, this, [this] { closeByClick(false); });
    // The minimise and maximise buttons close it in any mode.
    disconnect(ButtonMin, nullptr, this, nullptr);
    disconnect(ButtonNamorl, nullptr, this, nullptr);
    // Must follow the two disconnects above: they remove every connection from these buttons to
    // this dialog and would take the new ones with them.
    connect(ButtonMin, &QToolButton::clicked, this, [this] { closeByClick(true); });
    connect(ButtonNamorl, &QToolButton::clicked, this, [this] { closeByClick(true); });
    // The base connects the close button to reject; only about mode may close.
    disconnect(ToolButtonClose, &QToolButton::clicked, this, &QDialog::reject);

    FormCreate();
    if (GetConfig()->OEMConfig().ShowDorvane) {
        for (TRzLabel *c : CaptionLabels) {
            c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            c->move(30, c->y());
        }
    }
}

// First marks the start-up mode. While it is set, a click that passes false is dropped, so the
// progress screen stays up until the program closes it.
void TFrmStart::closeByClick(bool anyMode)
{
    if (anyMode || !First)
        close();
}

bool TFrmStart::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        closeByClick(false);
        // The press is consumed even when First kept the dialog open, so the base filter sees only
        // the other events.
        return true;
    }
    return TKVBEditFrm::eventFilter(o, e);
}

void TFrmStart::Showstart(const QString &msg, int step, int MaxStep)
{
    Q_UNUSED(step);
    // Cleared by hand because SetTotal keeps the count for an equal total. Two steps that each
    // load 50 employees would otherwise begin the second at 100 percent.
    EmpBar.Parts = 0;
    ProgressBarEmp->SetPercent(0);
    // The employee bar shows only while a step loads employees.
    ProgressBarEmp->hide();
    ProgressBar->setVisible(First);
    LabelStart->setText(msg);
    // The total goes in before the step. In the other order a new total would wipe out the step
    // just counted. With 20 steps, the first call shows 5 percent.
    StepBar.SetTotal(MaxStep);
    StepBar.Step();
    ProgressBar->SetPercent(StepBar.Percent());
    LabelPerent->setText(QString::number(StepBar.Percent()) + QLatin1Char('%'));
}

// True gives the progress look without a close button, false the about look. First is left alone,
// and it still decides whether clicks close the dialog.
void TFrmStart::SetValue(bool Value)
{
    LabelStart->setVisible(Value);
    ProgressBarEmp->hide(); // until a step loads employees
    LabelPerent->setVisible(Value);
    ProgressBar->setVisible(Value);
    ToolButtonClose->setVisible(!Value);
}

// Progress is counted by calls, not by index, so call it once per employee: ten calls with All at
// 200 show 5 percent.
void TFrmStart::OnLoadingEmp(int index, int All)
{
    Q_UNUSED(index);
    EmpBar.SetTotal(All);
    EmpBar.Step();
    ProgressBarEmp->show();
    ProgressBarEmp->SetPercent(EmpBar.Percent());
    // Paints at once, without waiting for the loading code to return to the event loop.
    ProgressBarEmp->repaint();
}

void TFrmStart::showEvent(QShowEvent *e)
{
    TKVBEditFrm::showEvent(e);
    LabelSoftName->setText(GetConfig()->Software().SoftwareName);
    LabelFileVer->setText(GetPublicFun()->VerSionInfo().FileVersion + QStringLiteral("  ") +
                          GetPublicFun()->GetSoftFileDateTime());
    fitBackImage();
}

void TFrmStart::resizeEvent(QResizeEvent *e)
{
    TKVBEditFrm::resizeEvent(e);
    fitBackImage();
}

// The background picture covers its panel whole; the panel gets its size only once laid out.
void TFrmStart::fitBackImage()
{
    // Asks whether the picture would show once the dialog does, so the fit also works before the
    // first show.
    if (!ImageBack->isVisibleTo(this))
        return;
    ImageBack->setGeometry(PanelBack->rect());
    ImageBack->lower();
}

void TFrmStart::loadStype()
{
    TKVBEditFrm::loadStype();
    TAllStype *s = GetAllStype();
    const QString pub = QStringLiteral("Published");
    for (int i = 0; i < 8; ++i) {
        // An empty entry clears the value, whereas an empty caption below keeps the text already
        // there.
        ValueLabels[i]->setText(s->ReadString(pub, QStringLiteral("Txt%1").arg(i + 1)).trimmed());
        const QString cap = s->ReadString(pub, QStringLiteral("Cap%1").arg(i + 1)).trimmed();
        if (!cap.isEmpty())
            CaptionLabels[i]->setText(cap);
    }
    // Each font is read once into the first label, then copied to the whole column by the loop
    // below.
    s->GetFont(CaptionLabels[0]->Font, QStringLiteral("PublishedCapFont"));
    s->GetFont(ValueLabels[0]->Font, QStringLiteral("PublishedTxtFont"));
    for (int i = 0; i < 8; ++i) {
        CaptionLabels[i]->Font = CaptionLabels[0]->Font;
        CaptionLabels[i]->ApplyLook();
        ValueLabels[i]->Font = ValueLabels[0]->Font;
        ValueLabels[i]->ApplyLook();
    }
    TPaceLabel pace;
    for (TRzLabel *v : ValueLabels)
        pace.append(v);
    pace.DoValueList(PanelInfo->height());
    for (TRzLabel *c : CaptionLabels)
        pace.AddCaptionLabel(c);
    pace.DoCaptionList(PanelInfo->height());

    s->GetProgressStype(ProgressBar);
    s->ShowImage(ImageICO, s->ReadImage(QStringLiteral("FormAbout"), QStringLiteral("FormAboutLog")));
    s->ShowPanelStypte(QStringLiteral("FormAbort"), PanelPa);
    const bool back = s->ShowImage(ImageBack, s->ReadImage(QStringLiteral("FormAbout"), QStringLiteral("FormAboutBack")));
    AllPanel->FlatColor = s->Readnteger(QStringLiteral("FormAbortBox"), QStringLiteral("FlatColor"));
    AllPanel->ApplyLook();
    PanelSoftNameX->Caption = GetConfig()->Software().SoftwareName;
    PanelSoftNameX->ApplyLook();
    // Visibility is set before the fit, since fitBackImage returns early for a hidden picture.
    ImageBack->setVisible(back);
    if (back) {
        ImageBack->Stretch = true;
        ImageBack->PictureChanged();
        PanelBack->Transparent = true;
        fitBackImage();
    }
}
