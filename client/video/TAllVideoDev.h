#pragma once

// The installation's cameras (table TVideo), loaded when the list is created by the start-up
// step "loadingController" and freed in the shut-down step "Desvideo". Adds, edits and deletes
// change the table and the list together; a data-layer failure changes neither.

#include "foundation/UBClass.h"
#include "foundation/UDataTypeMap.h"

#include <QSqlQuery>

#include <functional>

class QComboBox;
class TVirtualStringTree;

class TVideoDev : public TBClass<RCameraInfo>
{
public:
    using TBClass::TBClass;
    // Updates the row (Location included); the record follows on result code 0.
    bool EdiTVideoDev(const RCameraInfo &AData);
};

class TAllVideoDev : public TBListClass<TVideoDev *>
{
public:
    TAllVideoDev() = default;
    // Frees every camera, then runs the families' clean-up hooks.
    ~TAllVideoDev() override;

    void InitAllData() override;
    void ClearAllData() override;

    // Sets AResult.VideoID to 0, then copies the first camera with VideoID ID into AResult.
    void GeTVideoDev(qint32 ID, RCameraInfo &AResult) const;
    TVideoDev *GeTVideoDevByID(qint32 ID) const;
    // One checkable root node per camera, its data a copy of the record.
    void ShowInVTV(TVirtualStringTree *VTV) const;
    // Camera names with their VideoID as item data ("All" with -1 first when ShowAll);
    // selects LastID's item, or none.
    void ShowVideo(bool ShowAll, qint32 LastID, QComboBox *CBox) const;
    // Inserts the camera (Data.VideoID gets the new ID) with its Location, then lists it.
    bool AddVideo(RCameraInfo &Data);
    // Asks the operator, deletes the row and frees the camera; false on No or a failure.
    bool DeleteVideo(TVideoDev *Obj);
    void DoConnect(qint32 Ahandle) { Q_UNUSED(Ahandle); }

    // A TVideo row as a camera record (index: the row's position).
    static RCameraInfo RowToRecord(const QSqlQuery &ARow, qint32 AIndex);

    // Process-wide clean-up of a family's library, run when the list is freed.
    static void AddClearHook(std::function<void()> AHook);
};

// The program-wide camera list; empty outside the start-up and shut-down steps above.
extern TAllVideoDev *AllVideoDev;
