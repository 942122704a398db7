#pragma once

// Protocol records (the umbrella ProtocolRecords.h holds them all): log, key frame, microphone, user,
// layout and PTZ requests, record opening, time stamps and record states.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/IdentityLayoutSharedRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecordFileQuerySharedRecords.h"
#include "domain/records/StorageRecordingSharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class EtLogReq : public DomainRecord<1001>
{
    VM_RECORD(EtLogReq)
    VM_VALUE(::LogRequestParam, LogRequestParam)
};

class EtMakeKeyFrame : public DomainRecord<1002>
{
    VM_RECORD(EtMakeKeyFrame)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, ConsumerId)
};

class EtMicrophoneReq : public DomainRecord<1004>
{
    VM_RECORD(EtMicrophoneReq)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, EncodeType)
    VM_FIELD(int32_t, StreamFormat)
    VM_FIELD(int32_t, DataChannelId)
};

class EtUserName : public DomainRecord<1006>
{
    VM_RECORD(EtUserName)
    VM_TEXT(Name)
};

class EtPrivateLiveVideoLayoutSet : public DomainRecord<1007>
{
    VM_RECORD(EtPrivateLiveVideoLayoutSet)
    VM_VALUE(RecordList<LiveVideoLayout>, LiveVideoLayoutList)
    VM_TEXT(UserName)
};

class EtPTZChannelReq : public DomainRecord<1008>
{
    VM_RECORD(EtPTZChannelReq)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, DataChannelId)
};

class EtPTZOperation : public DomainRecord<1009>
{
    VM_RECORD(EtPTZOperation)
    VM_FIELD(int32_t, CameraId, 1)
    VM_FIELD(int32_t, PTZId, 1)
    VM_TEXT(PTZOperation)
    VM_TEXT(Name)

public:
    // Equal when type ids, CameraId, PTZId and both texts (byte for byte) are equal.
    bool operator==(const EtPTZOperation &other) const;
};

class EtRecordOpen : public DomainRecord<1010>
{
    VM_RECORD(EtRecordOpen)
    VM_VALUE(::RecordInfo, RecordInfo)
    VM_FIELD(int32_t, Mode)
};

class EtTimeStmap : public DomainRecord<1011>
{
    VM_RECORD(EtTimeStmap)
    VM_FIELD(int32_t, TimeStmap)
};

class EtBeginTime : public DomainRecord<1012>
{
    VM_RECORD(EtBeginTime)
    VM_FIELD(int32_t, BeginTime)
};

class EtRecordSegmentFirstTimeStampResp : public DomainRecord<1013>
{
    VM_RECORD(EtRecordSegmentFirstTimeStampResp)
    VM_FIELD(int32_t, TimeStampLengthHigh32)
    VM_FIELD(int32_t, TimeStampLengthLow32)
};

class EtRecordServiceState : public DomainRecord<1014>
{
    VM_RECORD(EtRecordServiceState)
    VM_FIELD(int32_t, RecordServiceState)
};

// Named "RecordState" in a body; that name creates the device record RecordState on reading.
class EtRecordState : public DomainRecord<1015>
{
    VM_RECORD(EtRecordState)
    VM_TEXT(DeviceId)
    VM_VALUE(RecordList<RecordState>, RecordStateList)
};
