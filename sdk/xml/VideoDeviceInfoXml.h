#pragma once

// Mappers of a stream's video format, display devices and configuration, video device access,
// channel statistics, video abilities, versions and the password level. All read silently; a
// missing list child empties its list.

#include "domain/TableMapperClass.h"

class UserPasswordLevel;
class Version;
class VideoAbility;
class VideoChannelStatistic;
class VideoDeviceAccessParam;
class VideoDisplayConfigure;
class VideoDisplayDeviceInfo;
class VideoInfo;

class VideoInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoInfo)
};

class VideoDisplayDeviceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoDisplayDeviceInfo)
};

class VideoDisplayConfigureXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoDisplayConfigure)
};

class VideoDeviceAccessParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoDeviceAccessParam)
};

class VideoChannelStatisticXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoChannelStatistic)
};

class VideoAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoAbility)
};

class VersionXml : public IDomainXml
{
    VM_TABLE_MAPPER(Version)
};

class UserPasswordLevelXml : public IDomainXml
{
    VM_TABLE_MAPPER(UserPasswordLevel)
};
