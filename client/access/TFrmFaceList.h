#pragma once

// The face list merge dialog: a terminal's users beside the employees of the same code, and the
// users without an employee; "保存到数据库" lists what the merge will do, and after the
// operator confirms, renames, re-cards or restores those employees and adds the others.

#include "access/FaceMerge.h"
#include "foundation/TKVBEditFrm.h"

class TFace;
class TKVControl;
class TRzProgressBar;

class TFrmFaceList : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmFaceList(QWidget *parent = nullptr);

    TFace *Face = nullptr;             // owned by the face controller
    TKVControl *FaceControl = nullptr; // its controller record names the terminal
    bool isBreak = false;

    TRzPanel *PanelF1, *PanelF2, *PanelF3;
    TRzLabel *LabelFace, *LabelSameNum, *LabelFaceonlyNum;
    TVirtualStringTree *MVTV, *VTV2;
    TRzProgressBar *ProgressBar;
    TRzButton *ButtonSave, *ButtonBreak;

    // Fills both grids from the face list and the employee manager.
    void FillGrids();
    void ButtonSaveClick();
    // What the last merge did.
    RFaceMergeResult LastResult;

    void loadLanguage() override;
    void loadStype() override;

protected:
    void showEvent(QShowEvent *e) override;
    void BitBtn_OKClick() override;
};

TFrmFaceList *GetFrmFaceList();
void FreeFrmFaceList();
// Hides the dialog when it exists and asks a merge under way to stop (the client locks).
void HideFrmFaceList();
// A face controller going away: the dialog lets go of it and its face client.
void ForgetFaceControl(TKVControl *AControl);
