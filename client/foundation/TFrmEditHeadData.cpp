/*
 * Edits one column's settings through a single shared dialog that works on its own HeadData
 * record. The caller fills HeadData, runs the dialog and takes the record back only when it was
 * accepted. Showing copies the record into the fields, and OK copies the fields back.
 */
#include "foundation/TFrmEditHeadData.h"

#include <QFormLayout>
#include <memory>

namespace {

std::unique_ptr<TFrmEditHeadData> g_frmEditHeadData;

} // namespace

TFrmEditHeadData *GetFrmEditHeadData()
{
    if (!g_frmEditHeadData)
        g_frmEditHeadData = std::make_unique<TFrmEditHeadData>();
    return g_frmEditHeadData.get();
}

void FreeFrmEditHeadData()
{
    // Emptying the global first means the next request builds a new dialog.
    std::unique_ptr<TFrmEditHeadData> old = std::move(g_frmEditHeadData);
}

TFrmEditHeadData::TFrmEditHeadData(QWidget *parent) : TKVBEditFrm(parent)
{
    setWindowTitle(QStringLiteral("修改列参数"));
    resize(320, 220);
    Sizeable = false; // a form of fixed size: no maximise, no sizing edges
    auto *form = new QFormLayout;
    form->setContentsMargins(12, 8, 12, 8);
    CheckBoxVisible = new QCheckBox(QStringLiteral("Show"), PanelBack);
    CheckBoxVisible->setObjectName(QStringLiteral("CheckBoxVisible"));
    LabeledEditIndex = new TRzEdit(PanelBack);
    LabeledEditIndex->setObjectName(QStringLiteral("LabeledEditIndex"));
    // The index identifies the column for the caller, which uses it to find the store entry, so it
    // can be seen but not changed.
    LabeledEditIndex->setReadOnly(true);
    LabeledEditName = new TRzEdit(PanelBack);
    LabeledEditName->setObjectName(QStringLiteral("LabeledEditName"));
    LabeledEditwide = new TRzEdit(PanelBack);
    LabeledEditwide->setObjectName(QStringLiteral("LabeledEditwide"));
    form->addRow(QString(), CheckBoxVisible);
    form->addRow(QStringLiteral("Index:"), LabeledEditIndex);
    form->addRow(QStringLiteral("Column name:"), LabeledEditName);
    form->addRow(QStringLiteral("Width:"), LabeledEditwide);
    BodyLayout()->addLayout(form);
    BodyLayout()->addStretch(1);
    FormCreate();
}

void TFrmEditHeadData::showEvent(QShowEvent *e)
{
    // Every show refills the fields, so text left from a cancelled edit does not reappear.
    CheckBoxVisible->setChecked(HeadData.Visible);
    LabeledEditIndex->setText(QString::number(HeadData.index));
    LabeledEditwide->setText(QString::number(HeadData.Wide));
    LabeledEditName->setText(HeadData.Caption);
    TKVBEditFrm::showEvent(e);
}

void TFrmEditHeadData::BitBtn_OKClick()
{
    bool ok = false;
    // The width is parsed before HeadData is touched: " 80 " gives 80, while "8x" or an empty
    // field fails and leaves the record whole.
    const int wide = LabeledEditwide->text().trimmed().toInt(&ok);
    if (!ok)
        return; // stays open without a message
    HeadData.Visible = CheckBoxVisible->isChecked();
    HeadData.Wide = wide;
    HeadData.Caption = LabeledEditName->text();
    accept();
}
