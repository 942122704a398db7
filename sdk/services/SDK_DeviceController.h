#pragma once
// The facades behind the device, recorder and camera controller handles: each owns one
// DeviceControllerImpl and forwards every operation to it with its channel id (-1, the whole
// device) where the exported form names none.

#include "services/DeviceControllerImpl.h"

#include <memory>

class IDeviceController
{
public:
    virtual ~IDeviceController() = default;
};

class SDK_DeviceController : public IDeviceController
{
public:
    SDK_DeviceController() : m_impl(std::make_unique<DeviceControllerImpl>()) {}

    bool attachSession(int sessionId) { return m_impl->attachSession(sessionId); }
    int channelId() const { return m_channelId; }
    // The operations, on the facade's channel where they take none.
    DeviceControllerImpl &impl() { return *m_impl; }

    int getDeviceSummaryInfo(DeviceSummaryInfo &out) { return m_impl->getDeviceSummaryInfo(m_channelId, out); }
    int reset(const std::vector<int32_t> &items) { return m_impl->reset(m_channelId, items); }
    int restart() { return m_impl->restart(m_channelId); }
    int recordCtrl(int code, const RecordInfo &record) { return m_impl->recordCtrl(code, m_channelId, record); }

private:
    std::unique_ptr<DeviceControllerImpl> m_impl;
    const int m_channelId = -1;
};

// The recorder variant: adds the channel list (DeviceControllerImpl::getChannelInfo).
class SDK_NVRDeviceController : public SDK_DeviceController
{
};

// The camera variant: adds the analysis records, the people count query and the regions of
// interest.
class SDK_IPCDeviceController : public SDK_DeviceController
{
};
