// The map manager window: the dock of the map main window and the event entry of the map.
#include "mapui/TFrmMap.h"

#include "mapui/TFrmMapMain.h"

#include <QLayout>

QPointer<TFrmMap> FrmMap;

TFrmMap::TFrmMap(QWidget *AParent) : TBFrmManager(AParent)
{
    setObjectName(QStringLiteral("FrmMap"));
    // The map main window takes the place of the list grid.
    layout()->removeWidget(VTV);
    VTV->hide();
}

void TFrmMap::SetMapMain(TFrmMapMain *AMain)
{
    FMapMain = AMain;
    if (AMain)
        AMain->SetDockHost(this);
}

void TFrmMap::EventDsp(const REventDsp &AData)
{
    if (FMapMain)
        FMapMain->EventDsp(AData);
}

void TFrmMap::ControlStatusEvent(const RControlStatusDsp &AData)
{
    if (FMapMain)
        FMapMain->ControlStatusEvent(AData);
}

void TFrmMap::ShowMap()
{
    if (FMapMain)
        FMapMain->ShowMapSelf();
}
