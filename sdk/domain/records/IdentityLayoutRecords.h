#pragma once

// Device identity, display and layout records: a recorder's live view layouts, where a stream is drawn and
// played back, the fisheye layouts a sensor supports, and a user's on-screen display settings for one camera;
// the camera on a channel, device types, the device's name and clock, monitors and a window's live video rate
// are in IdentityLayoutDeviceRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/IdentityLayoutDeviceRecords.h"
#include "domain/records/IdentityLayoutSharedRecords.h"
#include "domain/records/OSDRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The fisheye layouts a sensor supports; "width" and "height" are spelt in lower case.
class FisheyeVideoLayoutSupport : public DomainRecord<4514>
{
    VM_RECORD(FisheyeVideoLayoutSupport)
    VM_FIELD(int32_t, SensorSize)
    VM_FIELD(int32_t, width)
    VM_FIELD(int32_t, height)
    VM_VALUE(RecordList<FisheyeVideoLayout>, FisheyeVideoLayoutList)
};
