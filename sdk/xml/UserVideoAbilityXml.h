#pragma once

// Mappers of the nested-only audio and video ability tree: a camera's user video parameters and AV
// ability, a channel's video ability and their leaf records. All read silently; a missing single
// child keeps its record, a missing list child empties its list.

#include "domain/TableMapperClass.h"

class AVAbility;
class AudioDecodeTypeParam;
class AudioEncodeTypeParam;
class SVCStreamAbility;
class StreamEncodeAbilityItem;
class UserVideoParam;
class VideoAbilityParam;
class VideoCaptureParam;

class UserVideoParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(UserVideoParam)
};

class AVAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(AVAbility)
};

class VideoAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoAbilityParam)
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
