#pragma once

// The door time zone dialogs: the list of one door's time zones (TFrmDoorTZ) and the editor of
// one time zone, plain (TFrmEditDoorTime) or for the 32-door family with its floor mask
// (TFrmEdit32DoorTime). OK stores through the time zone list and, with "PullCmd" on, queues the
// time zone frame for the controller; a failed queue is shown as a warning.

#include "foundation/TFrmVEdit.h"
#include "foundation/UDataType.h"

#include <QColor>
#include <QVector>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;
class TDoor;
class TDoorTimer;
class TKVControl;
class TRzCheckBox;
class TRzLabel;
class TRzPanel;

class TFrmDoorTZ : public TFrmVEdit
{
    Q_OBJECT
public:
    explicit TFrmDoorTZ(QWidget *parent = nullptr);

    TKVControl *KVControl = nullptr;
    TDoor *Door = nullptr;
    TRzLabel *LabelDoor;

    void EditInfo() override;
    void RefreshInfo() override;
    void loadStype() override;
    // Clears the grid and adds one expanded node (an RDoorTimer) per time zone of the door.
    void ShowDoorTZ(const TDoor *ADoor);
    // The text of one grid cell, and the text colour of a row (grey for a switched-off one;
    // invalid: the grid's own).
    static QString CellText(const RDoorTimer &t, int Column);
    static QColor TextColor(const RDoorTimer &t);

protected:
    void showEvent(QShowEvent *e) override;
};

class TFrmEditDoorTime : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmEditDoorTime(QWidget *parent = nullptr);

    TKVControl *KVControl = nullptr;
    TDoor *Door = nullptr;
    TDoorTimer *DoorTime = nullptr;

    TRzCheckBox *CheckBoxEnable, *CheckBox_Holiday, *CBox_Passback;
    QLineEdit *Edit_Name, *EditGroup;
    QTimeEdit *PT_FrmTime, *PT_ToTime;
    QDateEdit *DateTimePickerEndDate;
    QVector<TRzCheckBox *> WeekBoxes;  // CheckBox_1 .. CheckBox_7
    QVector<TRzCheckBox *> MonthBoxes; // CheckBox1 .. CheckBox31
    QComboBox *CBox_Indefity, *ComboBox;
    TRzLabel *Label4, *Label7, *GroupLabel;

    qint32 GetMonth() const;
    void ShowMonth(qint32 month);

protected:
    void showEvent(QShowEvent *e) override;
    void BitBtn_OKClick() override;
    // The record the controls describe; false (message shown) when a check refuses it.
    virtual bool ReadForm(RDoorTimer &r);
    virtual void ShowRecord(const RDoorTimer &r);
    virtual void ShowIdentify(bool AShow);
    QWidget *Body;
    // The row as the editor read it when it opened: a save over a row changed since is refused.
    RDoorTimer FRead;
};

class TFrmEdit32DoorTime : public TFrmEditDoorTime
{
    Q_OBJECT
public:
    explicit TFrmEdit32DoorTime(QWidget *parent = nullptr);

    TRzPanel *PanelLDoor;
    QVector<TRzCheckBox *> FloorBoxes; // CheckBox01L .. CheckBox32L
    TRzLabel *LabelLevel;

    // Floors f = 1..32 as bit f - 1 of the low 32 bits.
    quint64 GetValue() const;
    void ShowValue(quint64 v);
    void CBox_IndefityChange();

protected:
    bool ReadForm(RDoorTimer &r) override;
    void ShowRecord(const RDoorTimer &r) override;
    void ShowIdentify(bool AShow) override;
};

TFrmDoorTZ *GetFrmDoorTZ();
TFrmEditDoorTime *GetFrmEditDoorTime();
TFrmEdit32DoorTime *GetFrmEdit32DoorTime();
// Frees the three dialogs (shut-down, tests).
void FreeFrmDoorTZ();
// Shows a door's time zones modally (the map window's door menu).
void ShowDoorTZ(TKVControl *AControl, TDoor *ADoor);
