#pragma once

// Alarm input and output records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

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

// One alarm input number.
class AlarmInId : public DomainRecord<1105>
{
    VM_RECORD(AlarmInId)
    VM_FIELD(int32_t, Id)
};

class AlarmInDeviceInfo : public DomainRecord<6>
{
    VM_RECORD(AlarmInDeviceInfo)
    VM_FIELD(int32_t, AlarmInId)
    VM_TEXT(AlarmInName)
};

// One alarm input with the level at which it counts as active.
class AlarmInDevice : public DomainRecord<5>
{
    VM_RECORD(AlarmInDevice)
    VM_FIELD(int32_t, AlarmInId)
    VM_TEXT(AlarmInName)
    VM_FIELD(int32_t, AlarmInValidLevel)
};

class AlarmOutDeviceInfo : public DomainRecord<17>
{
    VM_RECORD(AlarmOutDeviceInfo)
    VM_FIELD(int32_t, AlarmOutId)
    VM_TEXT(AlarmOutName)
};

class AlarmOutDevice : public DomainRecord<16>
{
    VM_RECORD(AlarmOutDevice)
    VM_FIELD(int32_t, AlarmOutId)
    VM_TEXT(AlarmOutName)
    VM_FIELD(int32_t, AlarmValidSignal)
    VM_FIELD(int32_t, AlarmMode)
    VM_FIELD(float, AlarmOutFrequency)
    VM_FIELD(int32_t, AlarmTime)
    VM_FIELD(int32_t, ActivatedStartTime)
    VM_FIELD(int32_t, ActivatedEndTime)
};
