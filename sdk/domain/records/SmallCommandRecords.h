#pragma once

// Single-value and small command records: wrapped texts and ints, channel and stream ids,
// camera and device names, a picture rectangle, the login request, user events, PTZ
// parameters and the raw bytes of a serial port write.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

class ZQString : public DomainRecord<332>
{
    VM_RECORD(ZQString)
    VM_TEXT(String)
};

// The one record without a constructor free of arguments.
class ZQInterger : public DomainRecord<5035>
{
public:
    explicit ZQInterger(int32_t value) : m_Value(value) {}
    VM_FIELD(int32_t, Value)
};

class ChannelId : public DomainRecord<806>
{
    VM_RECORD(ChannelId)
    VM_FIELD(int32_t, Id)
};

class StreamId : public DomainRecord<5084>
{
    VM_RECORD(StreamId)
    VM_FIELD(int32_t, Id)
};

class CameraInfo : public DomainRecord<63>
{
    VM_RECORD(CameraInfo)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
};

class DeviceListInfo : public DomainRecord<5352>
{
    VM_RECORD(DeviceListInfo)
    VM_TEXT(DeviceID)
    VM_FIELD(int32_t, ChannelCount)
};

// One rectangle of the picture; the height travels as "High".
class DetectionArea : public DomainRecord<95>
{
    VM_RECORD(DetectionArea)
    VM_FIELD(int32_t, TopX)
    VM_FIELD(int32_t, TopY)
    VM_FIELD(int32_t, Width)
    VM_FIELD(int32_t, High)
};

// The login request.
class UserParam : public DomainRecord<367>
{
    VM_RECORD(UserParam)
    VM_TEXT(UserName)
    VM_TEXT(Password)
    VM_TEXT(Desc)
};

class UserParamEvent : public DomainRecord<5096>
{
    VM_RECORD(UserParamEvent)
    VM_TEXT(UserName)
    VM_FIELD(int32_t, EventId)
};

class PTZSpeed : public DomainRecord<253>
{
    VM_RECORD(PTZSpeed)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, Speed, 32)
};

class UserDefinedPTZ : public DomainRecord<422>
{
    VM_RECORD(UserDefinedPTZ)
    VM_FIELD(int32_t, OperateType, -1)
    VM_FIELD(int32_t, OperateCmdID, -1)
};

// Raw bytes for the serial port write command; owns its buffer and has no XML form.
class ComData : public DomainRecord<80>
{
public:
    ComData() = default;
    ComData(const ComData &other);
    ComData &operator=(const ComData &other);
    ~ComData() override;

    int32_t getDataLength() const { return m_DataLength; }
    const unsigned char *getData() const { return m_Data; }
    unsigned char *getData() { return m_Data; }

    // False, changing nothing, for null bytes or a length of 0 or less. The buffer is kept
    // when it is large enough (its size is the current DataLength), else made anew.
    bool setData(const unsigned char *bytes, int32_t length);

private:
    void clear();

    int32_t m_DataLength = 0;
    unsigned char *m_Data = nullptr;
};
