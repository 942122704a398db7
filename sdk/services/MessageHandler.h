#pragma once
// The message center's listener table: one slot per pushed message kind. A pushed message's
// command id picks the slot and the record handed on; three slots (channel information 41005,
// alarms 41007, user events 41010) can be filled, the ten other kinds have no setter and are
// dropped. A slot's lock is held for the whole call, and is re-entrant, so a listener may set
// its own slot again.

#include "base/ListenerInterfaces.h"
#include "protocol/CommandParam.h"

#include <memory>
#include <mutex>

class MessageHandler
{
public:
    void setAlarmSourceListener(std::shared_ptr<AlarmSourceListener> listener, bool enable);
    void setChannelInfoListener(std::shared_ptr<IChannelInfoListener> listener, bool enable);
    void setUserParamListener(std::shared_ptr<IUserParamListener> listener, bool enable);
    int enableAlarmSourceListener(bool enable);
    int enableChannelInfoListener(bool enable);
    int enableUserParamListener(bool enable);

    // The listener's answer, or -4 no listener, -9 not enabled, -501 no such record in the body,
    // -664 a user name that does not decode, -401 a command id of no kind.
    int handleMessage(int commandId, const DomainList &records);

private:
    template <class Listener> struct Slot
    {
        std::recursive_mutex lock;
        std::shared_ptr<Listener> listener;
        bool enabled = false;
    };

    int handleKindWithoutSetter(int commandId, const DomainList &records);

    Slot<AlarmSourceListener> m_alarm;
    Slot<IChannelInfoListener> m_channel;
    Slot<IUserParamListener> m_user;
};
