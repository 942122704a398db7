// The searches of an employee's own access items.
#include "access/TAcsItemList.h"

#include "controllers/TAllArea.h"
#include "controllers/TColumns.h"

bool TAcsItemList::CheckAcsInItem(qint32 AccessID) const
{
    for (const RAcsItem &i : FItems)
        if (i.AcsType == AsAccess && i.AccessNID == AccessID)
            return true;
    return false;
}

bool TAcsItemList::areaIn(const TArea &Root, qint32 AreaID, int kindA, int kindB) const
{
    const TArea *area = Root.GetObj(AreaID, 0);
    if (!area)
        return false;
    for (const RAcsItem &i : FItems) {
        if (i.AcsType != kindA && i.AcsType != kindB)
            continue;
        if (area->AreaIn(i.AreaID) || (AreaID == i.AreaID && AreaID > 0))
            return true;
    }
    return false;
}

bool TAcsItemList::CheckAreaInItem(const TArea &Root, qint32 AreaID) const
{
    return areaIn(Root, AreaID, AsDoorTZ, AsAccess);
}

bool TAcsItemList::CheckSTAreaInItem(const TArea &Root, qint32 AreaID) const
{
    return areaIn(Root, AreaID, AsSTDoor, AsSTTZ);
}

bool TAcsItemList::CheckControlInItem(qint32 ControlID) const
{
    for (const RAcsItem &i : FItems)
        if (i.ControlID == ControlID)
            return true;
    return false;
}

bool TAcsItemList::CheckDoorInItem(qint32 DoorID) const
{
    for (const RAcsItem &i : FItems)
        if (i.DoorID == DoorID)
            return true;
    return false;
}

bool TAcsItemList::CheckTZInItem(qint32 DoorID, qint32 TZItem) const
{
    for (const RAcsItem &i : FItems)
        if (i.DoorID == DoorID && i.TZItem == TZItem)
            return true;
    return false;
}

bool TAcsItemList::CheckYWInItem(qint32 ControlID, qint32 Item) const
{
    for (const RAcsItem &i : FItems)
        if (i.ControlID == ControlID && i.TZItem == Item)
            return true;
    return false;
}

RAcsItem TAcsItemList::FromEmpRow(TColumns &v, int index)
{
    RAcsItem a;
    a.index = index;
    a.AccessID = v("EmployeeID").toInt();
    a.AreaID = v("AreaID").toInt();
    a.ControlID = v("ControlID").toInt();
    a.DoorID = v("DoorID").toInt();
    a.TZItem = v("TZItem").toInt();
    a.DoorIndex = v("DoorIndex").toInt();
    a.AccessNID = v("AccessNID").toInt();
    a.AcsType = TAcsType(v("Type").toInt());
    a.STDoor = v("STDoor").toString();
    a.Level = 0;
    return a;
}
