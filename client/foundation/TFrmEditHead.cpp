/*
 * Edits the columns of another form's tree grid, working on rows in the dialog's own grid VTV.
 * Showing it loads the layout store for the target grid, falling back to the live grid when the
 * store comes back empty, and lists the entries as rows. Row edits and ticks are written back to
 * both the row and the store entry of the same index. Apply pushes store and captions to the
 * target grid, while OK also saves them and closes. VTVC and VTVHeadManager must be set before the
 * dialog is shown, because the handlers that work on the target return at once without them.
 */
#include "foundation/TFrmEditHead.h"

#include "foundation/OperatorMessage.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TFrmEditHeadData.h"
#include "foundation/TLangType.h"
#include "platform/IniFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<TFrmEditHead> g_frmEditHead;

TRzButton *MakeButton(QWidget *parent, const char *name, const char *text)
{
    auto *b = new TRzButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    // With auto-default off, Qt does not turn these into the dialog's default button when they
    // take focus, so Enter does not press one of them by surprise.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFrmEditHead *GetFrmEditHead()
{
    // Built on the first call without a parent, so the global pointer is its only owner.
    if (!g_frmEditHead)
        g_frmEditHead = std::make_unique<TFrmEditHead>();
    return g_frmEditHead.get();
}

void FreeFrmEditHead()
{
    // The global is already empty when the destructor runs at the end of this scope, so nothing
    // can fetch the dialog while it is being torn down.
    std::unique_ptr<TFrmEditHead> old = std::move(g_frmEditHead);
}

TFrmEditHead::TFrmEditHead(QWidget *parent) : TKVBEditFrm(parent)
{
    setWindowTitle(QStringLiteral("配置列"));
    resize(460, 380);
    VTV = new TVirtualStringTree(PanelBack);
    VTV->setObjectName(QStringLiteral("VTV"));
    // The column order here is shared by position with the switch in OnGetText, the paint callback
    // and the defaults in loadLanguage; change them together.
    VTV->Model()->SetColumns({{QStringLiteral("Index"), {}, 50},
                              {QStringLiteral("Column"), {}, 180},
                              {QStringLiteral("Show"), {}, 60},
                              {QStringLiteral("Width"), {}, 60}});
    VTV->Model()->OnGetText = [](const TVirtualNode *n, int column) -> QString {
        const RHeadData *h = n->GetData<RHeadData>();
        if (!h)
            return {};
        switch (column) {
        case 0:
            // The index counts from zero and is shown from one, so index 0 reads "1".
            return QString::number(h->index + 1);
        case 1:
            return h->Caption;
        case 2:
            return GetAppLanguage()->BoolStr(h->Visible);
        case 3:
            return QString::number(h->Wide);
        default:
            return {};
        }
    };
    VTV->Model()->OnBeforeCellPaint = [](const TVirtualNode *n, int column) -> QColor {
        const RHeadData *h = n->GetData<RHeadData>();
        // Only the Show cell of a hidden column is tinted; every other cell returns an invalid
        // QColor.
        return column == 2 && h && !h->Visible ? ColorToQColor(0xECF2FF) : QColor();
    };
    BodyLayout()->addWidget(VTV, 1);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(8, 2, 8, 2);
    auto *label = new QLabel(QStringLiteral("Height:"), PanelBack);
    label->setObjectName(QStringLiteral("LabelHeigh"));
    Edit_Heigh = new TRzEdit(PanelBack);
    Edit_Heigh->setObjectName(QStringLiteral("Edit_Heigh"));
    Edit_Heigh->setMaximumWidth(60);
    row->addWidget(label);
    row->addWidget(Edit_Heigh);
    row->addStretch(1);
    BodyLayout()->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 2, 8, 2);
    ButtonFrmFile = MakeButton(PanelBack, "ButtonFrmFile", "Reload");
    ButtonApply = MakeButton(PanelBack, "ButtonApply", "Apply");
    ButtonFrmForm = MakeButton(PanelBack, "ButtonFrmForm", "Get from form");
    ButtonSetAll = MakeButton(PanelBack, "ButtonSetAll", "Set All");
    ButtonClearAll = MakeButton(PanelBack, "ButtonClearAll", "Clear All");
    for (TRzButton *b : {ButtonFrmFile, ButtonApply, ButtonFrmForm, ButtonSetAll, ButtonClearAll})
        buttons->addWidget(b);
    BodyLayout()->addLayout(buttons);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    NEdit = PopupMenu1->addAction(QStringLiteral("Edit"));
    NEdit->setObjectName(QStringLiteral("NEdit"));
    // Qt emits customContextMenuRequested only under this policy. For a scroll area the point is
    // in viewport coordinates, hence the mapping through the viewport.
    VTV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(VTV, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(VTV->viewport()->mapToGlobal(p)); });
    connect(NEdit, &QAction::triggered, this, &TFrmEditHead::NEditClick);
    connect(VTV, &QAbstractItemView::doubleClicked, this, [this] { NEditClick(); });
    connect(ButtonFrmFile, &QPushButton::clicked, this, &TFrmEditHead::ButtonFrmFileClick);
    connect(ButtonApply, &QPushButton::clicked, this, [this] {
        // The conversion error of a bad height reaches the operator, not the event loop.
        try {
            ButtonApplyClick();
        } catch (const std::invalid_argument &e) {
            OperatorMessage::Show(OperatorMessage::Icon::Error, OperatorMessage::Buttons::Ok, windowTitle(),
                                  QString::fromStdString(e.what()));
        }
    });
    connect(ButtonFrmForm, &QPushButton::clicked, this, &TFrmEditHead::ButtonFrmFormClick);
    connect(ButtonSetAll, &QPushButton::clicked, this, &TFrmEditHead::ButtonSetAllClick);
    connect(ButtonClearAll, &QPushButton::clicked, this, &TFrmEditHead::ButtonClearAllClick);
    // Comes last because the overrides loadLanguage and loadStype use VTV, which must exist by
    // then.
    FormCreate();
}

void TFrmEditHead::loadLanguage()
{
    TKVBEditFrm::loadLanguage();
    static const char *const defaults[] = {"Index", "Column", "Show", "Width"};
    for (int i = 0; i < 4; ++i) {
        // The key is built from the column number: column 2 looks up FrmEditHead_STR2 and falls
        // back to "Show". The text serves as both caption and hint.
        const QString t = GetAppLanguage()->LanguageStr(QStringLiteral("FrmEditHead_STR%1").arg(i),
                                                        QString::fromLatin1(defaults[i]));
        VTV->Model()->SetColumnText(i, t, t);
    }
}

void TFrmEditHead::loadStype()
{
    TKVBEditFrm::loadStype();
    GetAllStype()->ShowStypteVTV(QStringLiteral("VTV"), VTV);
}

// Needs Ready() to hold, as both pointers are used untested. Captions from the language store
// replace those the layout store supplied; without a VTVFormLang the latter stay.
void TFrmEditHead::ShowNodes()
{
    VTVHeadManager->ShowVTVHeadSet(VTV);
    const QString section = OwnerFormName;
    for (TVirtualNode *n = VTV->Model()->GetFirst(); n; n = VTV->Model()->GetNext(n)) {
        RHeadData *h = n->GetData<RHeadData>();
        if (h && VTVFormLang)
            h->Caption = VTVFormLang->GetVTVColumnCaption(section, VTVC, h->index);
    }
    VTV->Model()->RepaintNode(VTV->Model()->GetFirst());
    Edit_Heigh->setText(QString::number(VTVHeadManager->GetHeigh(VTVC->objectName())));
}

void TFrmEditHead::showEvent(QShowEvent *e)
{
    // The rows are filled before the base class handles the event. The look is reapplied only when
    // the configured selection colour differs from the current one.
    if (Ready()) {
        const TColor selected = GetConfig()->ColorLineSelect();
        if (VTV->Colors.FocusedSelectionColor != selected) {
            VTV->Colors.FocusedSelectionColor = selected;
            VTV->ApplyLook();
        }
        VTVHeadManager->LoadFrmIni(VTVC);
        if (VTVHeadManager->isEmpty())
            VTVHeadManager->LoadFrmVTV(VTVC);
        ShowNodes();
    }
    TKVBEditFrm::showEvent(e);
}

void TFrmEditHead::NEditClick()
{
    TVirtualNode *n = VTV->Model()->NodeOf(VTV->currentIndex());
    RHeadData *h = n ? n->GetData<RHeadData>() : nullptr;
    if (!h)
        return;
    TFrmEditHeadData *d = GetFrmEditHeadData();
    // The shared dialog works on a copy, so cancelling it leaves the row as it was.
    d->HeadData = *h;
    if (d->exec() != QDialog::Accepted)
        return;
    *h = d->HeadData;
    // The tick must follow the new Visible value, because TakeBoxes later reads the ticks back
    // over it.
    VTV->Model()->SetCheckState(n, h->Visible ? csCheckedNormal : csUncheckedNormal);
    VTV->Model()->RepaintNode(n);
    if (VTVHeadManager && h->index >= 0 && h->index < VTVHeadManager->size())
        (*VTVHeadManager)[h->index] = *h;
}

void TFrmEditHead::ButtonFrmFileClick()
{
    // Lists the store's entries again; the live grid is read only when the store is empty.
    if (!Ready())
        return;
    if (VTVHeadManager->isEmpty())
        VTVHeadManager->LoadFrmVTV(VTVC);
    ShowNodes();
}

void TFrmEditHead::ButtonFrmFormClick()
{
    if (!Ready())
        return;
    // Reads the live grid in every case and lists it without ShowNodes, so captions are not looked
    // up in the language store and the height field keeps its text.
    VTVHeadManager->LoadFrmVTV(VTVC);
    VTVHeadManager->ShowVTVHeadSet(VTV);
}

void TFrmEditHead::ButtonSetAllClick()
{
    if (!Ready())
        return;
    VTVHeadManager->LoadFrmVTV(VTVC);
    VTVHeadManager->ResetVTVHead(VTV, true);
}

void TFrmEditHead::ButtonClearAllClick()
{
    if (!Ready())
        return;
    VTVHeadManager->LoadFrmVTV(VTVC);
    VTVHeadManager->ResetVTVHead(VTV, false);
}

void TFrmEditHead::ApplyCaptions(bool AStore)
{
    TVTVModel *m = VTVC->Model();
    // Captions go to the store the owner's forms read, which keeps the file it opened at start.
    TFormLang *lang = AStore ? (VTVFormLang ? VTVFormLang : GetFormLanguage()) : nullptr;
    for (TVirtualNode *n = VTV->Model()->GetFirst(); n; n = VTV->Model()->GetNext(n)) {
        const RHeadData *h = n->GetData<RHeadData>();
        // Rows whose index the target grid does not have are skipped: with 5 columns, index 5 is
        // passed over.
        if (!h || h->index < 0 || h->index >= m->ColumnCount())
            continue;
        if (lang)
            lang->WriteVTVColumnCaption(OwnerFormName, VTVC, h->index, h->Caption);
        m->SetColumnText(h->index, h->Caption, h->Caption);
    }
}

// ApplyToVTV and SaveToFile work from the store, not from the rows, so this has to run before
// either of them.
void TFrmEditHead::TakeBoxes()
{
    // The boxes the operator ticked decide which columns show.
    for (TVirtualNode *n = VTV->Model()->GetFirst(); n; n = VTV->Model()->GetNext(n)) {
        RHeadData *h = n->GetData<RHeadData>();
        if (!h)
            continue;
        h->Visible = n->CheckState == csCheckedNormal;
        if (h->index >= 0 && h->index < VTVHeadManager->size())
            (*VTVHeadManager)[h->index] = *h;
    }
}

void TFrmEditHead::ButtonApplyClick()
{
    if (!Ready())
        return;
    TakeBoxes();
    VTVHeadManager->ApplyToVTV(VTVC);
    ApplyCaptions(false);
    // The layout and captions are applied; a height that is not a number raises here.
    bool ok = false;
    const QString text = Edit_Heigh->text().trimmed();
    const int heigh = text.toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' 不是有效的整数").arg(text).toStdString());
    // Sets the height on the live grid only; recording it in the layout store is left to OK.
    TVTVHeadManager::SetVTVHeigh(VTVC, heigh);
}

void TFrmEditHead::BitBtn_OKClick()
{
    bool ok = false;
    const int heigh = Edit_Heigh->text().trimmed().toInt(&ok);
    // The height is checked before anything changes, so bad input leaves grid and store untouched
    // and the dialog open without a message.
    if (!Ready() || !ok)
        return;
    TakeBoxes();
    VTVHeadManager->SaveToFile(VTVC);
    VTVHeadManager->ApplyToVTV(VTVC);
    ApplyCaptions(true);
    VTVHeadManager->SetHeigh(VTVC->objectName(), heigh);
    // The height is read back from the store, so the grid gets the value the store reports and not
    // the typed one.
    TVTVHeadManager::SetVTVHeigh(VTVC, VTVHeadManager->GetHeigh(VTVC->objectName()));
    accept();
}
