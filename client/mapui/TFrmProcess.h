#pragma once

// The program-wide progress window ("进度条"): long jobs step its bar once per item and check
// its break flag; the shut-down sequence asks a running job to stop (BreakFrmProcess).

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TFrmProcess : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmProcess(QWidget *AParent = nullptr);

    // Index counts from 1: at 1 the bar restarts with All as its total, the cancel button
    // hides, the window shows (not modal) and the caption label empties; every call sets the
    // total to All, steps the bar and lets pending window messages run.
    void OnLoadingEmp(int index, int All);
    // The bar at Done of All for a job on another thread, stepped from the event loop: shows
    // the window (not modal) and lets no window messages run here.
    void ShowProgress(int Done, int All);

    bool running = false; // a job is running with this window
    bool bebreak = false; // the job is asked to stop at its next check

    QLabel *LabelCaption = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *ButtonCancel = nullptr;
};

TFrmProcess *GetFrmProcess();
// When the progress window exists and a job runs on it: asks the job to stop and lets pending
// window messages run.
void BreakFrmProcess();
void FreeFrmProcess();
