#pragma once

// Web server, platform access, virtual channels, video systems, stream requests and answers, picture sizes
// and picture adjustment.

#include "domain/TableMapper.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamQualityRecords.h"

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
