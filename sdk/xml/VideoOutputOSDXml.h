#pragma once

// Mappers of the video output ability, a camera's OSD items, OSD fonts and font types, and the
// video-lose detection event. All read silently; a missing list child empties its list.

#include "domain/TableMapperClass.h"

class VideoLoseDetectionEvent;
class VideoOSDFont;
class VideoOSDFontType;
class VideoOSDInfo;
class VideoOutAbility;

class VideoOutAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoOutAbility)
};

class VideoOSDInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoOSDInfo)
};

class VideoOSDFontTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoOSDFontType)
};

class VideoOSDFontXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoOSDFont)
};

class VideoLoseDetectionEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoLoseDetectionEvent)
};
