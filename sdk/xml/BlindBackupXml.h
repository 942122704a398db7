#pragma once

// Mappers of blind areas, the broadcast and Bonjour switches, bitrate types and backup tasks (the
// blind abilities: MediaAbilityXml.h). All read silently; nested records are kept when missing, a
// missing list child empties its list.

#include "domain/TableMapperClass.h"

class BackupTask;
class BitrateType;
class BlindAreaInfo;
class BlindAreaParam;
class BonjourServiceParam;
class BroadcastParam;

class BroadcastParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(BroadcastParam)
};

class BonjourServiceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(BonjourServiceParam)
};

class BlindAreaParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(BlindAreaParam)
};

class BlindAreaInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(BlindAreaInfo)
};

class BitrateTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(BitrateType)
};

class BackupTaskXml : public IDomainXml
{
    VM_TABLE_MAPPER(BackupTask)
};
