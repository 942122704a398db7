#pragma once

// The time-window editor of a people counter: the windows in a grid, a name and three times
// below it, and buttons that add (before the selected window, or at the end), change and
// delete a window. Every change is stored at once through the table.

#include "foundation/TKVBEditFrm.h"
#include "foundation/UDataTypeMap.h"

class QLineEdit;
class QPushButton;
class QTimeEdit;
class TTotallTZ;

class TFrmEditTotallTZ : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmEditTotallTZ(QWidget *parent = nullptr);

    TTotallTZ *TotallTZ = nullptr; // the table being edited (not owned)

    TVirtualStringTree *MVTV;
    QLineEdit *EditName;
    QTimeEdit *EditFrom, *EditTo, *EditClear;
    QPushButton *ButtonAdd, *ButtonEdit, *ButtonDel;

    // Refills the grid from the table.
    void ShowInVTV();
    // The selected window's position; -1 none.
    int Selected() const;
    void Select(int index);

    void AddItems();
    void EditItems();
    void DelItems();

protected:
    void showEvent(QShowEvent *e) override;

private:
    RTotallTZ fromFields(int index) const;
    void toFields(int index);
};

// Makes TTotallTZ::Edit open the program-wide editor.
void InstallTotallTZEditor();
// The program-wide editor, made on first use.
TFrmEditTotallTZ *GetFrmEditTotallTZ();
void FreeFrmEditTotallTZ();
