#pragma once

// The employee dialog "编辑人员": one employee with his two photos; OK adds a new employee or
// changes the shown one through the employee manager (nothing is written by the dialog itself),
// then stores changed photos. Photos come from a file, the clipboard, a network camera or the
// USB camera; the two camera captures are dialogs of the video layer, reached through hooks it
// sets (none set: the buttons do nothing).

#include "foundation/TKVBEditFrm.h"

#include <QImage>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class TRzPageControl;
class TRzTabSheet;
class QTimeEdit;
class TEmployee;

class TFrmEditEmployee : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmEditEmployee(QWidget *parent = nullptr);

    TEmployee *Employee = nullptr; // owned by the employee manager; none: OK adds
    bool PhotoChang = false;

    QLineEdit *Edit_Code, *Edit_Name, *Edit_EngName, *Edit_Phone, *Edit_Address, *Edit_PersonCode, *Edit_Email,
        *Edit_Car, *EditNote1, *EditNote2, *EditNote3, *EditNote4;
    QComboBox *CBox_Sex, *CBoxDoor, *ComboBoxExDept, *CBox_Job;
    QDateEdit *PT_Birthday, *PT_RegDate, *PT_EndDate;
    QTimeEdit *PassTime;
    TRzPageControl *PageControlPhoto;
    TRzTabSheet *TabSheet1, *TabSheet2;
    QLabel *ImageEmp, *ImageEmp2;
    TRzButton *ButtonFile, *Buttonpast, *ButtonUSB, *ButtonCapture, *ButtonCapture2;
    QMenu *PopupMenu;
    QAction *NFile, *NCopy, *NPaste, *NDelete;

    void SetReadOnly(bool ReadOnly);
    // The pictures shown on the two photo tabs.
    QImage Photo(int Tab) const { return FPhoto[Tab & 1]; }
    void SetPhoto(int Tab, const QImage &Image);

    // Photo commands on the shown tab.
    void ChoosePhotoFile();
    void CopyPhoto();
    void PastePhoto();
    void DeletePhoto();
    void CaptureCamera(int Which); // 0: ButtonCapture into photo 1; 1: ButtonCapture2 into photo 2
    void CaptureUSB();

    // The form as a record; false (message shown) when the code is empty.
    bool ReadForm(REmpData &r);

    // Hooks of the video layer. The camera capture answers the JPEG file taken (empty: none);
    // the USB capture answers the frame taken (null: none).
    static std::function<QString(int Which)> CameraCapture;
    static std::function<QImage()> USBCapture;
    // The picture file chooser (tests replace it); empty: cancelled.
    static std::function<QString(QWidget *Parent, const QString &Filter)> AskPictureFile;

    void loadStype() override;

protected:
    void showEvent(QShowEvent *e) override;
    void BitBtn_OKClick() override;
    // The employee's row as read when the editor opened: a save over a row changed since is
    // refused.
    REmployee FRead;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ShowEmployee();
    void StorePhotos();
    QLabel *shownImage() const;
    QImage FPhoto[2];
};

TFrmEditEmployee *GetFrmEditEmployee();
void FreeFrmEditEmployee();
