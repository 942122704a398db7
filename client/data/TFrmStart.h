#pragma once
// The start screen: during the start-up and shut-down sequences it shows the current step, a
// step bar with its percentage and a bar for the loading of employees; from the main window's
// "About" it is the about box with the program name, version and the style's publisher lines.

#include "foundation/TKVBEditFrm.h"

class TFrmStart : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmStart(QWidget *parent = nullptr);

    // True while a sequence runs (start mode); false in about mode.
    bool First = false;

    TRzProgressBar *ProgressBar, *ProgressBarEmp;
    TRzLabel *LabelStart, *LabelPerent, *LabelSoftName, *LabelFileVer;
    TImage *ImageICO, *ImageBack;
    TRzPanel *PanelInfo, *PanelBottomInfo;
    QList<TRzLabel *> ValueLabels;   // Label1 .. Label8
    QList<TRzLabel *> CaptionLabels; // RLabel1 .. RLabel8

    void Showstart(const QString &msg, int step, int MaxStep);
    void SetValue(bool Value);
    // The employee cache's loading progress: total := All, one more part.
    void OnLoadingEmp(int index, int All);
    void loadStype() override;

    // A bar counts parts up to its total; a different total empties it.
    struct RBar
    {
        int Parts = 0;
        int Total = 100;
        void SetTotal(int ATotal);
        void Step();
        int Percent() const;
    };
    RBar StepBar, EmpBar;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void fitBackImage();
    void closeByClick(bool anyMode);
};

// The program-wide start screen, created on first use (never freed before the program ends).
TFrmStart *GetFrmStart();
void FreeFrmStart();
// counter := counter + 1; Showstart(text, counter, MaxStep); pending messages run; 1 ms pause.
void ShowStartStep(const QString &text, int &counter, int MaxStep);
