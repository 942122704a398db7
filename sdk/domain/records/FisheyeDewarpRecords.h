#pragma once

// Fisheye dewarping and view position records: a preset of a PTZ view cut out of the fisheye
// image, a camera's dewarping mode with the zoom flag of each region, and a view position.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <vector>

// One preset of a PTZ view of a fisheye camera; the name holds at most 33 characters and is
// refused whole when longer.
class FisheyePTZPreset : public DomainRecord<4505>
{
    VM_RECORD(FisheyePTZPreset)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, DewarpMode) // the dewarping mode in which the view exists
    VM_FIELD(int32_t, PtzId)      // the PTZ view within that mode
    VM_FIELD(int32_t, PresetId)
    VM_FIXED_TEXT(34, PresetName)
};

// One dewarped region.
class RegionDewarp : public DomainRecord<4509>
{
    VM_RECORD(RegionDewarp)
    VM_FIELD(int32_t, RegionID)
    VM_FIELD(bool, ZoomInFlag)
};

// The dewarping of one camera.
class FisheyeRegionDewarp : public DomainRecord<4506>
{
    VM_RECORD(FisheyeRegionDewarp)
    VM_FIELD(int32_t, DewarpMode)
    VM_VALUE(RecordList<RegionDewarp>, RegionDewarpList)
};

// A view position.
class ZMAParam : public DomainRecord<404>
{
    VM_RECORD(ZMAParam)
    VM_FIELD(int32_t, Zoom)
    VM_FIELD(int32_t, Magnify)
    VM_FIELD(int32_t, PanAngle)
    VM_FIELD(int32_t, TiltAngle)
};
