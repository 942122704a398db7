#pragma once

// Detection areas (a cell grid with Base64 cell data, and a rectangle), the decoding ability,
// decoder and data channel requests, and picture cycling.

#include "domain/TableMapperClass.h"

class CycleCameraGroupRelation;
class CycleGroup;
class CyclePictureParam;
class DataChannelRequesInfo;
class DecoderRequestInfo;
class DecodingAbility;
class DetectionArea;
class DetectionAreaV2;

class DetectionAreaV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(DetectionAreaV2)
};

class DetectionAreaXml : public IDomainXml
{
    VM_TABLE_MAPPER(DetectionArea)
};

class DecodingAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(DecodingAbility)
};

class DecoderRequestInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DecoderRequestInfo)
};

class DataChannelRequesInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DataChannelRequesInfo)
};

class CyclePictureParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CyclePictureParam)
};

class CycleGroupXml : public IDomainXml
{
    VM_TABLE_MAPPER(CycleGroup)
};

class CycleCameraGroupRelationXml : public IDomainXml
{
    VM_TABLE_MAPPER(CycleCameraGroupRelation)
};
