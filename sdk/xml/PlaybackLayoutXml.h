#pragma once

// Mappers of the recorder's playback, live view and layout commands and of its media player,
// user-interface and reboot messages. Strict readers and writers; a missing child fails the
// item silently, a present unreadable one keeps the nested record (only its own line printed).

#include "domain/TableMapperClass.h"

class LayoutVDRectInfo;
class LiveVideoPlayerParam;
class LiveVideoRate;
class MessageControlUIOperate;
class MessageMediaPlayerEvent;
class OperateLayoutVDRect;
class OperateRecordPlayback;
class RecordChannelPlayback;
class RecordPlaybackParam;
class SystemRebootType;

class LayoutVDRectInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(LayoutVDRectInfo)
};

class OperateLayoutVDRectXml : public IDomainXml
{
    VM_TABLE_MAPPER(OperateLayoutVDRect)
};

// "Rate" is an int here, a float in the playback commands.
class LiveVideoPlayerParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(LiveVideoPlayerParam)
};

class LiveVideoRateXml : public IDomainXml
{
    VM_TABLE_MAPPER(LiveVideoRate)
};

class RecordPlaybackParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordPlaybackParam)
};

class RecordChannelPlaybackXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordChannelPlayback)
};

class OperateRecordPlaybackXml : public IDomainXml
{
    VM_TABLE_MAPPER(OperateRecordPlayback)
};

class MessageMediaPlayerEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(MessageMediaPlayerEvent)
};

// Its "ParamList" child holds the named parameters.
class MessageControlUIOperateXml : public IDomainXml
{
    VM_TABLE_MAPPER(MessageControlUIOperate)
};

class SystemRebootTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(SystemRebootType)
};
