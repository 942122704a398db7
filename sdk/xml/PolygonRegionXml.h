#pragma once

// Mappers of the one-polygon regions of the analytics rules (object moved, object left, no
// parking, loiter, multi loiter, converse, abnormal speed): strict attributes and writers, the
// polygon as the child "Region", kept when missing or without points.

#include "domain/TableMapperClass.h"

class AbnormalSpeedRegionParam;
class ConverseRegionParam;
class LoiterRegionParam;
class MultiLoiterRegionParam;
class NoParkingRegionParam;
class ObjLeftRegionParam;
class ObjMovedRegionParam;

// The three below share one layout and one writer.
class ObjMovedRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ObjMovedRegionParam)
};

class ObjLeftRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ObjLeftRegionParam)
};

class NoParkingRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(NoParkingRegionParam)
};

class LoiterRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(LoiterRegionParam)
};

class MultiLoiterRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MultiLoiterRegionParam)
};

class ConverseRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ConverseRegionParam)
};

class AbnormalSpeedRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AbnormalSpeedRegionParam)
};
