// Start-up and shut-down hooks of the map.
#include "mapui/MapSteps.h"

#include "data/TStartSteps.h"
#include "maps/TAllMapObject.h"
#include "maps/TMapPlacement.h"
#include "maps/TXMLMap.h"
#include "maps/TXMLMapItem.h"
#include "maps/TXMLVideoItem.h"
#include "mapui/MapObjectMenus.h"
#include "mapui/TAllMap.h"
#include "mapui/TFrmEditTotallTZ.h"
#include "mapui/TFrmEventType.h"
#include "mapui/TFrmMap.h"
#include "mapui/TFrmMapMain.h"

#include <QCoreApplication>

// Builds the map's lists and windows at start-up and takes them down again through the steps
// registered below. CreateMapWindows sets the globals AllMapObject, AllMap, FrmMap and FrmMapMain;
// the shut-down lambdas later work on the first two. Placement runs before the windows are made,
// because TAllMap makes its windows from the map store's list in its constructor.
void CreateMapWindows()
{
    QList<RControl> controls;
    QList<RDoor> doors;
    ReadMapHardware(controls, doors);
    PlaceMissingMapItems(*GetXMLMap(), *GetXMLMapItem(), controls, doors);
    InstallMapObjectMenus();
    AllMapObject = new TAllMapObject;
    AllMap = new TAllMap;
    FrmMap = new TFrmMap;
    FrmMapMain = new TFrmMapMain;
    FrmMap->SetMapMain(FrmMapMain);
    // Last, because InitMap returns at once while AllMap is null and hands AllMapObject to each
    // page.
    FrmMapMain->InitMap();
}

void RegisterMapSteps(TStartSteps &Steps)
{
    InstallTotallTZEditor();
    Steps.OnShutDown(TShutStep::Desfinish, 5, QStringLiteral("TFrmEditTotallTZ"),
                     [] { FreeFrmEditTotallTZ(); });
    Steps.OnStartUp(TStartStep::loadingDatabase, 20, QStringLiteral("map stores"), [] {
        GetXMLMap()->GetMapDataSet();
        GetXMLMapItem()->GetMapItemDataSet();
    });
    Steps.OnStartUp(TStartStep::loadingEventType, 0, QStringLiteral("TFrmEventType"),
                    [] { GetFrmEventType(); });
    Steps.OnStartUp(TStartStep::loadingMap, 0, QStringLiteral("TAllMapObject, TAllMap, TFrmMap, TFrmMapMain"),
                    CreateMapWindows);

    Steps.OnShutDown(TShutStep::StopEvent, 90, QStringLiteral("SaveMapLocation"), [] {
        if (AllMap)
            AllMap->SaveMapLocation();
    });
    Steps.OnShutDown(TShutStep::StopVideo, 0, QStringLiteral("map timers and video"), [] {
        if (TAllMapObject *objects = AllMapObject.load()) {
            objects->StartTimer(false);
            objects->StartVideo(true, false);
        }
    });
    Steps.OnShutDown(TShutStep::Desvideo, 90, QStringLiteral("TAllMapObject"), [] {
        // The global is emptied before the destructor runs, so code that loads it meanwhile finds
        // null and skips its work; deleting null does nothing.
        delete AllMapObject.exchange(nullptr);
        StepPause(10);
    });
    Steps.OnShutDown(TShutStep::DesMap, 0, QStringLiteral("TAllMap"), [] {
        TAllMap *maps = AllMap;
        // Cleared first for the same reason. Deleting the list frees no window, since it holds
        // only QPointers.
        AllMap = nullptr;
        delete maps;
        StepPause(10);
    });
    Steps.OnShutDown(TShutStep::Desfinish, 50, QStringLiteral("map stores"), [] {
        FreeXMLMap();
        FreeXMLMapItem();
        FreeXMLVideoItem();
    });
}
