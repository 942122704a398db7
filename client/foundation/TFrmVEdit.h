#pragma once

// The base of list dialogs: one tree grid MVTV with a pop-up menu whose add, delete, edit and
// refresh items call the virtual AddInfo, DelInfo, EditInfo and RefreshInfo (empty here); a
// double click on the grid edits; further items print or export the grid and open its column
// dialog.

#include "foundation/TKVBEditFrm.h"

#include <QAction>
#include <QMenu>

class TFrmVEdit : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmVEdit(QWidget *parent = nullptr);

    TVirtualStringTree *MVTV;
    QMenu *PopupMenu;
    QAction *NAdd, *NDel, *NEdit, *NRefresh, *NPrint, *NExportRtf, *NExportTxt, *NExportHtml, *NExportXls,
        *NColumns;

    virtual void AddInfo() {}
    virtual void DelInfo() {}
    virtual void EditInfo() {}
    virtual void RefreshInfo() {}
    // The grid's column dialog (its layout stored under this form's class name).
    void EditColumns();
    // Captions, then the grid's stored layout and row height (a first opening stores the
    // designed layout); a derived dialog builds its columns before FormCreate.
    void loadLanguage() override;
    void loadStype() override;
};
