/*
 * Asks for a style name in one shared dialog, created on first request and reused. Each time the
 * program shows it, the field is filled with the current default style name and selected; OK or
 * Enter closes it only if something other than blanks was typed, and the caller then reads
 * Edit_Name.
 */
#include "foundation/TFrmEditStype.h"

#include "foundation/TAllStype.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <memory>

namespace {
std::unique_ptr<TFrmEditStype> g_dialog;
} // namespace

TFrmEditStype *GetFrmEditStype()
{
    if (!g_dialog)
        g_dialog = std::make_unique<TFrmEditStype>();
    return g_dialog.get();
}

void FreeFrmEditStype()
{
    // The global is cleared before the dialog is destroyed, so a later request makes a fresh one.
    std::unique_ptr<TFrmEditStype> old = std::move(g_dialog);
}

TFrmEditStype::TFrmEditStype(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("FrmEditStype"));
    setWindowTitle(QStringLiteral("风格"));
    resize(340, 150);
    Sizeable = false; // a form of fixed size: no maximise, no sizing edges
    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, 12, 12, 12);
    Label1 = new TRzLabel(PanelBack);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("风格名称："));
    Edit_Name = new TRzEdit(PanelBack);
    Edit_Name->setObjectName(QStringLiteral("Edit_Name"));
    row->addWidget(Label1);
    row->addWidget(Edit_Name, 1);
    BodyLayout()->addLayout(row);
    BodyLayout()->addStretch(1);
    // Enter in the name confirms it, as OK does.
    connect(Edit_Name, &QLineEdit::returnPressed, this, [this] { BitBtn_OKClick(); });
    FormCreate();
}

void TFrmEditStype::showEvent(QShowEvent *e)
{
    TKVBEditFrm::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; refilling then would wipe what was typed.
    if (!e->spontaneous()) {
        Edit_Name->setText(GetAllStype()->DefaultStypeName());
        // Typing goes into the name at once, replacing it.
        Edit_Name->setFocus(Qt::OtherFocusReason);
        Edit_Name->selectAll();
    }
}

void TFrmEditStype::BitBtn_OKClick()
{
    if (!Edit_Name->text().trimmed().isEmpty())
        accept();
}
