#pragma once

// Playback stream control, its errors and replies, and the outcome of a request.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"

#include <cstdint>
#include <string>

// One playback error reported for one consumer.
class PlayException : public DomainRecord<222>
{
    VM_RECORD(PlayException)
    VM_FIELD(int32_t, ConsumerId)
    VM_FIELD(int32_t, ErrorNO)
};

// A control command for a recording played back as a stream.
class RecordStreamCtrlInfo : public DomainRecord<284>
{
    VM_RECORD(RecordStreamCtrlInfo)
    VM_FIELD(int32_t, Paramer1)
    VM_FIELD(int32_t, Paramer2)
    VM_FIELD(int32_t, ManagerId)
    VM_FIELD(int32_t, CtrlType)
    VM_VALUE(RecordList<PlayException>, PlayExceptionList)
};

// The reply to a playback stream request.
class RecordStreamResponseInfo : public DomainRecord<285>
{
    VM_RECORD(RecordStreamResponseInfo)
    VM_FIELD(int32_t, ConsumerId)
    VM_VALUE(::InetAddr, InetAddr)
    VM_FIELD(int32_t, ManagerId)
};

// The outcome of one request.
class Response : public DomainRecord<415>
{
    VM_RECORD(Response)
    VM_FIELD(int32_t, RequestId)
    VM_FIELD(int32_t, SucceedFlag)
    VM_FIELD(int32_t, ErrorNo)
};

class ResponseInfo : public DomainRecord<291>
{
    VM_RECORD(ResponseInfo)
    VM_FIELD(int32_t, SequenceId)
    VM_FIELD(int32_t, Port)
    VM_TEXT(IP)
};
