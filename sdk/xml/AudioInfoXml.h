#pragma once

// Mappers of the stream and audio records: a stream's encoding settings and multicast address,
// the audio input, output, encoding and decoding types, the audio format (AudioInfo and
// AudioEncodeQuality share one item table; their 16-bit fields are written unsigned and read
// back keeping the low 16 bits) and the two audio abilities. All read silently, except the
// volume ranges of the input and output types, which keep their values when missing.
// AudioAbility's three code lists hold items named like their attribute; only those are read.

#include "domain/TableMapperClass.h"

class AVStreamMulticastAddr;
class AVStreamParam;
class AudioAbility;
class AudioDecodeType;
class AudioEncodeQuality;
class AudioEncodeType;
class AudioExAbility;
class AudioInType;
class AudioInfo;
class AudioOutType;

class AudioAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioAbility)
};

class AudioDecodeTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioDecodeType)
};

class AudioEncodeQualityXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioEncodeQuality)
};

class AudioEncodeTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioEncodeType)
};

class AudioExAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioExAbility)
};

class AudioInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioInfo)
};

class AudioInTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioInType)
};

class AudioOutTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioOutType)
};

class AVStreamMulticastAddrXml : public IDomainXml
{
    VM_TABLE_MAPPER(AVStreamMulticastAddr)
};

class AVStreamParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AVStreamParam)
};
