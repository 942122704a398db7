#pragma once
// The alarm center object behind a CMS_Init handle: the alarm center with its two adapters, the
// alarm adapter and the connection-report adapter, which start without a callback.

#include "api/CallbackAdapters.h"
#include "api/DeferredRelease.h"
#include "services/CMSAlarmCenter2.h"

#include <memory>

class CMSCenter : public CMSAlarmCenter2
{
public:
    explicit CMSCenter(const AlarmCenterTimings &timings = AlarmCenterTimings()) : CMSAlarmCenter2(timings)
    {
        setReleaseRunner([](std::function<void()> job) { deferRelease(std::move(job)); });
    }
    ~CMSCenter() override { close(); }

    CMSAlarmCenter2 &alarmCenter() { return *this; }
    const std::shared_ptr<AlarmListener> &alarmAdapter() const { return m_alarmAdapter; }
    const std::shared_ptr<AlarmCenter2MessageListener> &messageAdapter() const { return m_messageAdapter; }
    // No callback from now on (one under way ends first).
    void silence()
    {
        m_alarmAdapter->close();
        m_messageAdapter->close();
    }

private:
    std::shared_ptr<AlarmListener> m_alarmAdapter = std::make_shared<AlarmListener>();
    std::shared_ptr<AlarmCenter2MessageListener> m_messageAdapter = std::make_shared<AlarmCenter2MessageListener>();
};
