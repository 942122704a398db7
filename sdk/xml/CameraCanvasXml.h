#pragma once

// Mappers of canvases, camera mask events, cameras, camera groups and their members, and camera
// channels. All read silently but the canvas, which prints a line for each attribute or OSD list it
// misses and goes on.

#include "domain/TableMapper.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/CameraGroupRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/SmallCommandRecords.h"

class CanvasProperXml : public IDomainXml
{
    VM_TABLE_MAPPER(CanvasProper)
};

class CameraMaskEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraMaskEvent)
};

class CameraInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraInfo)
};

class CameraGroupRelationXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraGroupRelation)
};

class CameraGroupXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraGroup)
};

class CameraDeviceXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraDevice)
};
