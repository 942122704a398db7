#pragma once

// Mappers of regions of interest, their sets and abilities, RGB colours, resolutions and remote
// snapshot parameters. All read silently; "AreaParam" is kept when missing, a missing list child
// empties its list.

#include "domain/TableMapperClass.h"

class RGBColor;
class ROIAbility;
class ROIConfigure;
class ROIInfoParam;
class RemoteSnapshotParam;
class Resolution;

class ROIInfoParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ROIInfoParam)
};

class ROIConfigureXml : public IDomainXml
{
    VM_TABLE_MAPPER(ROIConfigure)
};

class ROIAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(ROIAbility)
};

class RGBColorXml : public IDomainXml
{
    VM_TABLE_MAPPER(RGBColor)
};

class ResolutionXml : public IDomainXml
{
    VM_TABLE_MAPPER(Resolution)
};

class RemoteSnapshotParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(RemoteSnapshotParam)
};
