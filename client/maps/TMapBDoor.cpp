// The door object: picture by door state, reaction to the door's events.
#include "maps/TMapBDoor.h"

#include "data/IDevLookup.h"

// Ties a map object to one door record and shows the door's state as derived from its controller's
// status. Refresh() fills the record, whose ControlID and Address then decide which status
// messages and events concern this door. A status changes the picture, and an event goes to
// ShowEvent() for text and colours.
TMapBDoor::TMapBDoor(const RMapItemData &AData) : TMapBHardware(AData)
{
    Refresh();
}

void TMapBDoor::Refresh()
{
    if (const RDoor *d = GetDevLookup()->GetDoorByID(FData.ObjID))
        FDoor = *d;
    else
        FDoor.DoorID = FData.ObjID;
    TMapBHardware::Refresh();
}

QString TMapBDoor::Title() const
{
    if (!FData.Caption.isEmpty())
        return FData.Caption;
    return IDevLookup::GetGataName(FDoor.ControlData4Show->ControlType, FDoor.Address, FDoor.DoorName);
}

QString TMapBDoor::PictureKey() const
{
    switch (FState) {
    case dsOpen:
        return QStringLiteral("DoorOnlineM");
    case dsClosed:
        return QStringLiteral("DoorUnlineM");
    default:
        return QStringLiteral("DoorDislineM");
    }
}

bool TMapBDoor::EventDsp(const REventDsp &AData)
{
    bool mine = false;
    // A door ID in the event decides alone. Without one, controller and door number must both
    // match: controller 7 with door number 2 is taken by the door at Address 2 of controller 7.
    if (AData.Door.DoorID > 0) {
        mine = AData.Door.DoorID == FDoor.DoorID;
    } else if (FDoor.ControlID > 0 && AData.Control.ControlID == FDoor.ControlID) {
        const qint32 door = AData.IsAlarm ? AData.Alarm.Door : AData.Event.Door;
        mine = door == FDoor.Address;
    }
    if (!mine)
        return false;
    ShowEvent(AData);
    return true;
}

TMapBDoor::TDoorState DoorStateOf(const RControlStatusDsp &AData, qint32 Address)
{
    switch (IDevLookup::GetDoorImageIndex(AData, Address)) {
    case 1:
        return TMapBDoor::dsOpen;
    case 0:
        return TMapBDoor::dsClosed;
    default:
        return TMapBDoor::dsUnknown;
    }
}

void TMapBDoor::ControlStatusEvent(const RControlStatusDsp &AData)
{
    // A door with no controller ID must not match a status whose ControlID is 0 as well.
    if (FDoor.ControlID <= 0 || AData.Control.ControlID != FDoor.ControlID)
        return;
    const TDoorState s = DoorStateOf(AData, FDoor.Address);
    if (s != FState) {
        FState = s;
        ShowData();
    }
}
