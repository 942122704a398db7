#pragma once

// Protocol records (the umbrella ProtocolRecords.h holds them all): decoders, configuration texts,
// disks, file opening, seeking and lengths, heartbeats.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/WorkStateStatisticRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class EtDecoderReq : public DomainRecord<1077>
{
    VM_RECORD(EtDecoderReq)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(int32_t, DataChannelId)
};

class EtDeviceConfigurXmlString : public DomainRecord<1078>
{
    VM_RECORD(EtDeviceConfigurXmlString)
    VM_TEXT(XmlString)
};

class EtHoldTypeList : public DomainRecord<1079>
{
    VM_RECORD(EtHoldTypeList)
    VM_VALUE(std::vector<int32_t>, TypeList)
};

class EtDiskFormatExReq : public DomainRecord<1080>
{
    VM_RECORD(EtDiskFormatExReq)
    VM_TEXT(DiskName)
    VM_FIELD(int32_t, FileSystemType)
};

class EtDiskLoadReq : public DomainRecord<1081>
{
    VM_RECORD(EtDiskLoadReq)
    VM_TEXT(DiskName)
    VM_FIELD(int32_t, FileSystemType)
};

class EtFileName : public DomainRecord<1082>
{
    VM_RECORD(EtFileName)
    VM_TEXT(FileName)
};

class EtFileFormatType : public DomainRecord<1083>
{
    VM_RECORD(EtFileFormatType)
    VM_FIELD(int32_t, Type)
};

class EtFilePosition : public DomainRecord<1084>
{
    VM_RECORD(EtFilePosition)
    VM_FIELD(int64_t, Position)
};

class EtFileLength : public DomainRecord<1085>
{
    VM_RECORD(EtFileLength)
    VM_FIELD(int32_t, Length)
};

class EtFileOpenReq : public DomainRecord<1086>
{
    VM_RECORD(EtFileOpenReq)
    VM_TEXT(FileName)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_FIELD(uint8_t, FileOpenMode)
    VM_FIELD(uint8_t, FileType)
};

class EtFilePlayedPosResp : public DomainRecord<1087>
{
    VM_RECORD(EtFilePlayedPosResp)
    VM_FIELD(int32_t, PlayedFrames)
    VM_FIELD(int32_t, PlayedPercent)
    VM_FIELD(int32_t, PlayedTime)
};

class EtFileSeekReq : public DomainRecord<1088>
{
    VM_RECORD(EtFileSeekReq)
    VM_FIELD(int32_t, Offset)
    VM_FIELD(int32_t, SeekMode)
};

class EtFileSeekTimeReq : public DomainRecord<1089>
{
    VM_RECORD(EtFileSeekTimeReq)
    VM_FIELD(int32_t, TimeOffset)
    VM_FIELD(int32_t, SeekMode)
};

class EtFileTimeLengthResp : public DomainRecord<1090>
{
    VM_RECORD(EtFileTimeLengthResp)
    VM_FIELD(int32_t, TimeLengthHigh32)
    VM_FIELD(int32_t, TimeLengthLow32)
};

class EtTotalFrames : public DomainRecord<1091>
{
    VM_RECORD(EtTotalFrames)
    VM_FIELD(int32_t, Frames)
};

class EtHeartbeatReq : public DomainRecord<1092>
{
    VM_RECORD(EtHeartbeatReq)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, DeviceType)
    VM_TEXT(CommunicationVerifyCode)
    VM_VALUE(::DeviceWorkState, DeviceWorkState)
};
