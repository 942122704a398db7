#pragma once

// Device work state and statistics records: the MCU self-check here; the statistics in
// WorkStateStatisticRecords.h, the MCU and OSD time records that other groups nest in
// WorkStateSharedRecords.h, encoding quality, display, monitor kinds and resolutions in
// WorkStateEncodeDisplayRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmInOutRecords.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/WorkStateEncodeDisplayRecords.h"
#include "domain/records/WorkStateSharedRecords.h"
#include "domain/records/WorkStateStatisticRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class MCUSelfCheckParam : public DomainRecord<180>
{
    VM_RECORD(MCUSelfCheckParam)
    VM_VALUE(::PTCheckParam, PTCheckParam)
    VM_VALUE(::TemperatureCheckParam, TemperatureCheckParam)
    VM_VALUE(::UARTParam, UARTParam)
};
