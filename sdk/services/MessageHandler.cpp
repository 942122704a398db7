#include "services/MessageHandler.h"

#include "base/DebugPrint.h"
#include "domain/DomainContainer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "protocol/UserParamCodec.h"

namespace {
constexpr int kNoListener = -4;
constexpr int kNotEnabled = -9;
constexpr int kNoRecord = -501;
constexpr int kUndecodable = -664;
constexpr int kUnknownKind = -401;

// The kinds whose slots have no setter: they are known, and never delivered.
constexpr int kKindsWithoutSetter[] = {41003, 41004, 41006, 41009, 41011, 41012, 41015, 41016, 41025, 41026};
} // namespace

void MessageHandler::setAlarmSourceListener(std::shared_ptr<AlarmSourceListener> listener, bool enable)
{
    std::lock_guard<std::recursive_mutex> guard(m_alarm.lock);
    m_alarm.listener = std::move(listener);
    m_alarm.enabled = enable;
}

void MessageHandler::setChannelInfoListener(std::shared_ptr<IChannelInfoListener> listener, bool enable)
{
    std::lock_guard<std::recursive_mutex> guard(m_channel.lock);
    m_channel.listener = std::move(listener);
    m_channel.enabled = enable;
}

void MessageHandler::setUserParamListener(std::shared_ptr<IUserParamListener> listener, bool enable)
{
    std::lock_guard<std::recursive_mutex> guard(m_user.lock);
    m_user.listener = std::move(listener);
    m_user.enabled = enable;
}

int MessageHandler::enableAlarmSourceListener(bool enable)
{
    std::lock_guard<std::recursive_mutex> guard(m_alarm.lock);
    m_alarm.enabled = enable;
    return 0;
}

int MessageHandler::enableChannelInfoListener(bool enable)
{
    std::lock_guard<std::recursive_mutex> guard(m_channel.lock);
    m_channel.enabled = enable;
    return 0;
}

int MessageHandler::enableUserParamListener(bool enable)
{
    std::lock_guard<std::recursive_mutex> guard(m_user.lock);
    m_user.enabled = enable;
    return 0;
}

int MessageHandler::handleMessage(int commandId, const DomainList &records)
{
    switch (commandId) {
    case 41005: {
        std::lock_guard<std::recursive_mutex> guard(m_channel.lock);
        if (!m_channel.listener)
            return kNoListener;
        if (!m_channel.enabled)
            return kNotEnabled;
        ChannelInfo info;
        if (!findDomain(records, info))
            return kNoRecord;
        // A copy of the reference: a listener that replaces its own slot stays alive for the call.
        const std::shared_ptr<IChannelInfoListener> listener = m_channel.listener;
        return listener->onChannelInfo(&info);
    }
    case 41007: {
        std::lock_guard<std::recursive_mutex> guard(m_alarm.lock);
        if (!m_alarm.listener)
            return kNoListener;
        if (!m_alarm.enabled)
            return kNotEnabled;
        AlarmInfo alarm;
        if (!findDomain(records, alarm))
            return kNoRecord;
        const std::shared_ptr<AlarmSourceListener> listener = m_alarm.listener;
        return listener->onAlarm(&alarm);
    }
    case 41010: {
        std::lock_guard<std::recursive_mutex> guard(m_user.lock);
        if (!m_user.listener)
            return kNoListener;
        if (!m_user.enabled)
            return kNotEnabled;
        UserParamEvent event;
        if (!findDomain(records, event))
            return kNoRecord;
        // The user name travels through the password codec.
        UserParam user;
        user.setUserName(event.getUserName());
        if (!decodeUserParam(user))
            return kUndecodable;
        event.setUserName(user.getUserName());
        const std::shared_ptr<IUserParamListener> listener = m_user.listener;
        return listener->onUserParamEvent(&event);
    }
    default:
        return handleKindWithoutSetter(commandId, records);
    }
}

int MessageHandler::handleKindWithoutSetter(int commandId, const DomainList &)
{
    for (const int known : kKindsWithoutSetter) {
        if (known != commandId)
            continue;
        // The slots of these kinds are never filled through this library.
        if (commandId == 41015)
            debugPrint(3, __FILE__, "[%s %s %d] (NULL == m_pobjIMessageControlUIOperateListener) Failed\n",
                       "MessageHandler", "MessageHandler::handleMessageControlUIOperate", __LINE__);
        else if (commandId == 41025)
            debugPrint(3, __FILE__, "[%s %s %d] (NULL == handleMessageSystemRebootType) Failed\n",
                       "MessageHandler", "MessageHandler::handleMessageSystemRebootType", __LINE__);
        else if (commandId == 41026)
            debugPrint(3, __FILE__, "[%s %s %d] (NULL == handleMessageDiskStateType) Failed\n",
                       "MessageHandler", "MessageHandler::handleMessageDiskStateType", __LINE__);
        return kNoListener;
    }
    return kUnknownKind;
}
