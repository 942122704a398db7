#pragma once

#include "foundation/TKVBEditFrm.h"
#include "foundation/UDataType.h"

#include <QCheckBox>

// The dialog for one grid column: shown or hidden, width and caption.
class TFrmEditHeadData : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmEditHeadData(QWidget *parent = nullptr);

    RHeadData HeadData;
    QCheckBox *CheckBoxVisible;
    TRzEdit *LabeledEditIndex, *LabeledEditName, *LabeledEditwide;

protected:
    void showEvent(QShowEvent *e) override;
    void BitBtn_OKClick() override;
};

// The program-wide instance, created on first use.
TFrmEditHeadData *GetFrmEditHeadData();
void FreeFrmEditHeadData();
