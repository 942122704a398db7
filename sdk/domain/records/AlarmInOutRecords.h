#pragma once

// Alarm input and output records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>

// The state of one alarm input.
class AlarmInStatistic : public DomainRecord<11>
{
    VM_RECORD(AlarmInStatistic)
    VM_FIELD(int32_t, AlarmInId)
    VM_FIELD(uint8_t, AlarmInStatus)
    VM_FIELD(int32_t, LastAlarmTime)
};

// The state of one alarm output.
class AlarmOutStatistic : public DomainRecord<18>
{
    VM_RECORD(AlarmOutStatistic)
    VM_FIELD(int32_t, AlarmOutId)
    VM_FIELD(uint8_t, AlarmOutStatus)
    VM_FIELD(int32_t, LastAlarmTime)
};
