#pragma once

// One employee's own access items and the eight searches the evaluation asks of them.

#include <QList>

#include "foundation/UDataType.h"

class TArea;
class TColumns;

class TAcsItemList
{
public:
    void Add(const RAcsItem &AItem) { FItems.append(AItem); }
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    const RAcsItem &Items(int i) const { return FItems.at(i); }
    const QList<RAcsItem> &List() const { return FItems; }

    // An item of kind 1 names that access level.
    bool CheckAcsInItem(qint32 AccessID) const;
    bool CheckSTAcsInItem(qint32 AccessID) const { return CheckAcsInItem(AccessID); }
    // An item of kind 0 or 1 (ST: 2 or 3) lies in the area or below it; the area must be in
    // the tree under Root (the caller holds the area tree's lock).
    bool CheckAreaInItem(const TArea &Root, qint32 AreaID) const;
    bool CheckSTAreaInItem(const TArea &Root, qint32 AreaID) const;
    bool CheckControlInItem(qint32 ControlID) const;
    bool CheckDoorInItem(qint32 DoorID) const;
    bool CheckTZInItem(qint32 DoorID, qint32 TZItem) const;
    bool CheckYWInItem(qint32 ControlID, qint32 Item) const;

    // An employee access row (columns EmployeeID, AreaID, ControlID, DoorID, TZItem, DoorIndex,
    // AccessNID, Type, STDoor) as an item: AccessID is the employee, Level 0.
    // Throws when a column is missing.
    static RAcsItem FromEmpRow(TColumns &v, int index);

private:
    bool areaIn(const TArea &Root, qint32 AreaID, int kindA, int kindB) const;
    QList<RAcsItem> FItems;
};
