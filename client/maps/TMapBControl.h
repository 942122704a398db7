#pragma once

// The controller object (kind 2, ObjID = ControlID): its picture shows the controller online,
// offline or disabled; events of the controller show in their type's colours.

#include "maps/TMapBHardware.h"

class TMapBControl : public TMapBHardware
{
    Q_OBJECT
public:
    enum TControlState { csOffline, csOnline, csDisabled };

    explicit TMapBControl(const RMapItemData &AData);

    bool EventDsp(const REventDsp &AData) override;
    void ControlStatusEvent(const RControlStatusDsp &AData) override;
    void Refresh() override;
    QString PictureKey() const override;
    QString Title() const override;

    TControlState State() const { return FState; }

private:
    RControl FControl;
    TControlState FState = csOffline;
};
