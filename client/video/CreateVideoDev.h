#pragma once

// The one place video devices are made: the device class by the camera record's VideoType, from
// one table. A type without a row of its own gets the default class, TCamera613.

#include "foundation/UDataTypeMap.h"

class TRzPanel;
class TVideoBase;

using TVideoMaker = TVideoBase *(*)(TRzPanel *AOwner, const RCameraInfo &ACameraInfo);

// The device of the record's family, owned by AOwner, set up and not connected. What the
// family's construction raises reaches the caller.
TVideoBase *CreateVideoDev(TRzPanel *AOwner, const RCameraInfo &ACameraInfo);
// The maker of a video type (TCamera613's for a type without a row).
TVideoMaker VideoMakerOf(quint8 AVideoType);
