#pragma once

// Mappers of canvases, cameras, camera groups and their members, and camera channels (camera mask
// events: CameraMaskEventXml.h). All read silently but the canvas, which prints a line for each
// attribute or OSD list it misses and goes on.

#include "domain/TableMapperClass.h"

class CameraDevice;
class CameraGroup;
class CameraGroupRelation;
class CameraInfo;
class CanvasProper;

class CanvasProperXml : public IDomainXml
{
    VM_TABLE_MAPPER(CanvasProper)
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
