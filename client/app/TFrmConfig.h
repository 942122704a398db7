#pragma once
// The options dialog ("选项"): the program settings of Config.ini in six tabs (general, view,
// access, map, employees, attendance). Show loads them into the controls; OK writes them back
// through the settings' setters.

#include "foundation/TKVBEditFrm.h"

#include <QList>

#include <functional>
#include <memory>

class QCheckBox;
class QFileDialog;

class TFrmConfig : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmConfig(QWidget *parent = nullptr);

    // A colour panel with its font colour and background colour buttons.
    struct RColorPanel
    {
        TRzPanel *Panel = nullptr;
        TRzButton *Fore = nullptr, *Back = nullptr;
    };

    TRzPageControl *PageControl;
    // General.
    TRzCheckBox *AutoLogin;
    TRzEdit *BeforeAutoLogin, *EditPlay, *EditVideo, *EditPhoto, *EditIP, *EditPort;
    TRzButton *ButtonPlay, *ButtonVideo, *ButtonPhoto;
    // View.
    TRzComboBox *StartForm;
    TRzEdit *MaxEventRecordNum;
    TRzCheckBox *ShowArea, *EmpListShowPhoto;
    RColorPanel LogColorOk, LogColorErr, ControlDisable;
    TRzColorComboBox *ColorLineSelect, *ColorWeek6, *ColorWeek7;
    // Access.
    TRzComboBox *ReaderDataFormat;
    TRzCheckBox *AutoGetEvent, *PassSameEvent, *AutoSendCard;
    TRzEdit *EventBetween, *EventBetweenPC;
    // Map.
    TRzColorComboBox *ColorCombo_MapObjBox, *ColorCombo_MapFObjBox;
    TRzCheckBox *ShowMapObjBox;
    // Employees: DisableEmpColor, EmpLeaveColor, OutTimeEmpColor, ChangeEmpCardColor,
    // NoAccessEmpColor, ChangeEmpAccessColor, NoKQEmpColor, in this order.
    QList<RColorPanel> EmpColors;
    TRzComboBox *EmpPhotoFrm, *EmpPhotofileName;
    TRzEdit *EmpPhotoDir;
    TRzButton *ButtonEmpPhotoDir, *ButtonDB2File;
    // Attendance.
    QList<TRzColorComboBox *> ColorAT_TField;

    void LoadConfig();
    void SaveConfig();
    void EmpPhotoFrmChange();
    // "数据库存为文件": every employee photo written to files in the folder and with the naming
    // rule the dialog shows (progress window on long runs, a message naming any failures).
    void ButtonDB2FileClick();
    void loadStype() override;

    // The colour dialog (start colour → chosen colour, or none when cancelled) and the file
    // dialog of the player program; replaceable for tests.
    std::function<bool(TColor &AColor)> AskColor;
    std::function<QString(const QString &AStartFolder)> AskExeFile;
    // The file dialog AskExeFile shows: folders and files one may run.
    std::unique_ptr<QFileDialog> MakeExeDialog(const QString &AFolder);

protected:
    void BitBtn_OKClick() override;
    void showEvent(QShowEvent *e) override;

private:
    RColorPanel colorPanel(QWidget *parent, const char *name, const char *caption);
    void fillStartForm();
};

// The program-wide options dialog, created on first use.
TFrmConfig *GetFrmConfig();
void FreeFrmConfig();
