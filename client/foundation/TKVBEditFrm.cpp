#include "foundation/TKVBEditFrm.h"

#include "foundation/FormMessages.h"
#include "foundation/TAllStype.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "foundation/TVirtualStringTree.h"
#include "foundation/VTVExport.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

namespace {

template <class T> T *Make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TKVBEditFrm::TKVBEditFrm(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KVBEditFrm"));
    setWindowTitle(QStringLiteral("KVBEditFrm"));
    resize(420, 320);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    AllPanel = Make<TRzPanel>(this, "AllPanel");
    outer->addWidget(AllPanel);
    auto *allLayout = new QVBoxLayout(AllPanel);
    allLayout->setContentsMargins(1, 1, 1, 1);
    PanelPa = Make<TRzPanel>(AllPanel, "PanelPa");
    allLayout->addWidget(PanelPa);
    auto *paLayout = new QVBoxLayout(PanelPa);
    paLayout->setContentsMargins(0, 0, 0, 0);
    paLayout->setSpacing(0);

    BuildCaptionBar(PanelPa, paLayout, 28, 26, 120);
    m_mover = new TWindowMover(this, this);
    m_mover->CanMove = [this] { return !m_normalGeometry.isValid(); };
    m_mover->CanResize = [this] { return Sizeable && !m_normalGeometry.isValid(); };

    // Body.
    PanelBack = Make<TRzPanel>(PanelPa, "PanelBack");
    paLayout->addWidget(PanelBack, 1);
    m_bodyLayout = new QVBoxLayout(PanelBack);
    m_bodyLayout->setContentsMargins(0, 0, 0, 4);
    LineTop = Make<TRzSeparator>(PanelBack, "LineTop");
    m_bodyLayout->addWidget(LineTop);

    // Bottom bar.
    PanelBottom = Make<TRzPanel>(PanelPa, "PanelBottom");
    PanelBottom->setFixedHeight(40);
    paLayout->addWidget(PanelBottom);
    auto *bottomOuter = new QVBoxLayout(PanelBottom);
    bottomOuter->setContentsMargins(0, 0, 0, 0);
    SeparatorLine = Make<TRzSeparator>(PanelBottom, "SeparatorLine");
    bottomOuter->addWidget(SeparatorLine);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 4, 6, 4);
    buttons->addStretch(1);
    BitBtn_OK = Make<TRzButton>(PanelBottom, "BitBtn_OK");
    BitBtn_OK->setText(DesignText("&OK", "确定(&O)"));
    BitBtn_Cancel = Make<TRzButton>(PanelBottom, "BitBtn_Cancel");
    BitBtn_Cancel->setText(DesignText("&Close", "关闭(&C)"));
    buttons->addWidget(BitBtn_OK);
    buttons->addWidget(BitBtn_Cancel);
    bottomOuter->addLayout(buttons);

    BitBtn_OK->setAutoDefault(false);
    BitBtn_Cancel->setAutoDefault(false);
    connect(BitBtn_OK, &QPushButton::clicked, this, [this] {
        setResult(0); // the modal result stays at none until the dialog accepts itself
        BitBtn_OKClick();
    });
    connect(BitBtn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ToolButtonClose, &QToolButton::clicked, this, &QDialog::reject);
    connect(ButtonMin, &QToolButton::clicked, this, &QWidget::showMinimized);
    connect(ButtonNamorl, &QToolButton::clicked, this, &TKVBEditFrm::ToggleMaximised);
}

void TKVBEditFrm::ToggleMaximised()
{
    if (!Sizeable)
        return;
    if (m_normalGeometry.isValid()) {
        setGeometry(m_normalGeometry);
        m_normalGeometry = QRect();
        ShowCaptionMaximised(false);
        return;
    }
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    m_normalGeometry = geometry();
    setGeometry(s->availableGeometry());
    ShowCaptionMaximised(true);
}

TKVBEditFrm::~TKVBEditFrm() = default;

void TKVBEditFrm::FormCreate()
{
    if (m_created)
        return;
    m_created = true;
    m_headManager = std::make_unique<TVTVHeadManager>(QString::fromLatin1(metaObject()->className()));
    loadLanguage();
    loadStype();
}

void TKVBEditFrm::loadLanguage()
{
    GetFormLanguage()->LoadCaption(this);
}

void TKVBEditFrm::LoadVTVLayout(TVirtualStringTree *AVTV)
{
    if (!AVTV || !m_headManager)
        return;
    GetFormLanguage()->LoadVTV(QString::fromLatin1(metaObject()->className()), AVTV);
    m_headManager->LoadVTV(AVTV);
    TVTVHeadManager::SetVTVHeigh(AVTV, m_headManager->GetHeigh(AVTV->objectName()));
}

void TKVBEditFrm::loadStype()
{
    TAllStype *s = GetAllStype();
    const QString pop = QStringLiteral("PopMenuStype");
    XPMenu1.Color = s->Readnteger(pop, QStringLiteral("color"));
    XPMenu1.DisabledColor = s->Readnteger(pop, QStringLiteral("DisabledColor"));
    XPMenu1.SelectBorderColor = s->Readnteger(pop, QStringLiteral("SelectBorderColor"));
    XPMenu1.SelectColor = s->Readnteger(pop, QStringLiteral("SelectColor"));
    XPMenu1.SelectFontColor = s->Readnteger(pop, QStringLiteral("SelectFontColor"));
    XPMenu1.IconBackColor = s->Readnteger(pop, QStringLiteral("IconBackColor"));
    XPMenu1.SeparatorColor = s->Readnteger(pop, QStringLiteral("SeparatorColor"));
    XPMenu1.MenuBarColor = s->Readnteger(pop, QStringLiteral("MenuBarColor"));
    XPMenu1.Gradient = s->ReadBool(pop, QStringLiteral("Gradient"));
    XPMenu1.UseSystemColors = s->ReadBool(pop, QStringLiteral("UseSystemColors"));
    // The owner-drawn menus stood in for the menus of old desktops; the desktop of this
    // platform draws its own, so they stay off.
    XPMenu1.Active = false;

    TFont formFont;
    formFont.Size = font().pointSize();
    s->GetFont(formFont, QStringLiteral("FormFont"));
    if (!formFont.Name.isEmpty())
        setFont(formFont.ToQFont());
    for (QObject *o : children())
        if (o->isWidgetType() && QByteArray(o->metaObject()->className()) == "TRzEdit")
            s->GetEditStype(static_cast<TRzEdit *>(o));
    s->ShowLine(QStringLiteral("FormTopLine"), LineTop);
    s->ShowLine(QStringLiteral("FormBLine"), SeparatorLine);
    if (QByteArray(metaObject()->className()) == "TFrmMapItem") {
        s->ShowPanelStypte(QStringLiteral("FormPanel"), PanelBack);
        s->ShowPanelStypte(QStringLiteral("FormBPanel"), PanelBottom);
        AllPanel->FlatColor = s->Readnteger(QStringLiteral("FormBox"), QStringLiteral("FlatColor"));
        AllPanel->update();
    }
    s->ShowAllEditStype(PanelBack);
    s->ShowAllEditStype(PanelBottom);
    // The caption bar drags the window by itself (TWindowMover); a fixed size offers no maximise.
    ButtonNamorl->setVisible(Sizeable);
    if (ApplyCaptionStype(CloseImages, windowTitle(), [this] { DoStype(); })) {
        m_shownTitle = windowTitle();
        m_titleDrawn = true;
    }
    AllPanel->update();
}

void TKVBEditFrm::MouseDown(const QPoint &globalPos)
{
    m_mover->BeginMove(globalPos);
}

bool TKVBEditFrm::DragEvent(QEvent *e)
{
    if (e->type() != QEvent::MouseButtonPress)
        return false;
    auto *m = static_cast<QMouseEvent *>(e);
    if (m->button() != Qt::LeftButton)
        return false;
    MouseDown(m->globalPosition().toPoint());
    return true;
}

bool TKVBEditFrm::eventFilter(QObject *o, QEvent *e)
{
    if (DragEvent(e))
        return true;
    return QDialog::eventFilter(o, e);
}

bool TKVBEditFrm::event(QEvent *e)
{
    if (e->type() == WM_RELOADSTYPE) {
        if (m_created)
            loadStype();
        return true;
    }
    if (e->type() == WM_RELOADCAPTION) {
        if (m_created)
            loadLanguage();
        return true;
    }
    if (e->type() == QEvent::WindowTitleChange)
        followTitle();
    return QDialog::event(e);
}

void TKVBEditFrm::setVisible(bool visible)
{
    if (visible && !isVisible() && !parentWidget()) {
        QWidget *asker = QApplication::activeModalWidget();
        if (asker == this)
            asker = nullptr;
        if (asker || m_ownerSet) {
            if (!windowHandle())
                create();
            QWindow *owner = asker ? asker->window()->windowHandle() : nullptr;
            if (QWindow *own = windowHandle(); own && own->transientParent() != owner)
                own->setTransientParent(owner);
            m_ownerSet = owner != nullptr;
        }
    }
    QDialog::setVisible(visible);
}

void TKVBEditFrm::showEvent(QShowEvent *e)
{
    FormCreate();
    m_mover->Attach();
    // A modal dialog blocks the program's other windows: minimised alone it would leave the
    // console dead, so it offers no minimise.
    if (!e->spontaneous()) {
        const bool modal = isModal() || windowModality() != Qt::NonModal;
        if (modal && !ButtonMin->isHidden()) {
            ButtonMin->hide();
            m_minHiddenForModal = true;
        } else if (!modal && std::exchange(m_minHiddenForModal, false)) {
            ButtonMin->show();
        }
    }
    // Never open smaller than the layout needs: a window system without a window manager does
    // not enforce the minimum itself, and may confirm the size the window had when it was made
    // after the show; so again once the show has been handled.
    if (!e->spontaneous()) {
        m_fitsLeft = 3;
        fitToLayout();
        QTimer::singleShot(0, this, &TKVBEditFrm::fitToLayout);
        // A dialog shown for the first time and never placed opens over the window it belongs
        // to (or in the middle of the screen), not in the screen's corner. A dialog of its own
        // belongs to the modal window that asks for it (being shown, it is not yet modal
        // itself), else to the active one: the active window need not come back to the asker
        // when another dialog closed before.
        if (!m_placed && pos() == QPoint(0, 0)) {
            QWidget *over = parentWidget() ? parentWidget()->window() : QApplication::activeModalWidget();
            if (!over || over == this)
                over = QApplication::activeWindow();
            QRect area;
            if (over && over != this && over->isVisible())
                area = over->frameGeometry();
            else if (QScreen *s = QGuiApplication::primaryScreen())
                area = s->availableGeometry();
            if (area.isValid())
                move(area.center() - QPoint(width() / 2, height() / 2));
        }
        m_placed = true;
    }
    QDialog::showEvent(e);
}

void TKVBEditFrm::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    // The window system's late answer to the show may give back the size the window was made
    // with; a few times after a show the window grows again.
    if (m_fitsLeft > 0 && isVisible() && (width() < minimumSizeHint().width() || height() < minimumSizeHint().height())) {
        --m_fitsLeft;
        QTimer::singleShot(0, this, &TKVBEditFrm::fitToLayout);
    }
}

void TKVBEditFrm::fitToLayout()
{
    if (isMaximized() || m_normalGeometry.isValid())
        return;
    const QSize need = size().expandedTo(minimumSizeHint());
    if (need != size())
        resize(need);
}

void TKVBEditFrm::followTitle()
{
    // Only while the drawn caption still shows the title the style step put there: a dialog
    // that shows another text in its caption bar keeps it.
    if (!m_titleDrawn || PanelSoftNameX->Caption != m_shownTitle)
        return;
    m_shownTitle = windowTitle();
    PanelSoftNameX->Caption = m_shownTitle;
    PanelSoftNameX->ApplyLook();
}

void TKVBEditFrm::printVTV(int AType, TVirtualStringTree *AVTV, int ATextFlag)
{
    static const char *const filters[] = {nullptr, "Word file(*.Rtf)|*.rtf", "(*.TXT)|*.txt",
                                          "(*.Html)|*.Html", "Excel file(*.xls)|*.xls"};
    static const char *const exts[] = {nullptr, "rtf", "txt", "Html", "xls"};
    if (AType == 0) {
        SaveVTVData(SaveDialogPrintFileName, 0, AVTV, ATextFlag != 0);
        return;
    }
    if (AType < 1 || AType > 4)
        return;
    const QString filter = QString::fromLatin1(filters[AType]);
    const QString ext = QString::fromLatin1(exts[AType]);
    QString name;
    if (AskFileName) {
        name = AskFileName(filter, ext);
    } else {
        const QStringList parts = filter.split(QLatin1Char('|'));
        name = QFileDialog::getSaveFileName(this, QString(), SaveDialogPrintFileName,
                                            parts.value(0) + QStringLiteral(";;All files (*)"));
        if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
            name += QLatin1Char('.') + ext;
    }
    if (name.isEmpty())
        return;
    SaveDialogPrintFileName = name;
    SaveVTVData(name, AType, AVTV, ATextFlag != 0);
}

void TKVBEditFrm::ShowMsg(const QString &AText)
{
    if (OnShowMessage)
        OnShowMessage(AText);
}

void TKVBEditFrm::ShowMsg2(const QString &AText)
{
    if (OnShowMessage2)
        OnShowMessage2(AText);
}

void TKVBEditFrm::ShowNum(int ANum)
{
    NumShow = ANum;
    if (OnShowNum)
        OnShowNum(ANum);
}

void TKVBEditFrm::ShowSelectNum(int ANum)
{
    NumSelectShow = ANum;
    if (OnShowSelNum)
        OnShowSelNum(ANum);
}

void TKVBEditFrm::RepainNumShow()
{
    ShowNum(NumShow);
    ShowSelectNum(NumSelectShow);
}
