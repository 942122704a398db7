#pragma once

// Fisheye camera records: mounts, video and dewarping modes, dewarped views.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

class FisheyeMountAbility : public DomainRecord<4503>
{
    VM_RECORD(FisheyeMountAbility)
    VM_VALUE(std::vector<int32_t>, FisheyeMountTypeList)
};

class FisheyeMountParam : public DomainRecord<4504>
{
    VM_RECORD(FisheyeMountParam)
    VM_FIELD(int32_t, FisheyeMountType)
};

class FisheyeDewarpMode : public DomainRecord<4501>
{
    VM_RECORD(FisheyeDewarpMode)
    VM_FIELD(int32_t, DewarpMode)
    VM_FIELD(bool, Moveable)
};

// One video mode with its dewarping modes.
class FisheyeVideoAbility : public DomainRecord<4507>
{
    VM_RECORD(FisheyeVideoAbility)
    VM_FIELD(int32_t, FisheyeVideoMode)
    VM_VALUE(RecordList<FisheyeDewarpMode>, DewarpModeList)
};

class FisheyeDewarpModeParam : public DomainRecord<4502>
{
    VM_RECORD(FisheyeDewarpModeParam)
    VM_FIELD(int32_t, VersionId)
    VM_FIELD(int32_t, FisheyeVideoMode)
    VM_FIELD(int32_t, DewarpMode)
};

// One dewarped view; the four numbers are doubles.
class VideoRect : public DomainRecord<4500>
{
    VM_RECORD(VideoRect)
    VM_FIELD(int32_t, channleID)
    VM_FIELD(double, startX)
    VM_FIELD(double, startY)
    VM_FIELD(double, width)
    VM_FIELD(double, height)
};
