#pragma once

// The style name dialog of the style editor's "save as" and "rename" commands:
// one name field, filled with the active set's name when shown.

#include "foundation/TKVBEditFrm.h"

class TFrmEditStype : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmEditStype(QWidget *parent = nullptr);

    TRzLabel *Label1;
    TRzEdit *Edit_Name;

protected:
    void showEvent(QShowEvent *e) override;
    // Closes with OK only when the name is not blank; the callers take the text untrimmed.
    void BitBtn_OKClick() override;
};

// The one name dialog, made on first use and kept until the program ends.
TFrmEditStype *GetFrmEditStype();
void FreeFrmEditStype();
