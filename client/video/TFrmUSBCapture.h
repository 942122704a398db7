#pragma once

// The USB capture dialog "抓拍": the workstation's USB camera live in a panel through the
// program-wide USB capture object; OK (or "抓拍") grabs one frame, which the caller then takes
// from the object's VideoPhoto. Close only pauses the preview.

#include "foundation/TKVBEditFrm.h"

class TFrmUSBCapture : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmUSBCapture(QWidget *parent = nullptr);

    TRzPanel *PanelPhoto;
    TRzButton *ButtonCp, *BT_Test, *ButtonStopTest;

    // Grabs one frame: closes with OK when it was taken, with Cancel otherwise.
    void ButtonCpClick();

protected:
    void showEvent(QShowEvent *e) override;
    void BitBtn_OKClick() override;
};

TFrmUSBCapture *GetFrmUSBCapture();
void FreeFrmUSBCapture();
