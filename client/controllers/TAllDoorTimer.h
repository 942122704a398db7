#pragma once

// The door time zones of every door (table "TDoorTime"): loaded at start-up, generated for
// the doors of a new controller, looked up by ID and by door, and the identification mode
// texts.

#include <QString>

#include <shared_mutex>

#include "foundation/UBClass.h"
#include "foundation/UDataType.h"

class QComboBox;
class TMDHardware;
class TVTVModel;

class TDoorTimer : public TBClass<RDoorTimer>
{
public:
    explicit TDoorTimer(const RDoorTimer &AData) : TBClass(AData) {}
    // Stores the record; on result code 0 it becomes the time zone's record.
    bool EditDoorTimer(const RDoorTimer &AData, TMDHardware *Hardware = nullptr);
    // The editor's store: only while the row still holds ARead (what Reload gave when the
    // editor opened); the result code, 3 when another console changed or removed the row since.
    int EditDoorTimer(const RDoorTimer &AData, const RDoorTimer &ARead, TMDHardware *Hardware = nullptr);
    // Reads the row again: on 0 it becomes the record (its list position kept); the code.
    int Reload(TMDHardware *Hardware = nullptr);
};

class TAllDoorTimer : public TBListClass<TDoorTimer *>
{
public:
    explicit TAllDoorTimer(TMDHardware *Hardware = nullptr) : FHardware(Hardware) {}
    ~TAllDoorTimer() override;
    void InitAllData() override;
    void ClearAllData() override;

    // Generates the Num time zones of a new door: DoorTime1..Num, all day, every day and on
    // holidays, no end date, card, only the first one in force, anti-passback off. With
    // Strict (inside the add of a controller) the first failed store ends it with false;
    // otherwise a failed store is skipped.
    bool AddDoorTime(qint32 DoorID, int Num, bool Strict = false);
    bool AddDoorTimer(RDoorTimer Data);
    bool DeleteDoorTimer(TDoorTimer *Obj);
    TDoorTimer *GetObj(qint32 ID) const;
    // Some time zone of the door has its bit in EmpAcs (any state).
    bool CheckEmpAcs(qint32 EmpAcs, qint32 DoorID, qint32 DoorAddr) const;
    // The sum of the bits of the ticked time zone nodes.
    static qint32 GetSelectTZ(const TVTVModel *VTV);
    static QString IndefityStr(int Indefity);
    static void ShowIndefity(QComboBox *CBox);
    // Time zones of a door in force, ticked from the mask.
    void ShowInVTV(qint32 SectData, const RDoor *ADoor, TVTVModel *VTV) const;
    // Every time zone of the door, expanded, no check boxes.
    void ShowInVTV(const RDoor *ADoor, TVTVModel *VTV) const;
    void ShowInVTV(TVTVModel *VTV) const;

    // Reads every time zone of the door again from the table (the list's refresh).
    void ReloadDoor(qint32 DoorID);

    // Drops the time zones from position Count on (rolling back a failed controller add).
    void Truncate(int Count);

    // Readers on other threads (the access evaluation) share it.
    std::shared_mutex &Lock() const { return FLock; }

private:
    TMDHardware *hw() const;
    TMDHardware *FHardware;
    mutable std::shared_mutex FLock;
};

extern TAllDoorTimer *AllDoorTimer;
