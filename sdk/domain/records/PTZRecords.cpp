#include "domain/records/PTZRecords.h"

#include <cstring>

bool PTZOperationInfo::setAlarmIOState(const uint8_t *states, int count)
{
    if (states == nullptr || count < 0 || count > kAlarmIOStateCount)
        return false;
    std::memcpy(m_AlarmIOState, states, static_cast<size_t>(count));
    return true;
}

bool PTZOperationInfo::getAlarmIOState(uint8_t *buffer, int size) const
{
    if (buffer == nullptr || size < kAlarmIOStateCount)
        return false;
    std::memcpy(buffer, m_AlarmIOState, sizeof(m_AlarmIOState));
    return true;
}
