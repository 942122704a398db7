// A device's pushed message on a message-center data connection: any bytes read as one message
// and dispatched to the listener table with all three listeners set. Nothing crashes; a listener
// gets only the record of its kind.
#include "base/ByteBuffer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "services/MessageHandler.h"
#include "services/MessageSession.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
struct Listener : AlarmSourceListener, IChannelInfoListener, IUserParamListener
{
    size_t seen = 0;
    int onAlarm(AlarmInfo *a) override
    {
        seen += a->getDeviceId().size() + a->getDescription().size();
        return 0;
    }
    int onChannelInfo(ChannelInfo *c) override
    {
        seen += c->getChannelName().size();
        return 0;
    }
    int onUserParamEvent(UserParamEvent *u) override
    {
        seen += u->getUserName().size();
        return 0;
    }
};

MessageHandler &handler()
{
    static MessageHandler h;
    static bool ready = [] {
        auto listener = std::make_shared<Listener>();
        h.setAlarmSourceListener(listener, true);
        h.setChannelInfoListener(listener, true);
        h.setUserParamListener(listener, true);
        return true;
    }();
    (void)ready;
    return h;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteBuffer message;
    if (!message.alloc(int(size) + 1) || !message.append(data, unsigned(size)))
        return 0;
    int commandId = 0;
    DomainList records;
    if (MessageSession::parseMessage(message, commandId, records) != 0)
        return 0;
    const int r = handler().handleMessage(commandId, records);
    const bool known = commandId == 41005 || commandId == 41007 || commandId == 41010;
    if (!known && r != -4 && r != -401)
        std::abort(); // a kind without a listener reached one
    return 0;
}
