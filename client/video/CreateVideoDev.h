#pragma once

// The one place video devices are made: the device class by the camera record's VideoType, from
// one table. Families not built yet have no row and get a plain TVideoBase, which connects
// nothing.

#include "foundation/UDataTypeMap.h"

class TRzPanel;
class TVideoBase;

using TVideoMaker = TVideoBase *(*)(TRzPanel *AOwner, const RCameraInfo &ACameraInfo);

// The device of the record's family, owned by AOwner, set up and not connected. What the
// family's construction raises reaches the caller.
TVideoBase *CreateVideoDev(TRzPanel *AOwner, const RCameraInfo &ACameraInfo);
// The maker of a video type (the plain base for a type without a row).
TVideoMaker VideoMakerOf(quint8 AVideoType);
