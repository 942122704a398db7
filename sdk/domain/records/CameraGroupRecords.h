#pragma once

// Camera group and picture cycling records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

class CameraGroup : public DomainRecord<61>
{
    VM_RECORD(CameraGroup)
    VM_FIELD(int32_t, GroupId)
    VM_TEXT(GroupName)
    VM_FIELD(int32_t, SupGroupId)
    VM_FIELD(int32_t, GroupLevel)
};

class CameraGroupRelation : public DomainRecord<62>
{
    VM_RECORD(CameraGroupRelation)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, SupGroupId)
};

class CycleGroup : public DomainRecord<87>
{
    VM_RECORD(CycleGroup)
    VM_FIELD(int32_t, GroupId)
    VM_TEXT(GroupName)
    VM_FIELD(int32_t, DisplayPictureNum)
    VM_FIELD(int32_t, CycleInterval)
};

class CyclePictureParam : public DomainRecord<88>
{
    VM_RECORD(CyclePictureParam)
    VM_FIELD(int32_t, PictureId)
    VM_TEXT(PictureName)
    VM_FIELD(int32_t, SupGroupId)
};

class CycleCameraGroupRelation : public DomainRecord<86>
{
    VM_RECORD(CycleCameraGroupRelation)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, SupGroupId)
    VM_FIELD(int32_t, PictureId)
    VM_FIELD(int32_t, SequenceId)
};
