#pragma once

// Mappers of small device settings: 802.1X, a privilege entry, disk initialisation, RAID, P2P,
// a user-defined PTZ command, a camera's video system and a time-out. The disk initialisation,
// RAID array and P2P mappers run without the base part.

#include "domain/TableMapperClass.h"

class CameraVideoSystem;
class Client8021x;
class HDStorageInitParam;
class P2PParam;
class Privilege;
class RaidGlobalConfig;
class RaidInfo;
class TimeOut;
class UserDefinedPTZ;

class CameraVideoSystemXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraVideoSystem)
};

class PrivilegeXml : public IDomainXml
{
    VM_TABLE_MAPPER(Privilege)
};

class UserDefinedPTZXml : public IDomainXml
{
    VM_TABLE_MAPPER(UserDefinedPTZ)
};

class P2PParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(P2PParam)
};

class HDStorageInitParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(HDStorageInitParam)
};

class RaidInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RaidInfo)
};

class RaidGlobalConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(RaidGlobalConfig)
};

class Client8021xXml : public IDomainXml
{
    VM_TABLE_MAPPER(Client8021x)
};

class TimeOutXml : public IDomainXml
{
    VM_TABLE_MAPPER(TimeOut)
};
