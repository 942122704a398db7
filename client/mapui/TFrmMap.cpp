// The map manager window: the dock of the map main window and the event entry of the map.
#include "mapui/TFrmMap.h"

#include "mapui/TFrmMapMain.h"

#include <QVBoxLayout>

QPointer<TFrmMap> FrmMap;

TFrmMap::TFrmMap(QWidget *AParent) : TBFrm(AParent)
{
    setObjectName(QStringLiteral("FrmMap"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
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
