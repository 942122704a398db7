// The controller object: picture by link state, reaction to the controller's events.
#include "maps/TMapBControl.h"

#include "data/IDevLookup.h"

// Keeps a copy of one controller's record and a three-way state that picks the picture. Refresh()
// rereads the record and corrects only the disabled state, while ControlStatusEvent() sets the
// state from live status; both end in a repaint. Events and status of other controllers are turned
// away by comparing ControlID.
TMapBControl::TMapBControl(const RMapItemData &AData) : TMapBHardware(AData)
{
    Refresh();
}

void TMapBControl::Refresh()
{
    const RControl *c = GetDevLookup()->GetControlByID(FData.ObjID);
    if (c)
        FControl = *c;
    else
        FControl.ControlID = FData.ObjID;
    // An unknown controller shows offline; a known one disabled until it is enabled.
    if (c && !FControl.Enabled)
        FState = csDisabled;
    else if (FState == csDisabled)
        FState = csOffline;
    TMapBHardware::Refresh();
}

QString TMapBControl::Title() const
{
    return FData.Caption.isEmpty() ? FControl.ControlName : FData.Caption;
}

QString TMapBControl::PictureKey() const
{
    switch (FState) {
    case csOnline:
        return QStringLiteral("ControlOnline");
    case csDisabled:
        return QStringLiteral("ControlDis");
    default:
        return QStringLiteral("ControlUnline");
    }
}

bool TMapBControl::EventDsp(const REventDsp &AData)
{
    // False tells the caller that the event belongs to another controller and nothing was shown.
    if (AData.Control.ControlID != FControl.ControlID)
        return false;
    ShowEvent(AData);
    return true;
}

void TMapBControl::ControlStatusEvent(const RControlStatusDsp &AData)
{
    if (AData.Control.ControlID != FControl.ControlID)
        return;
    // Disabled wins over the link: a status with Enabled false and Online true still gives
    // csDisabled.
    TControlState s = csOffline;
    if (!AData.Control.Enabled)
        s = csDisabled;
    else if (AData.ControlStatus.Online)
        s = csOnline;
    if (s != FState) {
        FState = s;
        ShowData();
    }
}
