#pragma once

// Mappers of the request and reply records that a login and a live stream exchange: the login
// request, the device summary request, the data channel request and reply, the stream request
// and the consumer records. All read silently.

#include "domain/TableMapperClass.h"

class ChannelId;
class EtConsumerId;
class EtDataChannelId;
class EtMakeKeyFrame;
class PackFormat;
class Protocol;
class UserParam;
class VideoStreamParamReq;

class UserParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(UserParam)
};

class ChannelIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(ChannelId)
};

class ProtocolXml : public IDomainXml
{
    VM_TABLE_MAPPER(Protocol)
};

class PackFormatXml : public IDomainXml
{
    VM_TABLE_MAPPER(PackFormat)
};

class VideoStreamParamReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoStreamParamReq)
};

class EtDataChannelIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDataChannelId)
};

class EtConsumerIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtConsumerId)
};

class EtMakeKeyFrameXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtMakeKeyFrame)
};
