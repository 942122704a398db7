#pragma once

// The doors of every controller (table "TDoor"): lookups by door ID and by controller and
// address, the door generator of a new controller, the displayed-door list, the combo box and
// tree grid fillers, and a door command run over a list of doors (alarm linkage).

#include <QString>
#include <QVector>

#include <shared_mutex>

#include "foundation/TPublicFun.h"
#include "foundation/UBClass.h"
#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

class QComboBox;
class TMDHardware;
class TVTVModel;

class TDoor : public TBClass<RDoor>
{
public:
    explicit TDoor(const RDoor &AData) : TBClass(AData) {}

    // For controlType 10 the address becomes 0; stores the record and keeps it on code 0.
    bool EdiTDoor(RDoor AData, int controlType, TMDHardware *Hardware = nullptr);
    // The name to show: empty for an empty name; a gate's side name for controlType 10.
    static QString GetGataName(int controlType, int Address, const QString &Name);
    // Address 0 gives the JSON object's "In" text, any other "Out"; a name that is not a JSON
    // object is shown as it is.
    static QString GetGataName(int Address, const QString &Name);
};

class TAllShowDoor : public TBListClass<TDoor *>
{
public:
    TDoor *GetDoorByID(qint32 ID) const;
    // The door of that controller at that address (a negative address counts as 0).
    TDoor *GetDoorByID(qint32 ControlID, qint32 DoorItem) const;
    QString GetDoorNameByID(qint32 ID) const;
    int GetDoorNum(qint32 ControlID) const;
    bool isExist(const RDoor &AData) const;
    void GetDoorData(RDev &AData) const;
    // The doors of a controller in list order (a copy, safe from any thread).
    QList<TDoor *> DoorsOf(qint32 ControlID) const;

    void ShowInCBox(bool ShowAll, bool live, QComboBox *CBox) const;
    void ShowInVTV(bool ShowAll, bool IncST, const TSelectedFilterS &SelList, TVTVModel *VTV) const;
    void ShowInVTV(TVTVModel *VTV) const;

    std::shared_mutex &Lock() const { return FLock; }
    void Append(TDoor *door);
    // Empties the list without freeing the doors.
    void Clear();

protected:
    // Call with the lock held after every change of FItems.
    void reindex();
    static qint64 key(qint32 ControlID, qint32 Address) { return (qint64(ControlID) << 32) | quint32(Address); }

    mutable std::shared_mutex FLock;
    // Per list entry, in list order: the DoorID, and the controller with the address.
    QVector<qint32> FIDs;
    QVector<qint64> FKeys;
};

class TAllDoor : public TAllShowDoor
{
public:
    explicit TAllDoor(TMDHardware *Hardware = nullptr) : FHardware(Hardware) {}
    ~TAllDoor() override;
    void InitAllData() override;
    void ClearAllData() override;

    bool AddDoor(RDoor &Data);
    // The door generator of a new controller, with the doors' time zones. With Strict (inside
    // the add of a controller) a failed time zone store ends it with false.
    bool AddDoor(qint32 ControlID, int BeginAddr, int DoorNum, int controlType, bool Strict = false);
    void AddShowDoor(qint32 AreaID, const QString &Qury);
    // One door command on a list of doors: every door that can take it is commanded; the
    // answer is false when any command failed (each failure logged).
    bool OpenDoors(int Act, const TSelect &Doorlist, bool ShowDebug);

    // Drops the doors from position Count on (rolling back a failed controller add).
    void Truncate(int Count);

private:
    TMDHardware *hw() const;
    TMDHardware *FHardware;
};

extern TAllDoor *AllDoor;
extern TAllShowDoor *AllShowDoor;
