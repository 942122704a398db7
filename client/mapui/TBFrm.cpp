// List window bases: message and count hand-out, the tree grid.
#include "mapui/TBFrm.h"

#include <QVBoxLayout>

// Passes texts and record counts from a list window to the handlers its host has assigned, and
// drops them where none is set.
TBFrm::TBFrm(QWidget *AParent) : QWidget(AParent) {}

void TBFrm::ShowMsg(const QString &Msg)
{
    if (OnShowMessage)
        OnShowMessage(Msg);
}

void TBFrm::ShowMsg2(const QString &Msg)
{
    if (OnShowMessage2)
        OnShowMessage2(Msg);
}

void TBFrm::ShowNum(int RecordNum, int SelectNum)
{
    // Kept even when no handler is assigned, so that a host attached later can get them through
    // RepainNumShow.
    FRecordNum = RecordNum;
    FSelectNum = SelectNum;
    RepainNumShow();
}

void TBFrm::RepainNumShow()
{
    if (OnRecordNum)
        OnRecordNum(FRecordNum);
    if (OnSelectNum)
        OnSelectNum(FSelectNum);
}

TBFrmManager::TBFrmManager(QWidget *AParent) : TBFrm(AParent)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    // The form is the parent of both model and view and frees them.
    Model = new QStandardItemModel(this);
    VTV = new QTreeView(this);
    VTV->setObjectName(QStringLiteral("VTV"));
    VTV->setModel(Model);
    VTV->setRootIsDecorated(false);
    lay->addWidget(VTV);
}
