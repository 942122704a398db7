#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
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

VM_RECORD_DEFINE(PTZPointParam)
VM_RECORD_DEFINE(PTZOperationInfo)
VM_RECORD_DEFINE(PTZPreset)
VM_RECORD_DEFINE(PTZTourPoint)
VM_RECORD_DEFINE(PTZTour)
VM_RECORD_DEFINE(PTZScan)
VM_RECORD_DEFINE(PTZTraceCmdItem)
VM_RECORD_DEFINE(PTZTrack)
VM_RECORD_DEFINE(PTZKeeper)
