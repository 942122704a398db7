// A device's message on an alarm-center data connection: any bytes read as one message; an alarm
// (17009 with an AlarmInfo) goes through the active-alarm table and the listener, anything else
// reaches nobody. The table ages every input, so made-up ends are reached too.
#include "base/ByteBuffer.h"
#include "services/AlarmReceiveThread.h"
#include "services/AlarmSession.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
struct Listener : AlarmSourceListener
{
    int calls = 0;
    int onAlarm(AlarmInfo *a) override
    {
        ++calls;
        if (a->getAlarmFlag() == 2 && a->getDeviceId().size() > 100000)
            std::abort();
        return 0;
    }
};

AlarmCenterTimings timings()
{
    AlarmCenterTimings t;
    t.endCount = 2;
    return t;
}

AlarmReceiveThread &receiver()
{
    static auto thread = std::make_shared<AlarmReceiveThread>(timings());
    static auto listener = std::make_shared<Listener>();
    static bool ready = (thread->setAlarmListener(listener), true);
    (void)ready;
    return *thread;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteBuffer message;
    if (!message.alloc(int(size) + 1) || !message.append(data, unsigned(size)))
        return 0;
    AlarmInfo alarm;
    bool isAlarm = false;
    const int r = AlarmSession::parseAlarm(message, alarm, isAlarm);
    if (r != 0 && isAlarm)
        std::abort();
    if (isAlarm)
        receiver().handleAlarm(alarm);
    receiver().ageActiveAlarms();
    if (receiver().activeCount() > 100000)
        std::abort();
    return 0;
}
