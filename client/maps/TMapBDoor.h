#pragma once

// The door object (kind 1, ObjID = DoorID): its picture shows the door open, closed or
// unknown from its controller's status; events of the door show in their type's colours.
// The door-timer object (kind 5) is the same door with its own menu rule.

#include "maps/TMapBHardware.h"

class TMapBDoor : public TMapBHardware
{
    Q_OBJECT
public:
    enum TDoorState { dsUnknown, dsOpen, dsClosed };

    explicit TMapBDoor(const RMapItemData &AData);

    bool EventDsp(const REventDsp &AData) override;
    void ControlStatusEvent(const RControlStatusDsp &AData) override;
    void Refresh() override;
    QString PictureKey() const override;
    QString Title() const override;

    TDoorState State() const { return FState; }
    const RDoor &Door() const { return FDoor; }

private:
    RDoor FDoor;
    TDoorState FState = dsUnknown;
};

// The door-timer object: a door object whose time zone menu item asks another right (the map
// windows register it).
class TMapBDoorTimer : public TMapBDoor
{
    Q_OBJECT
public:
    using TMapBDoor::TMapBDoor;
};

// The door state a controller status gives for the door at Address: unknown while the
// controller is offline or for an address the status byte has no bit for.
TMapBDoor::TDoorState DoorStateOf(const RControlStatusDsp &AData, qint32 Address);
