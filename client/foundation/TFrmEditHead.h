#pragma once

#include "foundation/TKVBEditFrm.h"
#include "foundation/TVirtualStringTree.h"

#include <QAction>
#include <QMenu>

class TFormLang;

// The column dialog of a form's tree grid: widths, visibility and captions of the
// columns and the row height, stored in the form's layout file and language store.
// The caller sets OwnerFormName, VTVFormLang, VTVC and VTVHeadManager, then shows it.
class TFrmEditHead : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmEditHead(QWidget *parent = nullptr);

    QString OwnerFormName;
    TFormLang *VTVFormLang = nullptr;
    TVirtualStringTree *VTVC = nullptr;
    TVTVHeadManager *VTVHeadManager = nullptr; // the owner form's layout store

    TVirtualStringTree *VTV;
    TRzEdit *Edit_Heigh;
    TRzButton *ButtonFrmFile, *ButtonApply, *ButtonFrmForm, *ButtonSetAll, *ButtonClearAll;
    QMenu *PopupMenu1;
    QAction *NEdit;

    void loadLanguage() override;
    void loadStype() override;
    void ButtonFrmFileClick();
    // "Apply": raises std::invalid_argument when the height is not a number (the button shows it).
    void ButtonApplyClick();
    void ButtonFrmFormClick();
    void ButtonSetAllClick();
    void ButtonClearAllClick();
    void NEditClick();

protected:
    void showEvent(QShowEvent *e) override;
    void BitBtn_OKClick() override;

private:
    void ShowNodes();
    void TakeBoxes();
    // The caption of each node becomes its column's caption and hint.
    void ApplyCaptions(bool AStore);
    bool Ready() const { return VTVC && VTVHeadManager; }
};

TFrmEditHead *GetFrmEditHead();
void FreeFrmEditHead();
