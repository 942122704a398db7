#pragma once

// The door object (kind 1, ObjID = DoorID): its picture shows the door open, closed or
// unknown from its controller's status; events of the door show in their type's colours.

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

// The door state a controller status gives for the door at Address: unknown while the
// controller is offline or for an address the status byte has no bit for.
TMapBDoor::TDoorState DoorStateOf(const RControlStatusDsp &AData, qint32 Address);
