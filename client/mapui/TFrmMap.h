#pragma once

// The map manager window: the list window the main window docks (a TBFrmManager, so that the
// docking takes it as the current list window; it shows no grid of its own); it hands events
// and controller status to the map main window and shows it (ShowMap).

#include "foundation/UDataType.h"
#include "mapui/TBFrm.h"

#include <QPointer>

class TFrmMapMain;

class TFrmMap : public TBFrmManager
{
    Q_OBJECT
public:
    explicit TFrmMap(QWidget *AParent = nullptr);

    void SetMapMain(TFrmMapMain *AMain);
    void EventDsp(const REventDsp &AData);
    void ControlStatusEvent(const RControlStatusDsp &AData);
    void ShowMap();

private:
    QPointer<TFrmMapMain> FMapMain;
};

extern QPointer<TFrmMap> FrmMap;
