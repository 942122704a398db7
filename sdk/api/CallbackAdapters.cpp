#include "api/CallbackAdapters.h"

#include "api/CallbackScope.h"

#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
// A text into a zero-filled field: at most the field minus one byte, so it stays terminated.
template <size_t N> void copyText(char (&field)[N], const std::string &text)
{
    const size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
}
} // namespace

void fillUserParamEventInfo(const UserParamEvent &record, UserParamEventInfo &out)
{
    std::memset(&out, 0, sizeof out);
    copyText(out.UserName, record.getUserName());
    out.EventId = record.getEventId();
}

void fillChannelInfoData(const ChannelInfo &record, ChannelInfoData &out)
{
    std::memset(&out, 0, sizeof out);
    out.LocalChannelID = record.getLocalChannelID();
    out.State = record.getState();
    out.DeviceType = record.getDeviceType();
    copyText(out.ChannelName, record.getChannelName());
    copyText(out.DeviceID, record.getDeviceID());
}

void fillAlarmSourceInfo(const AlarmInfo &record, AlarmSourceInfo &out)
{
    std::memset(&out, 0, sizeof out);
    copyText(out.DeviceId, record.getDeviceId());
    out.DeviceType = record.getDeviceType();
    copyText(out.DeviceIp, record.getDeviceIp());
    out.MajorType = record.getMajorType();
    out.MinorType = record.getMinorType();
    out.SourceId = record.getSourceId();
    copyText(out.SourceName, record.getSourceName());
    out.AlarmFlag = record.getAlarmFlag();
    const TimeStruct &t = record.getStructAlarmTime();
    out.TimeZone = t.getTimeZone();
    out.DaylightSavingTime = t.getDaylightSavingTime();
    out.Year = t.getYear();
    out.Month = t.getMonth();
    out.Day = t.getDay();
    out.DayOfWeek = t.getDayOfWeek();
    out.Hour = t.getHour();
    out.Minute = t.getMinute();
    out.Second = t.getSecond();
    out.Milliseconds = t.getMilliseconds();
    copyText(out.Description, record.getDescription());
}

void fillAVFrameInfo(const AVFrameData &frame, const AVFrameExtras &extras, AVFrameInfo &out)
{
    std::memset(&out, 0, sizeof out);
    out.FrameTag = frame.getPackType();
    out.MediaType = frame.getMediaType();
    out.Codec = frame.getEncoderType();
    out.SubType = frame.getAuxValue1();
    out.SequenceNo = frame.getSequenceId();
    out.FrameType = frame.getFrameType();
    out.TimeStamp = frame.getTimeStamp();
    out.SecondTime = frame.getTimeStamp2();
    out.InfoWord = frame.getBitRate();
    out.InfoByte = frame.getAuxValue2();
    out.Width = frame.getWidth();
    out.Height = frame.getHeight();
    out.ChannelFlag = frame.getAuxValue3();
    out.FrameRate = frame.getFrameRate();
    out.Data = frame.getData();
    out.DataLength = frame.getDataLength();
    out.DataCapacity = frame.getBufferSize();
    out.Discontinuity = extras.discontinuity ? 1 : 0;
    if (extras.privateData && extras.privateDataLength > 0) {
        out.PrivateDataLength = extras.privateDataLength;
        out.PrivateData = extras.privateData;
    }
}

void fillDiscoveredDeviceInfo(const DeviceSummaryInfo &record, DiscoveredDeviceInfo &out)
{
    std::memset(&out, 0, sizeof out);
    copyText(out.DeviceId, record.getDeviceId());
    out.DeviceType = record.getDeviceType();
    copyText(out.DeviceName, record.getDeviceName());
    copyText(out.DeviceIP, record.getDeviceIP());
    out.DevicePort = record.getDevicePort();
    copyText(out.MACAddr, record.getMACAddr());
    copyText(out.ManufacturerName, record.getManufacturerName());
    copyText(out.ManufacturerId, record.getManufacturerId());
    copyText(out.ProductModel, record.getProductModel());
    copyText(out.SN, record.getSN());
    copyText(out.SoftWareInfo, record.getSoftWareInfo());
    copyText(out.HardWareInfo, record.getHardWareInfo());
}

int UserParamListener::onUserParamEvent(UserParamEvent *event)
{
    if (!event)
        return 0;
    m_slot.call([&](const CallbackSlot<UserParamCallback> &slot) {
        UserParamEventInfo info;
        fillUserParamEventInfo(*event, info);
        slot.callback(&info, slot.user);
    });
    return 0;
}

int ChannelInfoListener::onChannelInfo(ChannelInfo *record)
{
    if (!record)
        return 0;
    m_slot.call([&](const CallbackSlot<ChannelInfoCallback> &slot) {
        ChannelInfoData info;
        fillChannelInfoData(*record, info);
        slot.callback(slot.handle, &info, slot.user);
    });
    return 0;
}

int AlarmListener::onAlarm(AlarmInfo *alarm)
{
    if (!alarm)
        return 0;
    m_slot.call([&](const CallbackSlot<AlarmSourceCallback> &slot) {
        AlarmSourceInfo info;
        fillAlarmSourceInfo(*alarm, info);
        slot.callback(slot.handle, &info, slot.user);
    });
    return 0;
}

int AlarmCenter2MessageListener::onAlarmCenterMessage(const char *deviceAddress, const char *deviceId, int code)
{
    m_slot.call([&](const CallbackSlot<AlarmCenterMessageCallback> &slot) {
        slot.callback(slot.handle, deviceAddress, deviceId, code, slot.user);
    });
    return 0;
}

int AVDataListener::onAVData(AVFrameData &frame, const AVFrameExtras &extras)
{
    m_frames.call([&](const CallbackSlot<AVDataCallback> &slot) {
        AVFrameInfo info;
        fillAVFrameInfo(frame, extras, info);
        slot.callback(slot.handle, &info, slot.user);
    });
    return 0;
}

int AVDataListener::onMessage(int, int, int code)
{
    m_messages.call([&](const CallbackSlot<AVMessageCallback> &slot) { slot.callback(slot.handle, code, slot.user); });
    return 0;
}

void DeviceDescorveryListener::setTypeFilter(const std::vector<int> &types)
{
    std::lock_guard<std::mutex> guard(m_filterLock);
    m_filter = types;
}

unsigned char DeviceDescorveryListener::onDeviceDiscovered(DeviceSummaryInfo *device)
{
    if (!device)
        return 0;
    {
        std::lock_guard<std::mutex> guard(m_filterLock);
        if (!m_filter.empty() &&
            std::find(m_filter.begin(), m_filter.end(), device->getDeviceType()) == m_filter.end())
            return 0;
    }
    const bool called = m_slot.call([&](const CallbackSlot<DeviceDiscoveryCallback> &slot) {
        DiscoveredDeviceInfo info;
        fillDiscoveredDeviceInfo(*device, info);
        slot.callback(slot.handle, &info, slot.user);
    });
    return called ? 1 : 0;
}
