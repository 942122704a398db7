// The progress window: per-item steps and the break request.
#include "mapui/TFrmProcess.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Becomes null by itself when the window is deleted, so GetFrmProcess then builds a new one and
// BreakFrmProcess does nothing.
QPointer<TFrmProcess> FrmProcess;
}

TFrmProcess::TFrmProcess(QWidget *AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("FrmProcess"));
    setWindowTitle(QStringLiteral("进度条"));
    auto *lay = new QVBoxLayout(this);
    LabelCaption = new QLabel(this);
    ProgressBar = new QProgressBar(this);
    ButtonCancel = new QPushButton(QStringLiteral("取消"), this);
    lay->addWidget(LabelCaption);
    lay->addWidget(ProgressBar);
    lay->addWidget(ButtonCancel);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { bebreak = true; });
}

void TFrmProcess::OnLoadingEmp(int index, int All)
{
    if (index == 1) {
        ProgressBar->setMaximum(All);
        ProgressBar->setValue(0);
        ButtonCancel->hide();
        show();
        LabelCaption->clear();
    }
    ProgressBar->setMaximum(All);
    // The step comes from the bar's own value, not from index; the min holds the bar at the total
    // when there are more calls than items.
    ProgressBar->setValue(std::min(All, ProgressBar->value() + 1));
    QCoreApplication::processEvents();
}

void TFrmProcess::ShowProgress(int Done, int All)
{
    if (!isVisible()) {
        ButtonCancel->hide();
        LabelCaption->clear();
        show();
    }
    // QProgressBar shows a busy animation when its range is 0 to 0, so the total is at least 1: 0
    // of 0 gives an empty bar, 7 of 5 a full one.
    ProgressBar->setMaximum(std::max(1, All));
    ProgressBar->setValue(std::clamp(Done, 0, std::max(1, All)));
}

TFrmProcess *GetFrmProcess()
{
    if (!FrmProcess)
        FrmProcess = new TFrmProcess;
    return FrmProcess;
}

void BreakFrmProcess()
{
    if (FrmProcess && FrmProcess->running) {
        FrmProcess->bebreak = true;
        QCoreApplication::processEvents();
    }
}

void FreeFrmProcess()
{
    // Deleting null is harmless, so this may run when no window was made.
    delete FrmProcess.data();
}
