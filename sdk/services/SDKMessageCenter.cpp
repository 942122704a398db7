#include "services/SDKMessageCenter.h"

namespace {
constexpr int kChannelInfoType = 2;
constexpr int kAlarmType = 4;
constexpr int kUserParamType = 6;
} // namespace

SDKMessageCenter::SDKMessageCenter(const MessageCenterTimings &timings)
    : m_handler(std::make_shared<MessageHandler>()),
      m_receiver(std::make_shared<MessageDataRecver>(m_handler, timings)),
      m_subscriber(std::make_shared<MessageSubScriber>(m_receiver, timings))
{
}

SDKMessageCenter::~SDKMessageCenter()
{
    close();
}

int SDKMessageCenter::addDevice(const DeviceInfoEx &device)
{
    return m_subscriber->addDevice(device);
}

int SDKMessageCenter::removeDevice(const InetAddr &address)
{
    return m_subscriber->removeDevice(address);
}

int SDKMessageCenter::removeAllDevice()
{
    return m_subscriber->removeAllDevice();
}

int SDKMessageCenter::open()
{
    const int r = m_subscriber->open();
    if (r != 0)
        return r;
    return m_receiver->open();
}

void SDKMessageCenter::close()
{
    m_receiver->close();
    m_subscriber->close();
}

void SDKMessageCenter::setAlarmSourceListener(std::shared_ptr<AlarmSourceListener> listener, bool enable)
{
    m_subscriber->addMessageType(kAlarmType);
    m_handler->setAlarmSourceListener(std::move(listener), enable);
}

void SDKMessageCenter::setChannelInfoListener(std::shared_ptr<IChannelInfoListener> listener, bool enable)
{
    m_subscriber->addMessageType(kChannelInfoType);
    m_handler->setChannelInfoListener(std::move(listener), enable);
}

void SDKMessageCenter::setUserParamListener(std::shared_ptr<IUserParamListener> listener, bool enable)
{
    m_subscriber->addMessageType(kUserParamType);
    m_handler->setUserParamListener(std::move(listener), enable);
}
