#pragma once

// Detection areas (a cell grid with Base64 cell data, and a rectangle), the decoding ability,
// decoder and data channel requests, and picture cycling.

#include "domain/TableMapper.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/SmallCommandRecords.h"

class DetectionAreaV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(DetectionAreaV2)
};

class DetectionAreaXml : public IDomainXml
{
    VM_TABLE_MAPPER(DetectionArea)
};
