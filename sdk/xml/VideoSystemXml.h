#pragma once

// Web server, platform access, virtual channels, video systems, stream requests and answers, picture sizes
// and picture adjustment.

#include "domain/TableMapperClass.h"

class VideoQuality;
class VideoResolution;
class VideoStreamRequestInfo;
class VideoStreamResponseInfo;
class VideoSystem;
class VirtualChannelInfo;
class Viss3XParam;
class WebServerInfo;

class WebServerInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(WebServerInfo)
};

class Viss3XParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(Viss3XParam)
};

class VirtualChannelInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(VirtualChannelInfo)
};

class VideoSystemXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoSystem)
};

class VideoStreamResponseInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoStreamResponseInfo)
};

class VideoStreamRequestInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoStreamRequestInfo)
};

class VideoResolutionXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoResolution)
};

class VideoQualityXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoQuality)
};
