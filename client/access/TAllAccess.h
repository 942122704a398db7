#pragma once

// Access levels (tables "TACCESS" and "TAccessItems"): each level holds its access items and
// may contain other levels (cycles allowed; every walk stops after 8 levels). The manager is
// the root level: its contained list holds every level, its own items those stored with
// access ID 0.

#include <QList>
#include <QString>

#include <memory>
#include <shared_mutex>
#include <vector>

#include "foundation/UBClass.h"
#include "foundation/UDataType.h"

class QComboBox;
class TAccess;
class TAcsItemList;
class TArea;
class TMDHardware;

class TAccessItem : public TBClass<RAcsItem>
{
public:
    TAccessItem(const RAcsItem &AData, TAccess *Owner) : TBClass(AData), FOwner(Owner) {}
    bool EditAcsItem(const RAcsItem &) { return false; }
    TAccess *FOwner = nullptr;
};

class TAccess : public TBListClass<TAccessItem *>
{
public:
    TAccess() = default;                     // no record (CreateB)
    explicit TAccess(const RAccess &AData) : FData(AData) {}
    ~TAccess() override;                     // frees the own items, not the contained levels

    const RAccess &Data() const { return FData; }
    // Levels this one contains (references; the manager owns them), in load order.
    QList<TAccess *> FAccesslist;

    // Checks over the level's own items (CheckTZInItemX: and those of the levels it directly
    // contains). The area checks need the area tree's root (the caller holds its lock).
    bool CheckAcsInItem(qint32 AccessID) const;
    bool CheckSTAcsInItem(qint32 AccessID) const { return CheckAcsInItem(AccessID); }
    bool CheckDoorInItem(qint32 DoorID) const;
    bool CheckTZInItem(qint32 DoorID, qint32 TZItem) const;
    bool CheckTZInItemX(qint32 DoorID, qint32 TZItem) const;
    bool CheckSTTZInItem(qint32 DoorID, qint32 TZItem) const;
    bool CheckControlInItem(qint32 ControlID, qint32 TZItem) const;
    bool CheckControlInItem(qint32 ControlID) const;
    bool CheckAreaInItem(const TArea &Root, qint32 AreaID) const;
    bool CheckSTAreaInItem(const TArea &Root, qint32 AreaID) const;
    bool AcsItemExist(const RAcsItem &AData) const;

    // Depth-first search through contained levels (Lv above 7: none); ID 0 is this level.
    // Level receives the depth at which the level was found.
    TAccess *GetObj(qint32 ID, int Lv, int &Level) const;
    TAccess *GetObjbyID(qint32 ID, int Level) const;
    TAccessItem *GetItemObj(qint32 DoorID, qint32 TZItem) const;
    // Own item records, then those of contained levels (level + 1), stopping above depth 7.
    void GetAllList(TAcsItemList &list, int level) const;
    // Deep copy of SAcs (the copies of contained levels belong to this level).
    void Clone(const TAccess &SAcs, int Level);

    // Store operations: the database first, memory only on result code 0.
    bool EditAcs(const RAccess &AData, TMDHardware *Hardware = nullptr);
    bool AddAcsItem(const RAcsItem &AData, TMDHardware *Hardware = nullptr);
    void AddAcsItemMem(const RAcsItem &AData, bool OnlyList);
    bool SaveAcsItem(const TAccessItem *STAcsItem, TMDHardware *Hardware = nullptr);
    bool SaveSTAcsItem(const TAccess &Acs, TMDHardware *Hardware = nullptr);
    bool DeleteAllItem(TMDHardware *Hardware = nullptr);
    bool DoDeleteDBAllItem(TMDHardware *Hardware = nullptr);

protected:
    RAccess FData;
    std::vector<std::unique_ptr<TAccess>> FClones;
};

class TAllShowAccess : public TAccess
{
public:
    // Clears the box; with ShowAll the "all" entry (data -1); every level (data AccessID);
    // selects the first entry.
    void ShowInCBox(bool ShowAll, QComboBox *CBox) const;
    // -1: the individually-set text; above 0: that level's name (empty when absent).
    QString GetAccessName(qint32 ID) const;
    // IDs of the levels whose name contains AQry (case-sensitive), -1 first when the
    // individually-set text contains it; a level reachable on several paths is added once
    // per path. Answers whether ASelect holds entries.
    bool GetFilter(int Level, const QString &AQry, QList<qint32> &ASelect) const;
};

class TAllAccess : public TAllShowAccess
{
public:
    explicit TAllAccess(TMDHardware *Hardware = nullptr);
    ~TAllAccess() override;
    // The levels (InitAllData) then their items (RefreshAcsItemAll).
    static TAllAccess *Create(TMDHardware *Hardware = nullptr);
    void InitAllData() override;
    void ClearAllData() override;
    void RefreshAcsItemAll();
    // Stores a new level and adds it to the root list on success; vAce receives it.
    bool AddAcs(RAccess AData, TAccess *&vAce);
    // Asks the operator, deletes the level's row and takes it out of every list (the object
    // stays allocated: items may still name it). Level 1 cannot be deleted.
    bool DeleteOneAcs(TAccess *Acs);

    // Readers (worker threads, the evaluation) share it; the store operations take it alone.
    std::shared_mutex &Lock() const { return FLock; }
    TMDHardware *hw() const;

private:
    TMDHardware *FHardware;
    mutable std::shared_mutex FLock;
    std::vector<std::unique_ptr<TAccess>> FDeleted;
};

extern TAllAccess *AllAccess;
