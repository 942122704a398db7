#pragma once
// The message center: receives what up to 128 devices push (channel information, alarms, user
// events) without a login of the caller's, through a message session per device. It joins the
// listener table, the receiver and the subscriber; the listeners run on "MessageDataRecver".

#include "services/MessageDataRecver.h"
#include "services/MessageHandler.h"
#include "services/MessageSubScriber.h"

#include <memory>

class SDKMessageCenter
{
public:
    explicit SDKMessageCenter(const MessageCenterTimings &timings = MessageCenterTimings());
    ~SDKMessageCenter();
    SDKMessageCenter(const SDKMessageCenter &) = delete;
    SDKMessageCenter &operator=(const SDKMessageCenter &) = delete;

    int addDevice(const DeviceInfoEx &device);
    int removeDevice(const InetAddr &address);
    int removeAllDevice();
    // 0, or -12 when a thread cannot start.
    int open();
    void close();

    // Message types 4 (alarms), 2 (channel information), 6 (user events) are subscribed from now on.
    void setAlarmSourceListener(std::shared_ptr<AlarmSourceListener> listener, bool enable);
    void setChannelInfoListener(std::shared_ptr<IChannelInfoListener> listener, bool enable);
    void setUserParamListener(std::shared_ptr<IUserParamListener> listener, bool enable);
    int enableAlarmSourceListener(bool enable) { return m_handler->enableAlarmSourceListener(enable); }
    int enableChannelInfoListener(bool enable) { return m_handler->enableChannelInfoListener(enable); }
    int enableUserParamListener(bool enable) { return m_handler->enableUserParamListener(enable); }

    MessageSubScriber &subscriber() { return *m_subscriber; }
    MessageDataRecver &receiver() { return *m_receiver; }

private:
    std::shared_ptr<MessageHandler> m_handler;
    std::shared_ptr<MessageDataRecver> m_receiver;
    std::shared_ptr<MessageSubScriber> m_subscriber;
};
