#pragma once

// Mappers of the nested-only audio and video ability tree: a camera's user video parameters and the
// tree's leaf records (the AV ability and a channel's video ability: AVAbilityXml.h). All read
// silently; a missing single child keeps its record, a missing list child empties its list.

#include "domain/TableMapperClass.h"

class AudioDecodeTypeParam;
class AudioEncodeTypeParam;
class SVCStreamAbility;
class StreamEncodeAbilityItem;
class UserVideoParam;
class VideoCaptureParam;

class UserVideoParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(UserVideoParam)
};

class VideoCaptureParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoCaptureParam)
};

class AudioEncodeTypeParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioEncodeTypeParam)
};

class AudioDecodeTypeParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioDecodeTypeParam)
};

class SVCStreamAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(SVCStreamAbility)
};

class StreamEncodeAbilityItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(StreamEncodeAbilityItem)
};
