#include "api/PlaybackStructConversion.h"

#include "domain/records/AVData.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/LogRecordQueryRecords.h"

#include <cstring>
#include <string>

namespace {
template <size_t N> void copyText(char (&out)[N], const std::string &text)
{
    const size_t n = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}
} // namespace

void recordToStruct(const TimeStruct *r, TimeInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->TimeZone = r->getTimeZone();
    out->DaylightSavingTime = r->getDaylightSavingTime();
    out->Year = r->getYear();
    out->Month = r->getMonth();
    out->Day = r->getDay();
    out->DayOfWeek = r->getDayOfWeek();
    out->Hour = r->getHour();
    out->Minute = r->getMinute();
    out->Second = r->getSecond();
    out->Milliseconds = r->getMilliseconds();
}

void structToRecord(const TimeInfo *in, TimeStruct *r)
{
    if (in == nullptr || r == nullptr)
        return;
    r->setTimeZone(in->TimeZone);
    r->setDaylightSavingTime(in->DaylightSavingTime);
    r->setYear(in->Year);
    r->setMonth(in->Month);
    r->setDay(in->Day);
    r->setDayOfWeek(in->DayOfWeek);
    r->setHour(in->Hour);
    r->setMinute(in->Minute);
    r->setSecond(in->Second);
    r->setMilliseconds(in->Milliseconds);
}

void recordToStruct(const RecordTimeSegment *r, RecordTimeSegmentData *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->Lock = r->getLock() ? 1 : 0;
    out->AlarmRecord = r->getAlarmRecord() ? 1 : 0;
    out->VideoEncoderType = r->getVideoEncoderType();
    out->RecordDataLength = r->getRecordDataLength();
    recordToStruct(&r->getRecordBeginTime(), &out->RecordBeginTime);
    recordToStruct(&r->getRecordEndTime(), &out->RecordEndTime);
}

void structToRecord(const RecordTimeSegmentData *in, RecordTimeSegment *r)
{
    if (in == nullptr || r == nullptr)
        return;
    r->setLock(in->Lock != 0);
    r->setAlarmRecord(in->AlarmRecord != 0);
    r->setVideoEncoderType(in->VideoEncoderType);
    r->setRecordDataLength(in->RecordDataLength);
    structToRecord(&in->RecordBeginTime, &r->getRecordBeginTime());
    structToRecord(&in->RecordEndTime, &r->getRecordEndTime());
}

void recordToStruct(const RecordList<ChannelInfo> *records, ChannelInfoList *out)
{
    if (records == nullptr || out == nullptr)
        return;
    const size_t count = records->size() < 64 ? records->size() : 64;
    out->Count = static_cast<int32_t>(count);
    for (size_t i = 0; i < count; ++i) {
        const ChannelInfo &c = (*records)[i];
        ChannelInfoData &d = out->Channels[i];
        d.LocalChannelID = c.getLocalChannelID();
        d.State = c.getState();
        d.DeviceType = c.getDeviceType();
        copyText(d.ChannelName, c.getChannelName());
        copyText(d.DeviceID, c.getDeviceID());
    }
}

void recordToStruct(const AVData *r, RecordFrameInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->FrameTag = r->getPackType();
    out->MediaType = r->getMediaType();
    out->Codec = r->getEncoderType();
    out->SubType = 0;
    out->SequenceNo = r->getSequenceId();
    out->FrameType = r->getFrameType();
    out->TimeStamp = r->getTimeStamp();
    out->Data = r->getData();
    out->DataLength = r->getDataLength();
    out->FrameRate = r->getFrameRate();
    out->InfoWord = r->getBitRate();
    out->InfoByte = r->getAuxValue2();
    out->Width = r->getWidth();
    out->Height = r->getHeight();
    out->ChannelFlag = r->getAuxValue3();
    out->DataCapacity = 0;
    out->Reserved = 0;
    out->HeaderValue1 = r->getAuxValue5();
    out->HeaderValue2 = r->getAuxValue6();
}
