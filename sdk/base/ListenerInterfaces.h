// The listeners to which device services report events, on the reporting
// object's own thread. Records are passed by pointer and belong to the caller:
// a listener reads them during the call and keeps nothing. Adapters derive
// from their listener alone, at the same address.
#ifndef MORVANE_BASE_LISTENERINTERFACES_H
#define MORVANE_BASE_LISTENERINTERFACES_H

class AlarmInfo;
class ChannelInfo;
class UserParamEvent;
class DeviceSummaryInfo;

// The video controller's frame listener is IAVDataListener in services/IAVDataListener.h.

class AlarmSourceListener
{
public:
    virtual ~AlarmSourceListener() {}
    virtual int onAlarm(AlarmInfo *alarm) = 0;
};

class IChannelInfoListener
{
public:
    virtual ~IChannelInfoListener() {}
    virtual int onChannelInfo(ChannelInfo *info) = 0;
};

class IUserParamListener
{
public:
    virtual ~IUserParamListener() {}
    virtual int onUserParamEvent(UserParamEvent *event) = 0;
};

class IDeviceDiscoveryListener
{
public:
    virtual ~IDeviceDiscoveryListener() {}
    // 0 when the device is ignored, else the caller's answer.
    virtual unsigned char onDeviceDiscovered(DeviceSummaryInfo *device) = 0;
};

class IAlarmCenter2MessageListener
{
public:
    virtual ~IAlarmCenter2MessageListener() {}
    // A device the alarm center could not reach: its address text, its id text (both valid
    // only during the call) and the error code.
    virtual int onAlarmCenterMessage(const char *deviceAddress, const char *deviceId, int code) = 0;
};

#endif
